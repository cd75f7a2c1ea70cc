import QtQuick
import Parlavent

// The tray's card: a rounded shape of radius 14 in the tray card fill, its half-point border
// drawn inside the same shape.
Rectangle {
    radius: 14
    color: Colors.trayCardFill
    border.width: 0.5
    border.color: Colors.trayCardBorder
    antialiasing: true
    Accessible.ignored: true
}
