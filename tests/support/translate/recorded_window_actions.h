#pragma once
// The actions an action window hands its views (close, give the focus back to the text, open
// Settings at a tab, or Write for the can't-read card), recording which ones the view called.

#include <QObject>
#include <QStringList>

class RecordedWindowActions final : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE void close() { calls << QStringLiteral("close"); }
    Q_INVOKABLE void returnToText() { calls << QStringLiteral("returnToText"); }
    Q_INVOKABLE void openSettings(const QString& tab) { calls << QStringLiteral("openSettings ") + tab; }
    // The can't-read card's way to Write.
    Q_INVOKABLE void openWrite() { calls << QStringLiteral("openWrite"); }

    QStringList calls;
};
