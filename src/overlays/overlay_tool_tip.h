#pragma once
// The tooltip of an overlay's view. An overlay's panel is only as large as what it shows, so the
// tip cannot be drawn inside it: it shows in a tooltip window of its own, under the view.

#include <QObject>
#include <QString>

class QQuickItem;

class OverlayToolTip : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Shows `text` under `item` (an empty text hides the tip).
    Q_INVOKABLE void show(QQuickItem* item, const QString& text);
    Q_INVOKABLE void hide();
};
