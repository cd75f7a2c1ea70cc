#pragma once
// Why text (or no text) arrives in Write, shown there as a note.

#include <QString>

#include <optional>

struct DraftArrival {
    enum class Kind { unreadable, unreadableTryServices, excluded, nothingSelected, ownWindow };

    Kind kind = Kind::nothingSelected;
    std::optional<QString> appName;  // unreadable, unreadableTryServices, excluded
    QString service;  // unreadableTryServices: the title of the desktop action to try
    // unreadable: a Chromium or Electron app that started before accessibility was switched on;
    // it exposes its text only once restarted.
    bool needsRestart = false;

    static DraftArrival unreadable(std::optional<QString> appName, bool needsRestart = false)
    {
        return {Kind::unreadable, std::move(appName), {}, needsRestart};
    }
    static DraftArrival unreadableTryServices(std::optional<QString> appName, QString service)
    {
        return {Kind::unreadableTryServices, std::move(appName), std::move(service), false};
    }
    static DraftArrival excluded(std::optional<QString> appName) { return {Kind::excluded, std::move(appName), {}, false}; }
    static DraftArrival nothingSelected() { return {}; }
    static DraftArrival ownWindow() { return {Kind::ownWindow, std::nullopt, {}, false}; }

    friend bool operator==(const DraftArrival&, const DraftArrival&) = default;
};

// The note of an excluded arrival: "Parlavent never reads <app>." or the password-field form.
QString excludedArrivalMessage(const std::optional<QString>& appName);
