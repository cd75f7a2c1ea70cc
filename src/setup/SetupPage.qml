import QtQuick
import QtQuick.Layouts
import Parlavent

// The frame of the Setup window's step pages: the heading, an optional detail line, the content
// in a column and, at the bottom, the footer row under a rule (an `Item { Layout.fillWidth: true }`
// in the footer is its flexible gap). The heading carries the identifier "setup." + `screen`.
// A focus scope: the page's default button takes `focus: true` and holds the keys on arrival.
FocusScope {
    id: page
    property string title
    property string detail: ""
    property string screen
    default property alias content: contentColumn.data
    property alias footer: footerRow.data
    // The height the content has above the footer's 12-point gap: a page whose content would
    // reach further fits it in this.
    readonly property real contentRoom: footer.y - 12 - head.y - contentColumn.y

    focus: true

    Column {
        id: head
        x: 30
        y: 37
        width: page.width - 30 - 31
        spacing: 0

        Text {
            objectName: "setup." + page.screen
            width: parent.width
            text: page.title
            font: {
                const f = Typography.font(19, Font.Bold)
                f.letterSpacing = -0.19
                return f
            }
            color: Colors.textPrimary
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "setupPageDetail"
            visible: page.detail !== ""
            width: parent.width
            topPadding: 4 + Typography.linePadding(1.45, 12.5)
            bottomPadding: Typography.linePadding(1.45, 12.5)
            text: page.detail
            font: Typography.font(12.5)
            color: Colors.textSecondary
            wrapMode: Text.Wrap
            textFormat: Text.PlainText
            lineHeightMode: Text.FixedHeight
            lineHeight: Typography.lineHeight(1.45, 12.5)
        }
        Item { width: 1; height: 18 }
        Column {
            id: contentColumn
            objectName: "setupPageContent"
            width: parent.width
            spacing: 12
        }
    }
    Item {
        id: footer
        objectName: "setupPageFooter"
        x: 30
        width: page.width - 30 - 31
        height: footerRow.height + 12
        y: page.height - 23 - height

        Rectangle {
            objectName: "setupPageRule"
            width: parent.width
            height: 1
            color: Colors.separator
        }
        RowLayout {
            id: footerRow
            y: 12
            width: parent.width
            spacing: 8
        }
    }
}
