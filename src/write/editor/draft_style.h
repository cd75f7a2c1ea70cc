#pragma once
// The look of the draft editor: its fonts, colours and line heights, and the character formats
// of one paragraph from the Markdown spans. Styling never changes a character: syntax marks stay
// in the text and carry the mark property, by which the text view shows them as a box, a bullet,
// a blank or nothing.

#include "drafts/markdown.h"
#include "platform/appearance.h"
#include "ui/palette.h"

#include <QFont>
#include <QTextCharFormat>
#include <QTextLayout>

#include <optional>
#include <vector>

class DraftStyle {
public:
    // The mark property ("ParlaventDraftMark") of a syntax-mark character: its span style, encoded
    // by markValue.
    static constexpr int markKey = QTextFormat::UserProperty + 0x5044;

    static constexpr double bodySize = 13.5;
    static constexpr double bodyLineHeight = 13.5 * 1.55;
    static constexpr double codeSize = 12.5;

    static QFont bodyFont();
    static QFont headingFont(int level);
    static QFont codeFont();
    // The width of "> " in the body font: wrapped lines of a quote align after it.
    static double quoteIndent();

    static PaletteColor textColor();
    static PaletteColor markColor();
    static PaletteColor quoteColor();
    static PaletteColor doneColor();
    static PaletteColor linkColor();
    static PaletteColor codeBackground();
    static PaletteColor editedRangeColor();
    static PaletteColor toneIssueColor();
    static PaletteColor grammarIssueColor();
    static PaletteColor insertionPointColor();

    // The body attributes: font and text colour.
    static QTextCharFormat attributes(const QFont& font, ColorScheme scheme);

    static int markValue(Markdown::Span::Style style);
    // The mark of a character format, or none.
    static std::optional<Markdown::Span::Style> markOf(const QTextCharFormat& format);

    // The character formats of one paragraph (a line without its terminator), one per UTF-16
    // unit: body attributes everywhere, and in a Markdown draft the attributes of every span,
    // applied in the order the reader gives them, a later span's property replacing an earlier
    // one's.
    static std::vector<QTextCharFormat> characterFormats(QStringView paragraph, bool markdown, ColorScheme scheme);
    // The inline patterns (bold, italic, strikethrough, code, links) backtrack over unclosed
    // markers with the square of a paragraph's length, and a paragraph is restyled at every
    // keystroke: a longer paragraph shows its line marks alone.
    static constexpr qsizetype inlineStylingLimit = 4000;
    static std::vector<Markdown::Span> stylingSpans(QStringView paragraph);
    // Per-unit formats as runs of equal formats.
    static QList<QTextLayout::FormatRange> runsOf(const std::vector<QTextCharFormat>& formats);

    // What a paragraph's block format carries: a fixed line height (none for an image line,
    // which takes the image's height) and the indent of a quote's wrapped lines.
    struct ParagraphLook {
        std::optional<double> lineHeight;
        double headIndent = 0;
        friend bool operator==(const ParagraphLook&, const ParagraphLook&) = default;
    };
    static ParagraphLook paragraphLook(QStringView paragraph, bool markdown);
};
