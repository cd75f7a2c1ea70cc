#pragma once
// The hosted service's refusal of this client version and the "Update Parlavent" card.

#include <QObject>
#include <QRect>

#include <optional>

class UpdateRequired : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // True once the hosted service has refused this client version.
    virtual bool isOutdated() const = 0;

Q_SIGNALS:
    void changed();
};

class UpdateCardWindow {
public:
    virtual ~UpdateCardWindow() = default;
    // Shows the card, placed under the anchor (the status item) when there is one.
    virtual void show(std::optional<QRect> anchor) = 0;
};
