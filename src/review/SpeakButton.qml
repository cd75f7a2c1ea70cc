import QtQuick
import QtQuick.Controls
import Parlavent

// The read-aloud button: a speaker glyph that turns into a stop glyph while its text is read.
// Without a voice for the text (`missing`) it is dimmed and a press has the note spoken instead,
// through `announcer` (the app's announcements unless a test gives its own).
TapButton {
    id: speak
    property bool isSpeaking: false
    property string label
    property string missing: ""
    property QtObject announcer: Announcements // has post(text)
    readonly property bool hasVoice: missing.length === 0
    readonly property string help: isSpeaking ? qsTr("Stop reading") : hasVoice ? qsTr("Read aloud") : missing
    signal action()

    objectName: "speakButton"
    implicitWidth: 22
    implicitHeight: 22
    opacity: hasVoice ? 1 : 0.35
    ringRadius: 5
    Accessible.name: isSpeaking ? qsTr("Stop reading") : label
    Accessible.description: missing
    onActivated: press()

    function press() {
        if (hasVoice)
            action()
        else if (announcer)
            announcer.post(missing)
    }

    Rectangle {
        anchors.fill: parent
        radius: 5
        color: hover.hovered && speak.hasVoice ? Colors.controlFill : "transparent"
    }
    SymbolIcon {
        objectName: "speakGlyph"
        anchors.centerIn: parent
        name: speak.isSpeaking ? "stop.fill" : "speaker.wave.2"
        size: speak.isSpeaking ? 9 : 11
        weight: Font.Medium
        color: speak.isSpeaking ? Colors.teal : Colors.textSecondary
    }
    HoverHandler {
        id: hover
    }
    ToolTip.text: help
    ToolTip.visible: hover.hovered
    ToolTip.delay: 700
}
