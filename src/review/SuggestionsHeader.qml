import QtQuick
import Parlavent

// The review popup's header: the spinner of a whole-selection check, the title with its count,
// the writing profile (a switch while the review can check again) and the close button.
Item {
    id: header
    objectName: "reviewHeader"
    required property SuggestionsViewModel model
    required property ReviewStream stream
    required property ReviewStatus status
    // The "Check again with" switch, shared with the status sections.
    required property Component profileSwitch
    signal closeRequested()

    height: 22 + 22
    Row {
        x: 14
        y: 12
        height: 22
        spacing: 10
        ReviewSpinner {
            objectName: "headerSpinner"
            visible: header.model.wholeSelection
            anchors.verticalCenter: parent.verticalCenter
            isBusy: header.model.awaitsProposals || header.stream.isArriving
            failed: header.status.displayCase === "failure" || header.stream.brokeOff
        }
        Item {
            anchors.verticalCenter: parent.verticalCenter
            width: Math.max(headerTitle.implicitWidth, headerReserve.implicitWidth,
                            titleSpinner.visible ? titleSpinner.width : 0)
            height: 16
            Text {
                id: headerTitle
                objectName: "headerTitle"
                anchors.verticalCenter: parent.verticalCenter
                text: header.model.headerTitle
                font: Typography.monospacedFont(12)
                color: Colors.textSecondary
                readonly property string help: header.model.awaitsProposals
                                               ? "" : KeyNames.keyHelp(qsTr("Previous or next"), "\u2191 \u2193")
            }
            Text {
                id: headerReserve
                visible: false
                text: header.model.headerReserve
                font: Typography.monospacedFont(12)
            }
            ReviewSpinner {
                id: titleSpinner
                anchors.verticalCenter: parent.verticalCenter
                visible: headerTitle.text.length === 0 && !header.model.wholeSelection
                isBusy: visible
            }
        }
        Loader {
            anchors.verticalCenter: parent.verticalCenter
            sourceComponent: header.model.showsProfileSwitch ? header.profileSwitch : profileNameComponent
        }
    }
    CloseButton {
        objectName: "closeSuggestions"
        x: parent.width - 14 - width
        y: 12
        label: qsTr("Close suggestions")
        tint: Colors.textSecondary
        key: KeyNames.escape
        onClicked: header.closeRequested()
    }
    Component {
        id: profileNameComponent
        Text {
            objectName: "profileNameText"
            leftPadding: 8
            rightPadding: 8
            text: header.model.profileName
            textFormat: Text.PlainText
            font: Typography.font(12)
            color: Colors.textPrimary
            maximumLineCount: 1
            elide: Text.ElideRight
        }
    }
}
