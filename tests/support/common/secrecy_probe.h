#pragma once
// For the secrecy tests: gives the process a temporary home folder (and XDG folders inside it),
// turns on Qt's test mode and captures every log line (debug included) while it lives; then
// expectAbsent() fails the test for each secret found in a captured line or in a file under that
// home. Qt's test mode puts the standard locations under the home folder (~/.qttest), whatever
// the XDG variables say: with a home of the probe's own, one scan covers every place Qt writes.

#include <QDirIterator>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>

class SecrecyProbe {
public:
    SecrecyProbe()
    {
        for (const char* variable : variables) {
            m_oldValues.append(qEnvironmentVariableIsSet(variable) ? std::optional(qgetenv(variable)) : std::nullopt);
            const QString name = QString::fromLatin1(variable);
            qputenv(variable, (name == u"HOME" ? m_home.path() : m_home.filePath(name.toLower())).toUtf8());
        }
        QStandardPaths::setTestModeEnabled(true);
        for (const auto location :
             {QStandardPaths::AppDataLocation, QStandardPaths::AppLocalDataLocation, QStandardPaths::AppConfigLocation,
              QStandardPaths::ConfigLocation, QStandardPaths::GenericConfigLocation, QStandardPaths::GenericDataLocation,
              QStandardPaths::CacheLocation, QStandardPaths::GenericCacheLocation})
            EXPECT_TRUE(QStandardPaths::writableLocation(location).startsWith(m_home.path() + u'/'))
                << QStandardPaths::writableLocation(location).toStdString();
        capturedLines() = &m_lines;
        QLoggingCategory::setFilterRules(QStringLiteral("*.debug=true"));
        m_previous = qInstallMessageHandler(capture);
    }
    ~SecrecyProbe()
    {
        stopCapturing();
        QStandardPaths::setTestModeEnabled(false);
        for (qsizetype i = 0; i < m_oldValues.size(); ++i) {
            if (m_oldValues[i])
                qputenv(variables[i], *m_oldValues[i]);
            else
                qunsetenv(variables[i]);
        }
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

    // Returns the absolute paths of the files scanned.
    QStringList expectAbsent(const QStringList& secrets)
    {
        stopCapturing();
        for (const QString& line : m_lines)
            for (const QString& secret : secrets)
                EXPECT_FALSE(line.contains(secret)) << line.toStdString();
        QStringList scanned;
        QDirIterator files(m_home.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (files.hasNext()) {
            QFile file(files.next());
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            const QByteArray content = file.readAll();
            scanned.append(QFileInfo(file).absoluteFilePath());
            for (const QString& secret : secrets)
                EXPECT_FALSE(content.contains(secret.toUtf8())) << file.fileName().toStdString();
        }
        return scanned;
    }

private:
    static constexpr const char* variables[] = {"HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"};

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
    QList<std::optional<QByteArray>> m_oldValues;
    QStringList m_lines;
    QtMessageHandler m_previous = nullptr;
};
