import QtQuick
import QtQuick.Controls
import Parlavent

// The info icon that tells whether the sentence around a selection is sent with it: hovering
// opens a card under it, a click pins the card open, the card's link leads to the setting.
// `info` holds the state and the host's action.
TapButton {
    id: root
    objectName: "aroundInfo"
    property QtObject info

    implicitWidth: icon.implicitWidth
    implicitHeight: icon.implicitHeight
    ringRadius: width / 2
    Accessible.name: info.accessibleLabel
    Accessible.description: info.explainerText
    onActivated: info.click()

    AroundInfoIcon {
        id: icon
        objectName: "aroundInfoIcon"
        highlighted: root.info.overButton || root.info.isOpen
    }
    HoverHandler {
        objectName: "aroundInfoHover"
        onHoveredChanged: root.info.overButton = hovered
    }

    Popup {
        id: popover
        objectName: "aroundInfoPopover"
        y: root.height + 4
        x: (root.width - width) / 2
        padding: 0
        visible: root.info.isOpen
        closePolicy: Popup.CloseOnPressOutsideParent | Popup.CloseOnEscape
        onClosed: root.info.isOpen = false
        background: Rectangle {
            radius: 8
            color: Colors.panelBackground
            CardBorder { radius: parent.radius; borderColor: Colors.separator }
        }

        contentItem: Item {
            implicitWidth: 236
            implicitHeight: childrenRect.height + 24  // the column, 12 above and below
            Accessible.role: Accessible.Grouping
            HoverHandler {
                onHoveredChanged: root.info.overCard = hovered
            }
            Column {
                x: 12
                y: 12
                width: 212
                spacing: 8
                Row {
                    width: parent.width
                    spacing: 6
                    SymbolIcon {
                        name: "lock"
                        size: 10
                        color: Colors.textTertiary
                        y: 3
                    }
                    Text {
                        objectName: "aroundInfoExplainer"
                        width: parent.width - 16
                        text: root.info.explainerStyled
                        textFormat: Text.StyledText
                        wrapMode: Text.Wrap
                        font: Typography.font(11.5)
                        color: Colors.textSecondary
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Typography.lineHeight(1.4, 11.5)
                    }
                }
                SettingsLink {
                    objectName: "aroundInfoLink"
                    size: 11.5
                    text: qsTr("Change in Settings")
                    Accessible.description: qsTr("Opens Settings › Apps.")
                    onClicked: root.info.changeInSettings()
                }
            }
        }
    }
}
