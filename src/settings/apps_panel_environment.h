#pragma once
// What the Apps panel reaches outside inline checking: the predictions hold's end and the
// desktop entries of the apps it lists. Implemented by the app's Settings wiring; tests use a
// double that answers what they set.

#include <QDateTime>
#include <QString>

#include <optional>

// An app's name and icon as its desktop entry gives them; none when no entry is found.
struct AppEntryInfo {
    QString name;
    QString iconName;  // the icon theme's name, or an absolute file
};

class AppsPanelEnvironment {
public:
    virtual ~AppsPanelEnvironment() = default;
    // The predictions hold's end at the time given, when credits are spent.
    virtual std::optional<QDateTime> predictSpentUntil(const QDateTime& now) = 0;
    // An app's desktop entry by the id the inline settings store.
    virtual std::optional<AppEntryInfo> lookupApp(const QString& id) = 0;
};
