#pragma once
// An invisible item that screen readers speak as it shows (an accessible Notification): a text is
// shown anew in it each time, hidden first, so that the same text again is heard again. Screen
// readers that take no announcement events (Orca 43) hear it.

#include <QString>

class QQuickItem;

namespace notification_item {

// The item, made in the shared engine under `parent` (1×1, beneath the rest), and gone with it;
// null, logged, when it did not load.
QQuickItem* make(QQuickItem* parent);
void show(QQuickItem* item, const QString& text);

}  // namespace notification_item
