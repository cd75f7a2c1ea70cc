#pragma once
// Why text (or no text) arrives in Write, shown there as a note.

#include <QDateTime>
#include <QString>

#include <optional>

struct DraftArrival {
    enum class Kind {
        unreadable,
        pasteToTranslate,
        excluded,
        imagesLeftOut,
        updated,
        nothingSelected,
        ownWindow,
        cutAtLimit,
        fullAtLimit,  // a key refused: the draft is at (or over) its length limit
    };

    Kind kind = Kind::nothingSelected;
    std::optional<QString> appName;  // unreadable, excluded
    // pasteToTranslate: the Translate shortcut as shown; imagesLeftOut: the whole note; updated: the client that saved
    // the account's copy, as its sync state records it (empty: none).
    QString service;
    // unreadable: a Chromium or Electron app that started before accessibility was switched on;
    // it exposes its text only once restarted.
    bool needsRestart = false;
    QDateTime at;  // updated: when the account's copy was saved

    static DraftArrival unreadable(std::optional<QString> appName, bool needsRestart = false)
    {
        return {Kind::unreadable, std::move(appName), {}, needsRestart, {}};
    }
    static DraftArrival pasteToTranslate(QString keys)
    {
        return {Kind::pasteToTranslate, std::nullopt, std::move(keys), false, {}};
    }
    static DraftArrival excluded(std::optional<QString> appName) { return {Kind::excluded, std::move(appName), {}, false, {}}; }
    static DraftArrival imagesLeftOut(QString note) { return {Kind::imagesLeftOut, std::nullopt, std::move(note), false, {}}; }
    static DraftArrival updated(std::optional<QString> from, QDateTime at)
    {
        return {Kind::updated, std::nullopt, from.value_or(QString()), false, std::move(at)};
    }
    static DraftArrival nothingSelected() { return {}; }
    static DraftArrival ownWindow() { return {Kind::ownWindow, std::nullopt, {}, false, {}}; }
    static DraftArrival cutAtLimit() { return {Kind::cutAtLimit, std::nullopt, {}, false, {}}; }
    static DraftArrival fullAtLimit() { return {Kind::fullAtLimit, std::nullopt, {}, false, {}}; }

    // The note Write shows for it.
    QString message() const;

    friend bool operator==(const DraftArrival&, const DraftArrival&) = default;
};

// The note of an excluded arrival: "Parlavent never reads <app>." or the password-field form.
QString excludedArrivalMessage(const std::optional<QString>& appName);

// The name of the client that saved an account copy, as the sync state records it: "portal" is
// Write on the web, "windows" and "mac" the other desktop apps, "linux" another Linux computer,
// "chrome" the browser extension; anything else is the account.
QString draftClientName(const std::optional<QString>& savedWith);
