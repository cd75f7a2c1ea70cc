// The UI kit's controls side by side, rendered into docs/ui/ by render_view.
import QtQuick
import Parlavent

Rectangle {
    width: 520
    height: column.implicitHeight + 40
    color: Colors.windowBackground

    Column {
        id: column
        x: 20
        y: 20
        spacing: 16

        Row {
            spacing: 10
            SettingsButton { text: "Cancel" }
            SettingsButton { text: "Save"; prominent: true }
            SettingsButton { text: "Delete"; destructive: true }
            SettingsButton { text: "Disabled"; prominent: true; enabled: false }
            SettingsLink { text: "Learn more"; size: 12; anchors.verticalCenter: parent.verticalCenter }
        }
        Row {
            spacing: 14
            SettingsSwitch { checked: true; label: "On" }
            SettingsSwitch { checked: false; label: "Off" }
            CloseButton { key: "esc" }
            Keycap { label: "⌃" }
            Keycap { label: "⇧" }
            Keycap { label: "D" }
            AppIcon { tile: 24 }
        }
        Row {
            spacing: 8
            Pill { text: "Formal"; fill: Colors.slateTint; foreground: Colors.slate }
            Pill { text: "Grammar"; fill: Colors.issueTint; foreground: Colors.issueInk }
            Pill { text: "On this computer"; glyph: "mac"; hasBorder: true; borderColor: Colors.pillOutline }
            Pill { text: "Cloud"; glyph: "cloud"; fill: Colors.tealHighlight; foreground: Colors.tealText }
            Pill { text: "Beta"; fill: Colors.betaBadgeFill; foreground: Colors.betaBadgeText; weight: Font.DemiBold }
        }
        Row {
            spacing: 10
            FieldMenu { width: 200; options: ["English", "German"]; selection: "English" }
            FieldMenu { width: 120; options: ["English"]; placeholder: "Language" }
            FieldMenu { look: "control"; options: ["gpt-4.1"]; selection: "gpt-4.1" }
        }
        ProvenanceLabel { text: "Answered by an AI service"; size: 11 }
        Row {
            spacing: 12
            Card {
                Text { text: "A card with its border"; font: Typography.font(12.5); color: Colors.textPrimary }
            }
            Skeleton {
                active: true
                Column {
                    Text { text: "Credits left today: 1,234"; font: Typography.font(12.5); color: Colors.textPrimary }
                    Text { text: "Resets at midnight"; font: Typography.font(11); color: Colors.textSecondary }
                }
            }
        }
        Flow {
            width: 480
            spacing: 8
            Repeater {
                model: ["xmark", "xmark.circle.fill", "checkmark", "checkmark.circle", "checkmark.circle.fill",
                    "checkmark.square.fill", "chevron.down", "chevron.right", "chevron.left", "chevron.up",
                    "stop.fill", "pause.circle", "speaker.wave.2", "info.circle", "questionmark.circle",
                    "exclamationmark.circle", "exclamationmark.triangle", "equal.circle", "arrow.down.circle",
                    "arrow.right", "arrow.up", "arrow.up.right", "arrow.clockwise", "arrowshape.turn.up.left",
                    "doc.on.doc", "doc.on.clipboard", "magnifyingglass", "trash", "cloud", "display", "lock",
                    "keyboard", "gearshape", "book", "person", "person.crop.circle", "tablecells",
                    "square.split.2x2", "square.grid.2x2", "square.and.pencil", "pencil.line",
                    "rectangle.2.swap", "sidebar.left", "text.quote", "text.alignleft", "text.append",
                    "text.bubble", "character.bubble", "text.badge.checkmark", "textformat.abc", "list.bullet",
                    "list.number", "list.bullet.rectangle", "laptopcomputer.and.iphone",
                    "character.cursor.ibeam", "chevron.left.forwardslash.chevron.right",
                    "puzzlepiece.extension.fill"]
                SymbolIcon { name: modelData; size: 18; color: Colors.textPrimary }
            }
        }
    }
}
