import QtQuick
import QtQuick.Controls
import Parlavent

// The chrome of an inline card: a header (title, detail, provenance, Beta, spinner, close), a
// hairline, then the card's own content, on a rounded card surface with a hairline border. The
// outer width is `cardWidth`, border included; the content lies inside the 1-point border.
Item {
    id: frame
    default property alias content: body.data
    property string title
    property string detail
    property real cardWidth: 556
    property bool isBeta: false
    property bool hasSpinner: false
    property bool busy: false
    property bool failed: false
    property bool detailPending: false
    property string provenance: ""
    property bool provenancePending: false
    property bool namesArrows: false
    signal closeClicked

    width: cardWidth
    implicitWidth: cardWidth
    implicitHeight: stack.implicitHeight + 2

    Rectangle {
        anchors.fill: parent
        radius: 10
        color: Colors.panelBackground
        antialiasing: true
        CardBorder {
            radius: parent.radius
            borderColor: Colors.separator
        }
    }
    Column {
        id: stack
        x: 1
        y: 1
        width: frame.cardWidth - 2

        Item {
            objectName: "cardHeader"
            width: parent.width
            implicitHeight: header.implicitHeight + 11 + 9
            height: implicitHeight
            Row {
                id: header
                x: 13
                y: 11
                width: parent.width - 26
                spacing: 9
                readonly property real trailingWidth: trailing.implicitWidth
                Text {
                    id: titleText
                    objectName: "cardTitle"
                    anchors.verticalCenter: parent.verticalCenter
                    width: Math.max(0, header.width - trailing.implicitWidth - header.spacing)
                    text: frame.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font: Typography.tabularDigitsFont(12.5, Font.DemiBold)
                    color: Colors.textPrimary
                    readonly property string help: frame.namesArrows ? qsTr("Previous or next") + " · ↑ ↓" : ""
                    HoverHandler { id: titleHover }
                    ToolTip.text: help
                    ToolTip.visible: titleHover.hovered && help.length > 0
                    ToolTip.delay: 700
                }
                Row {
                    id: trailing
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: 9
                    Skeleton {
                        anchors.verticalCenter: parent.verticalCenter
                        active: frame.detailPending
                        visible: frame.detail.length > 0
                        FadeIn {
                            Text {
                                objectName: "cardDetail"
                                text: frame.detail
                                textFormat: Text.PlainText
                                font: Typography.font(11)
                                color: Colors.textTertiary
                            }
                        }
                    }
                    Skeleton {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: frame.provenance.length > 0
                        active: frame.provenancePending
                        ProvenanceLabel {
                            text: frame.provenance
                            size: 11
                        }
                    }
                    Pill {
                        objectName: "betaPill"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: frame.isBeta
                        text: qsTr("Beta")
                        size: 10
                        weight: Font.DemiBold
                        foreground: Colors.betaBadgeText
                        fill: Colors.betaBadgeFill
                        horizontalPadding: 8
                        verticalPadding: 2
                        radius: 4
                        HoverHandler { id: betaHover }
                        ToolTip.text: qsTr("Parlavent hasn’t tested this app yet")
                        ToolTip.visible: betaHover.hovered
                        ToolTip.delay: 700
                    }
                    ReviewSpinner {
                        anchors.verticalCenter: parent.verticalCenter
                        visible: frame.hasSpinner
                        isBusy: frame.busy
                        failed: frame.failed
                    }
                    CloseButton {
                        objectName: "cardClose"
                        anchors.verticalCenter: parent.verticalCenter
                        tint: Colors.textTertiary
                        key: KeyNames.escape
                        onClicked: frame.closeClicked()
                    }
                }
            }
        }
        Rectangle {
            width: parent.width
            height: 1
            color: Colors.separator
        }
        Item {
            id: body
            width: parent.width
            implicitHeight: childrenRect.height
            height: implicitHeight
        }
    }
}
