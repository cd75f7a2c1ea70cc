import QtQuick
import Parlavent

// The tray's first card: the mascot, which AI source checks the user's text and how much of
// today's credits is used, the settings button, the sign-in button while the source needs an
// account, and the credits meter along the bottom while the hosted service is in use.
Item {
    id: header
    property QtObject tray
    readonly property bool signInShown: tray.sourcesKnown && tray.needsSignIn
    readonly property bool meterShown: tray.hasUsedShare

    implicitWidth: 300
    implicitHeight: 10 + upper.implicitHeight + (meterShown ? 10 + 3 : 0)

    TrayCard {
        anchors.fill: parent
    }
    Item {
        anchors.fill: parent
        clip: true
        Column {
            id: upper
            x: 12
            y: 10
            width: header.width - 12 - (header.signInShown ? 12 : 8)
            spacing: 10
            // Bottom padding: 10 without the meter, none with it.
            bottomPadding: header.meterShown ? 0 : 10
            Row {
                width: parent.width
                spacing: 10
                AnimatedMark {
                    id: mascot
                    objectName: "trayMascot"
                    anchors.verticalCenter: parent.verticalCenter
                    width: 30
                    height: 30
                    size: 30
                    mood: header.tray.mascotMood
                    nodCount: header.tray.mascotNodCount
                    badgeRing: Colors.panelBackground
                    Accessible.ignored: true
                }
                Column {
                    id: sourceColumn
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - mascot.width - gear.width - 2 * parent.spacing
                    Skeleton {
                        id: placeholder
                        objectName: "sourcePlaceholder"
                        visible: !header.tray.sourcesKnown
                        active: visible
                        Accessible.role: Accessible.StaticText
                        Accessible.name: qsTr("Checking…")
                        Column {
                            Text {
                                text: "Parlavent Engine"
                                font: Typography.font(12, Font.DemiBold)
                                color: Colors.textPrimary
                            }
                            Text {
                                text: qsTr("212 of 1,000 credits today")
                                font: Typography.font(11)
                                color: Colors.textTertiary
                            }
                        }
                    }
                    // A new title fades in as a fresh copy; a new detail alone updates in place.
                    Repeater {
                        model: header.tray.sourcesKnown ? [header.tray.sourceTitle] : []
                        FadeIn {
                            objectName: "sourceTexts"
                            width: sourceColumn.width
                            Accessible.role: Accessible.StaticText
                            Accessible.name: header.tray.sourceDetail.length > 0
                                             ? modelData + ", " + header.tray.sourceDetail : modelData
                            Column {
                                width: parent.width
                                Text {
                                    objectName: "sourceTitle"
                                    width: parent.width
                                    text: modelData
                                    font: Typography.font(12, Font.DemiBold)
                                    color: Colors.textPrimary
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                                Text {
                                    objectName: "sourceDetail"
                                    width: parent.width
                                    visible: header.tray.sourceDetail.length > 0
                                    text: header.tray.sourceDetail
                                    font: Typography.tabularDigitsFont(11)
                                    color: Colors.textTertiary
                                    wrapMode: Text.Wrap
                                    maximumLineCount: 2
                                    elide: Text.ElideRight
                                }
                            }
                        }
                    }
                }
                TrayIconButton {
                    id: gear
                    anchors.verticalCenter: parent.verticalCenter
                    tray: header.tray
                    tile: "Settings…"
                    symbol: "gearshape"
                    size: 17
                    help: qsTr("Settings…")
                }
            }
            TraySignIn {
                visible: header.signInShown
                width: parent.width
                tray: header.tray
            }
        }
        // The meter along the bottom edge: its ends follow the card's rounded corners, because
        // each part is the card's own shape seen through a strip 3 points high.
        Item {
            objectName: "creditsMeter"
            visible: header.meterShown
            y: header.height - 3
            width: header.width
            height: 3
            clip: true
            Rectangle {
                y: parent.height - height
                width: header.width
                height: header.height
                radius: 14
                color: Colors.accentTrack
            }
            Item {
                objectName: "creditsUsed"
                readonly property color color: header.tray.usedShare >= 0.9 ? Colors.warning : Colors.teal
                width: parent.width * Math.max(0, Math.min(1, header.tray.usedShare))
                height: parent.height
                clip: true
                Rectangle {
                    y: parent.height - height
                    width: header.width
                    height: header.height
                    radius: 14
                    color: parent.color
                }
            }
        }
    }
}
