/*
 * Installs up to three translators for the whole process and sets the default locale to match. Qt
 * asks the translator installed last first, so the app's translation goes in after the English
 * plural forms and takes precedence over them. This object owns the translators, and uninstall
 * takes them out of the application before destroying them.
 */
#include "app/interface_translations.h"

#include "common/logging.h"
#include "model/language_tags.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

PARLAVENT_LOGGER(lcTranslations, "InterfaceTranslations")

InterfaceTranslations::~InterfaceTranslations()
{
    uninstall();
}

QString InterfaceTranslations::qtTranslationsFolder()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

bool InterfaceTranslations::install(const QString& code, const QString& appFolder, const QString& qtFolder)
{
    // Starting from nothing lets install be called again for another language without leaving the
    // earlier translators in place.
    uninstall();
    // The desktop's own locale keeps its regional formats (en-GB dates, de-CH numbers) when it
    // speaks the interface language; otherwise the interface language's own formats apply.
    const QLocale locale = baseLanguageCode(QLocale::system().name()) == code ? QLocale::system() : QLocale(code);
    // English's plural forms, under every language: the source texts say "%n images" only.
    auto english = std::make_unique<QTranslator>();
    if (english->load(QStringLiteral("parlavent_en"), appFolder)) {
        QCoreApplication::installTranslator(english.get());
        // Moving the pointer leaves the translator at the same address, so the one the application
        // knows stays valid.
        m_english = std::move(english);
    } else {
        qCWarning(lcTranslations) << "install: no English plural forms in" << appFolder;
    }
    // English ends here with m_code empty, even when its plural forms could not be loaded.
    if (code == u"en") {
        QLocale::setDefault(locale);
        return true;
    }
    auto app = std::make_unique<QTranslator>();
    if (!app->load(QStringLiteral("parlavent_") + code, appFolder)) {
        qCWarning(lcTranslations) << "install: no translation for" << code << "- the interface stays English";
        // The default locale has not been touched at this point, and the English plural forms stay
        // installed.
        return false;
    }
    QCoreApplication::installTranslator(app.get());
    m_app = std::move(app);
    m_code = code;
    QLocale::setDefault(locale);

    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(code), QStringLiteral("qtbase"), QStringLiteral("_"), qtFolder)) {
        QCoreApplication::installTranslator(qt.get());
        m_qt = std::move(qt);
    } else {
        qCInfo(lcTranslations) << "install: Qt has no translation for" << code << "in" << qtFolder;
    }
    qCInfo(lcTranslations) << "install: the interface speaks" << code;
    return true;
}

void InterfaceTranslations::uninstall()
{
    if (m_qt)
        QCoreApplication::removeTranslator(m_qt.get());
    if (m_app)
        QCoreApplication::removeTranslator(m_app.get());
    if (m_english)
        QCoreApplication::removeTranslator(m_english.get());
    m_qt.reset();
    m_app.reset();
    m_english.reset();
    m_code.clear();
}
