/*
 * Turns a paragraph of draft text into the formats and line height the editor shows it with.
 * characterFormats starts from the body look, lays the Markdown spans over it one by one and
 * returns a format per UTF-16 unit; runsOf then packs these into ranges for a text layout.
 * paragraphLook works separately, from the line's leading mark alone. Nothing is kept between
 * calls but the quote indent, so a change of scheme or mode means asking again.
 */
#include "write/editor/draft_style.h"

#include "ui/typography.h"

#include <QFontMetricsF>

namespace {

constexpr QChar objectReplacement = QChar(0xFFFC);

double headingSize(int level)
{
    switch (level) {
    case 1: return 20;
    case 2: return 16;
    case 3: return 14.5;
    // Deeper levels have the body's size and stand out by their weight alone.
    default: return DraftStyle::bodySize;
    }
}

}  // namespace

QFont DraftStyle::bodyFont()
{
    return systemFont(bodySize);
}

QFont DraftStyle::headingFont(int level)
{
    return systemFont(headingSize(level), level == 1 ? QFont::Bold : QFont::DemiBold);
}

QFont DraftStyle::codeFont()
{
    return monospacedSystemFont(codeSize);
}

double DraftStyle::quoteIndent()
{
    // Measured once, at the first call, which therefore needs a running QGuiApplication; a later
    // change of the system font does not reach it.
    static const double indent = QFontMetricsF(bodyFont()).horizontalAdvance(QStringLiteral("> "));
    return indent;
}

PaletteColor DraftStyle::textColor()
{
    // These colours are returned unresolved, so that the caller picks the light or dark value when
    // it paints or builds a format.
    return paletteColor(PaletteToken::textPrimary);
}
PaletteColor DraftStyle::markColor()
{
    return paletteColor(PaletteToken::textFaint);
}
PaletteColor DraftStyle::quoteColor()
{
    return paletteColor(PaletteToken::textSecondary);
}
PaletteColor DraftStyle::doneColor()
{
    return paletteColor(PaletteToken::textTertiary);
}
PaletteColor DraftStyle::linkColor()
{
    return paletteColor(PaletteToken::teal);
}
PaletteColor DraftStyle::codeBackground()
{
    return paletteColor(PaletteToken::controlFill);
}
PaletteColor DraftStyle::editedRangeColor()
{
    return paletteColor(PaletteToken::tealHighlight);
}
PaletteColor DraftStyle::toneIssueColor()
{
    return paletteColor(PaletteToken::slateTint);
}
PaletteColor DraftStyle::grammarIssueColor()
{
    return paletteColor(PaletteToken::issueTint);
}
PaletteColor DraftStyle::insertionPointColor()
{
    return paletteColor(PaletteToken::accent);
}

QTextCharFormat DraftStyle::attributes(const QFont& font, ColorScheme scheme)
{
    QTextCharFormat format;
    format.setFont(font);
    // The resolved colour is stored in the format, so formats built for one scheme do not follow a
    // switch to the other.
    format.setForeground(textColor().resolve(scheme));
    return format;
}

int DraftStyle::markValue(Markdown::Span::Style style)
{
    // The kind takes the low byte and the tick the bit above it: kind 3, ticked, is 0x103. Kinds
    // must stay below 256 for markOf to read them back. The level is not stored, and markOf
    // returns it as 0.
    return int(style.kind) | (style.ticked ? 0x100 : 0);
}

std::optional<Markdown::Span::Style> DraftStyle::markOf(const QTextCharFormat& format)
{
    if (!format.hasProperty(markKey))
        return std::nullopt;
    const int value = format.intProperty(markKey);
    return Markdown::Span::Style{Markdown::Span::Style::Case(value & 0xFF), 0, (value & 0x100) != 0};
}

std::vector<Markdown::Span> DraftStyle::stylingSpans(QStringView paragraph)
{
    // The limit is inclusive: 4000 units still get the inline patterns, 4001 get line marks only.
    if (paragraph.size() <= inlineStylingLimit)
        return Markdown::spans(paragraph);
    std::vector<Markdown::Span> spans;
    for (qsizetype at = 0; at < paragraph.size();) {
        const Markdown::LineBounds line = Markdown::lineBounds(paragraph, at);
        Markdown::lineSpans({line.start, line.contentEnd - line.start}, paragraph, spans);
        at = line.end;
    }
    return spans;
}

std::vector<QTextCharFormat> DraftStyle::characterFormats(QStringView paragraph, bool markdown, ColorScheme scheme)
{
    const QTextCharFormat body = attributes(bodyFont(), scheme);
    std::vector<QTextCharFormat> formats(size_t(paragraph.size()), body);
    if (!markdown)
        return formats;
    using Style = Markdown::Span::Style;
    // Cuts a range at the paragraph's end, so no span writes past the vector. The start is not
    // checked and must not be negative.
    const auto apply = [&](Markdown::Range range, auto&& change) {
        for (qsizetype i = range.location; i < range.end() && i < paragraph.size(); ++i)
            change(formats[size_t(i)]);
    };
    // The order of the spans matters. Setting a whole font, as headings and code do, discards a
    // weight or slant set earlier, while bold or italic coming later adds to that font.
    for (const Markdown::Span& span : stylingSpans(paragraph)) {
        switch (span.style.kind) {
        case Style::box:
        case Style::mark:
        case Style::bullet:
        case Style::quoteMark:
            apply(span.range, [&](QTextCharFormat& f) {
                // The colour is what shows when the view keeps a mark's glyph, as in a link target
                // being typed; otherwise the view finds the property and makes the glyph
                // transparent.
                f.setForeground(markColor().resolve(scheme));
                f.setProperty(markKey, markValue(span.style));
            });
            break;
        // Only coloured, without the mark property: a list number keeps its glyphs, and the caret
        // may stand inside it.
        case Style::number: apply(span.range, [&](QTextCharFormat& f) { f.setForeground(markColor().resolve(scheme)); }); break;
        case Style::headingLine:
            // The line takes the heading's height (the paragraph look); its prefix keeps the body font.
            apply(span.range, [&](QTextCharFormat& f) { f = body; });
            break;
        case Style::heading: apply(span.range, [&](QTextCharFormat& f) { f.setFont(headingFont(span.style.level)); }); break;
        case Style::bold: apply(span.range, [&](QTextCharFormat& f) { f.setFontWeight(QFont::Bold); }); break;
        case Style::italic: apply(span.range, [&](QTextCharFormat& f) { f.setFontItalic(true); }); break;
        case Style::strikethrough: apply(span.range, [&](QTextCharFormat& f) { f.setFontStrikeOut(true); }); break;
        case Style::code:
            apply(span.range, [&](QTextCharFormat& f) {
                f.setFont(codeFont());
                f.setBackground(codeBackground().resolve(scheme));
            });
            break;
        case Style::link: apply(span.range, [&](QTextCharFormat& f) { f.setForeground(linkColor().resolve(scheme)); }); break;
        case Style::quote: apply(span.range, [&](QTextCharFormat& f) { f.setForeground(quoteColor().resolve(scheme)); }); break;
        case Style::done:
            apply(span.range, [&](QTextCharFormat& f) {
                f.setForeground(doneColor().resolve(scheme));
                f.setFontStrikeOut(true);
            });
            break;
        }
    }
    return formats;
}

QList<QTextLayout::FormatRange> DraftStyle::runsOf(const std::vector<QTextCharFormat>& formats)
{
    QList<QTextLayout::FormatRange> ranges;
    for (size_t i = 0; i < formats.size(); ++i) {
        // Only the last run is compared, so formats A A B A become (0, 2), (2, 1) and (3, 1), in
        // text order and without gaps.
        if (!ranges.isEmpty() && ranges.back().format == formats[i])
            ++ranges.back().length;
        else
            ranges.append({int(i), 1, formats[i]});
    }
    return ranges;
}

DraftStyle::ParagraphLook DraftStyle::paragraphLook(QStringView paragraph, bool markdown)
{
    // An image line is free to take the image's height, whatever prefix its line has.
    if (paragraph.contains(objectReplacement))
        return {std::nullopt, 0};
    if (!markdown)
        return {bodyLineHeight, 0};
    const auto mark = Markdown::lineMark(paragraph);
    // Level 1 gives 20 × 1.55 = 31; from level 4 on the result equals the body's line height.
    if (mark && mark->kind.kind == Markdown::LineMark::Kind::heading)
        return {headingSize(int(mark->kind.value)) * 1.55, 0};
    if (mark && mark->kind.kind == Markdown::LineMark::Kind::quote)
        return {bodyLineHeight, quoteIndent()};
    return {bodyLineHeight, 0};
}
