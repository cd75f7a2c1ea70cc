#pragma once
// The colour decisions of the settings controls, as palette token names.

#include <QObject>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

enum class ButtonLook { plain, prominent, destructive };
enum class ButtonState { rest, hovered, pressed };

struct ButtonColors {
    QString fill;
    QString border;
    QString text;  // a token name, or "white"
    bool operator==(const ButtonColors&) const = default;
};

// A destructive role wins over prominence.
ButtonLook settingsButtonLook(bool destructive, bool prominent);
// Disabled buttons rest; a press wins over hovering.
ButtonState settingsButtonState(bool enabled, bool pressed, bool hovered);
ButtonColors settingsButtonColors(ButtonLook look, ButtonState state);

class QmlControlStyles final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ControlStyles)
    QML_SINGLETON
public:
    using QObject::QObject;
    // {fill, border, text}: token names of Palette ("white" for white text).
    Q_INVOKABLE QVariantMap settingsButtonColors(bool destructive, bool prominent, bool enabled, bool pressed,
                                                 bool hovered) const;
};
