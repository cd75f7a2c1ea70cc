import QtQuick
import Parlavent

// The pill-shaped button in the brand gradient: the title in up to two centred lines on a capsule
// that runs through the five brand colours, with a soft glow below it. Slightly brighter under
// the pointer; the whole capsule takes the click.
Item {
    id: pill
    property string title
    property real minimumHeight: 28
    property real fontSize: 12
    property bool isHovered: false
    signal activated()

    implicitWidth: label.implicitWidth + 20
    implicitHeight: Math.max(minimumHeight, label.implicitHeight)
    opacity: enabled ? 1 : 0.5
    Accessible.role: Accessible.Button
    Accessible.name: title
    Accessible.onPressAction: if (pill.enabled) pill.activated()
    activeFocusOnTab: enabled
    Keys.onPressed: (event) => {
        if (KeyNames.pressesButton(event.key, event.modifiers)) {
            event.accepted = true
            pill.activated()
        }
    }

    // The glow: capsules spreading out below the button, fainter outwards (radius 8, 6 points down).
    Repeater {
        model: 4
        Rectangle {
            x: -index * 2
            y: 6 - index * 2
            width: pill.width + index * 4
            height: pill.height + index * 4
            radius: height / 2
            color: Qt.rgba(Colors.brandGlow.r, Colors.brandGlow.g, Colors.brandGlow.b, Colors.brandGlow.a * 0.22 / (index + 1))
            antialiasing: true
        }
    }
    Rectangle {
        objectName: "brandPillBackground"
        anchors.fill: parent
        radius: height / 2
        antialiasing: true
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0.0; color: Colors.brandGradientColors[0] }
            GradientStop { position: 0.25; color: Colors.brandGradientColors[1] }
            GradientStop { position: 0.5; color: Colors.brandGradientColors[2] }
            GradientStop { position: 0.75; color: Colors.brandGradientColors[3] }
            GradientStop { position: 1.0; color: Colors.brandGradientColors[4] }
        }
    }
    Rectangle {
        objectName: "brandPillHover"
        anchors.fill: parent
        radius: height / 2
        // White at 4 %: the palette's white wash (22 %) at 0.18 of its strength.
        color: Colors.trayBadgeFill
        opacity: 0.04 / 0.22
        visible: pill.isHovered
    }
    Text {
        id: label
        objectName: "brandPillTitle"
        anchors.fill: parent
        leftPadding: 10
        rightPadding: 10
        text: pill.title
        font: {
            const f = Typography.font(pill.fontSize, Font.DemiBold)
            f.letterSpacing = 0.06
            return f
        }
        color: Colors.onAccent
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.WordWrap
        maximumLineCount: 2
    }
    MouseArea {
        objectName: "brandPillArea"
        anchors.fill: parent
        hoverEnabled: true
        onEntered: pill.isHovered = true
        onExited: pill.isHovered = false
        onClicked: pill.activated()
    }
    FocusRing {
        cornerRadius: pill.height / 2
    }
}
