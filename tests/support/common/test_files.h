/*
 * Creates or overwrites a file whole; a failed open fails the test.
 */
#pragma once
// Writing fixture files, with their folders.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

inline void writeTestFile(const QString& path, const QByteArray& contents)
{
    // For a/b/c.txt this makes a/b.
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(contents);
}
