import QtQuick
import Parlavent

// The Pronounce window's colours, light and dark; each view holds one.
QtObject {
    function tone(light, dark) { return Colors.isDark ? Colors.rgb(dark) : Colors.rgb(light) }

    readonly property color primaryText: tone(0x18213F, 0xEDEFF5)
    readonly property color secondaryText: tone(0x474E6A, 0xB2B8C9)
    readonly property color tertiaryText: tone(0x5F6680, 0x8A91A6)
    readonly property color transcription: tone(0x474E6A, 0xC6CBD9)
    readonly property color languagePillFill: tone(0xEEF0F4, 0x2A3044)
    readonly property color wordsCardFill: tone(0xEEF1F7, 0x242A3B)
    readonly property color wordsCardBorder: tone(0xE1E4EA, 0x30374B)
    readonly property color spokenFill: tone(0xE6F7FB, 0x123447)
    readonly property color spokenBorder: tone(0x9ED7E3, 0x2E6F86)
}
