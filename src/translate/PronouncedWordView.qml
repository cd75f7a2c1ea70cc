import QtQuick
import Parlavent

// One word of the Pronounce window with its transcription under it. The spoken word gets a fill
// and a border that reach past its text without changing the space it takes in the flow.
Item {
    id: wordView
    objectName: "pronouncedWord"
    property var word: ({ text: "", ipa: "", hasIpa: false })
    property bool isSpoken: false
    property bool isSpeaking: false
    property bool isLoaded: false
    property bool isEnglish: true

    readonly property color primary: Colors.textPrimary
    readonly property color wordColor: isSpoken || !isSpeaking ? primary : Colors.textSecondary
    readonly property string transcription: word.hasIpa ? word.ipa : "—"

    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight
    Accessible.role: Accessible.StaticText
    Accessible.name: isLoaded && isEnglish ? word.text + ", " + transcription : word.text

    Rectangle {
        objectName: "spokenHighlight"
        x: -6
        y: -3
        width: parent.width + 12
        height: parent.height + 7
        radius: 6
        antialiasing: true
        color: wordView.isSpoken ? Colors.tealWash : "transparent"
        border.width: 1
        border.color: wordView.isSpoken ? Colors.tealWashBorder : "transparent"
    }

    Column {
        id: column
        spacing: 2
        Accessible.ignored: true

        Text {
            objectName: "wordText"
            text: wordView.word.text
            font: Typography.font(15, Font.DemiBold)
            color: wordView.wordColor
            textFormat: Text.PlainText
        }
        Skeleton {
            objectName: "ipaPlaceholder"
            visible: !wordView.isLoaded
            active: visible
            Text {
                text: wordView.word.text
                font: Typography.font(12)
                color: Colors.keycapText
                textFormat: Text.PlainText
            }
        }
        FadeIn {
            visible: wordView.isLoaded && wordView.isEnglish
            shown: visible
            Text {
                objectName: "ipaText"
                text: wordView.transcription
                font: Typography.font(12)
                color: wordView.isSpoken ? wordView.primary
                                         : (wordView.word.hasIpa ? Colors.keycapText : Colors.textTertiary)
                textFormat: Text.PlainText
            }
        }
    }
}
