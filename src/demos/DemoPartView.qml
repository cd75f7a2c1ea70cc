import QtQuick
import Parlavent

// One picture of a feature demo, made from a script part's type and properties. Only the demo
// pictures can be made.
Loader {
    id: partView
    property var part: ({})
    readonly property var pictures: ["DemoTextField", "DemoLine", "DemoGhost", "DemoCaret", "DemoHighlight", "DemoUnderline",
        "DemoCaption", "DemoPointer", "DemoCheckingBadge", "DemoKeys", "DemoReview", "DemoCards", "DemoTranslate",
        "DemoReading", "DemoPronounce", "DemoBadge", "DemoSelectionPill", "DemoMarkCard"]

    Component.onCompleted: {
        if (pictures.indexOf(part.type) >= 0)
            setSource(Qt.resolvedUrl(part.type + ".qml"), part.properties || {})
    }
}
