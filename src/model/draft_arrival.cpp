/*
 * Words the notes that Write shows when text arrives or fails to arrive. message() chooses by kind
 * and reads the other fields only where that kind uses them, handing excluded arrivals and client
 * names to the two free functions. All wording is looked up under the one translation context
 * "DraftArrival".
 */
#include "model/draft_arrival.h"

#include <QCoreApplication>
#include <QLocale>

// Without an app name the arrival is taken to be a password field.
QString excludedArrivalMessage(const std::optional<QString>& appName)
{
    if (!appName)
        return QCoreApplication::translate("DraftArrival", "Parlavent never reads password fields.");
    return QCoreApplication::translate("DraftArrival", "Parlavent never reads %1.").arg(*appName);
}

QString draftClientName(const std::optional<QString>& savedWith)
{
    // An absent name becomes an empty string, which matches no client below and so ends at "your
    // account", as an unknown name does.
    const QString client = savedWith.value_or(QString());
    if (client == u"portal")
        return QCoreApplication::translate("DraftArrival", "Write");
    if (client == u"windows")
        return QCoreApplication::translate("DraftArrival", "your Windows PC");
    if (client == u"mac")
        return QCoreApplication::translate("DraftArrival", "your Mac");
    if (client == u"linux")
        return QCoreApplication::translate("DraftArrival", "another Linux computer");
    if (client == u"chrome")
        return QCoreApplication::translate("DraftArrival", "your browser");
    return QCoreApplication::translate("DraftArrival", "your account");
}

QString DraftArrival::message() const
{
    const auto tr = [](const char* text) { return QCoreApplication::translate("DraftArrival", text); };
    switch (kind) {
    case Kind::unreadable:
        if (appName)
            return tr("Couldn’t read the selection in %1 — write or paste it here instead.").arg(*appName);
        return tr("Couldn’t read a selection — write or paste it here instead.");
    // Here service holds the shortcut as shown, not a name.
    case Kind::pasteToTranslate: return tr("Paste it here, then press %1 to translate it.").arg(service);
    case Kind::excluded: return excludedArrivalMessage(appName);
    // The note comes complete from the caller and is returned without a translation lookup.
    case Kind::imagesLeftOut: return service;
    case Kind::updated: {
        // updated() stores a missing client as an empty string; this turns it back into an absent
        // one.
        const std::optional<QString> from = service.isEmpty() ? std::nullopt : std::optional(service);
        const QString time = QLocale().toString(at.toLocalTime().time(), QLocale::ShortFormat);
        // Passing both values in one arg() call fills both places at once, so a percent sign in
        // the first cannot be taken for a placeholder.
        return tr("Updated with changes from %1 at %2").arg(draftClientName(from), time);
    }
    case Kind::nothingSelected: return tr("Nothing was selected — write or paste it here instead.");
    case Kind::ownWindow: return tr("Parlavent doesn’t read its own windows — write or paste it here instead.");
    case Kind::cutAtLimit: return tr("A draft holds up to 100,000 characters. The rest wasn’t pasted.");
    case Kind::fullAtLimit: return tr("A draft holds up to 100,000 characters. Delete some text to type more.");
    }
    return {};
}
