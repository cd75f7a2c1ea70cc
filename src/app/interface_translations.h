#pragma once
// The translations of the interface language, installed for the whole process at start-up: the
// app's own (embedded as :/i18n/parlavent_<code>.qm; English's plural forms, parlavent_en.qm,
// under every language) and Qt's (qtbase_<code>.qm: standard
// buttons, text fields' context menus). The language's locale becomes the default, so dates,
// numbers and lists in texts read as in that language.

#include <QString>
#include <QTranslator>

#include <memory>

class InterfaceTranslations {
public:
    InterfaceTranslations() = default;
    InterfaceTranslations(const InterfaceTranslations&) = delete;
    InterfaceTranslations& operator=(const InterfaceTranslations&) = delete;
    ~InterfaceTranslations();

    // Installs the translations of `code` ("de", "ja", …). English, the source language, needs
    // only its plural forms. False when the app carries no translation of `code`: the interface
    // stays English. Qt's own translation is optional (Debian ships none for some
    // languages): its absence is only logged.
    bool install(const QString& code, const QString& appFolder = QStringLiteral(":/i18n"),
                 const QString& qtFolder = qtTranslationsFolder());
    // The language whose translation is installed; empty for English.
    QString installed() const { return m_code; }

    static QString qtTranslationsFolder();

private:
    void uninstall();

    QString m_code;
    std::unique_ptr<QTranslator> m_english;
    std::unique_ptr<QTranslator> m_app;
    std::unique_ptr<QTranslator> m_qt;
};
