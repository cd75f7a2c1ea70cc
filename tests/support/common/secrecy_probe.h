#pragma once
// For the secrecy tests: points the config and data folders at a temporary home and captures
// every log line (debug included) while it lives; then expectAbsent() fails the test for each
// secret found in a captured line or in a file under that home.

#include <QDirIterator>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class SecrecyProbe {
public:
    SecrecyProbe()
    {
        qputenv("XDG_CONFIG_HOME", m_home.filePath("config").toUtf8());
        qputenv("XDG_DATA_HOME", m_home.filePath("data").toUtf8());
        QStandardPaths::setTestModeEnabled(true);
        capturedLines() = &m_lines;
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        m_previous = qInstallMessageHandler(capture);
    }
    ~SecrecyProbe()
    {
        stopCapturing();
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_CONFIG_HOME", m_oldConfig);
        qputenv("XDG_DATA_HOME", m_oldData);
    }
    SecrecyProbe(const SecrecyProbe&) = delete;
    SecrecyProbe& operator=(const SecrecyProbe&) = delete;

    QString path(const QString& relative) const { return m_home.filePath(relative); }
    const QStringList& lines() const { return m_lines; }

    void stopCapturing()
    {
        if (capturedLines() != &m_lines)
            return;
        qInstallMessageHandler(m_previous);
        capturedLines() = nullptr;
        QLoggingCategory::setFilterRules(QString());
    }

    // Returns how many files were scanned.
    int expectAbsent(const QStringList& secrets)
    {
        stopCapturing();
        for (const QString& line : m_lines)
            for (const QString& secret : secrets)
                EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        int scanned = 0;
        QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QByteArray content = file.readAll();
            ++scanned;
            for (const QString& secret : secrets)
                EXPECT_FALSE(content.contains(secret.toUtf8())) << file.fileName().toStdString();
        }
        return scanned;
    }

private:
    static QStringList*& capturedLines()
    {
        static QStringList* lines = nullptr;
        return lines;
    }
    static void capture(QtMsgType, const QMessageLogContext& context, const QString& message)
    {
        if (QStringList* lines = capturedLines())
            lines->append(QString::fromUtf8(context.category ? context.category : "") + u' ' + message);
    }

    QTemporaryDir m_home;
    QByteArray m_oldConfig = qgetenv("XDG_CONFIG_HOME");
    QByteArray m_oldData = qgetenv("XDG_DATA_HOME");
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
