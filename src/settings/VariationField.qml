import QtQuick
import Parlavent

// How many versions Rewrite offers: a number field that also steps with Up and Down. It shows the
// owner's value; a typed number is handed over when committed, and the owner keeps it in range.
Item {
    id: field
    property int value
    // Asks the owner to store a typed number, or a step of Up (+1) and Down (-1) kept in 1 to 10.
    signal committed(int value)
    signal stepped(int step)

    implicitWidth: 74
    implicitHeight: input.implicitHeight + 12
    opacity: enabled ? 1 : 0.45

    Rectangle {
        anchors.fill: parent
        radius: 6
        color: Colors.fieldBackground
        antialiasing: true
        CardBorder {
            radius: 6
            borderColor: Colors.controlBorder
        }
    }
    TextInput {
        id: input
        objectName: "profile.variations"
        activeFocusOnTab: true
        x: 8
        width: field.width - 16
        anchors.verticalCenter: parent.verticalCenter
        text: Number(field.value).toLocaleString(Qt.locale(), "f", 0)
        validator: IntValidator { bottom: -999; top: 999 }
        font: Typography.font(12.5)
        color: Colors.textPrimary
        clip: true
        onEditingFinished: {
            const typed = Number.fromLocaleString(Qt.locale(), text)
            if (!isNaN(typed))
                field.committed(typed)
            // Always show what the owner holds.
            text = Qt.binding(() => Number(field.value).toLocaleString(Qt.locale(), "f", 0))
        }
        Keys.onUpPressed: field.stepped(1)
        Keys.onDownPressed: field.stepped(-1)
        // What a screen reader reads and sets through the spin box's value: the owner's number in
        // its range. A value set there is handed over as a typed one is.
        property int value: field.value
        readonly property int minimumValue: 1
        readonly property int maximumValue: 10
        readonly property int stepSize: 1
        onValueChanged: {
            if (value === field.value)
                return
            field.committed(value)
            value = Qt.binding(() => field.value)
        }
        Accessible.role: Accessible.SpinBox
        Accessible.onIncreaseAction: field.stepped(1)
        Accessible.onDecreaseAction: field.stepped(-1)
        Accessible.name: qsTr("Rewrite options")
        Accessible.description: qsTr("How many rewrites to show, 1 to 10.")
    }
}
