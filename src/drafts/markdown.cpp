/*
 * Finds line prefixes and inline marks in draft text with regular expressions and turns them into
 * styling spans, plain text or edits. Nearly all of it rests on two helpers: lineBounds cuts out
 * the line around a position, and lineMark reads that line's prefix and its length. The editing
 * commands change nothing themselves: they return the range to replace, the new text and the
 * selection to set afterwards. The compiled patterns are the one thing kept between calls, each
 * built on first use.
 */
#include "drafts/markdown.h"

#include <algorithm>

namespace Markdown {

namespace {

using icu_text::Regex;

// One to six "#" at the very start of the line, then at least one space or tab. "#tag" and seven
// "#" in a row are therefore ordinary text.
const Regex& headingPattern()
{
    static const Regex pattern(u"^(#{1,6})[ \\t]+", Regex::Option::multiline);
    return pattern;
}
// Groups: 1 the indent, 2 the bullet sign, 3 the digits, 4 the "." or ")" after them, 5 the
// character in the task box. Either 2 or 3 and 4 take part, not both. The box needs a blank or the
// line's end after it: in "- [x]done" the prefix is just "- " and "[x]done" is content.
const Regex& listItemPattern()
{
    static const Regex pattern(u"^([ \\t]*)(?:([-*+])|(\\d{1,9})([.)]))[ \\t]+(?:\\[([ xX])\\](?:[ \\t]+|$))?",
                               Regex::Option::multiline);
    return pattern;
}
// At most one blank after ">" belongs to the prefix, so further indentation of the quoted text
// stays in the content. A lone ">" is a quote too.
const Regex& quotePattern()
{
    static const Regex pattern(u"^([ \\t]*)>[ \\t]?", Regex::Option::multiline);
    return pattern;
}
const Regex& codeRunPattern()
{
    static const Regex pattern(u"`[^`\\n]+`", Regex::Option::multiline);
    return pattern;
}
// Same runs as codeRunPattern, with the text between the backticks as group 1 for plainText.
const Regex& codeTextPattern()
{
    static const Regex pattern(u"`([^`\\n]+)`", Regex::Option::multiline);
    return pattern;
}
// The label must not be empty, but the target may be: "[a]()" is a link. The target ends at the
// first ")".
const Regex& linkPattern()
{
    static const Regex pattern(u"\\[([^\\]\\n]+)\\]\\(([^)\\n]*)\\)", Regex::Option::multiline);
    return pattern;
}
// The back reference makes the closing pair the same as the opening one, and the text inside may
// not start or end with white space. Group 2 is that text, as group 1 holds the marker.
const Regex& boldPattern()
{
    static const Regex pattern(u"(\\*\\*|__)(?=\\S)(.+?)(?<=\\S)\\1", Regex::Option::multiline);
    return pattern;
}
const Regex& strikethroughPattern()
{
    static const Regex pattern(u"~~(?=\\S)(.+?)(?<=\\S)~~", Regex::Option::multiline);
    return pattern;
}
// The star may not touch another star or a word character on its outer side, which keeps "2*3*4"
// as it is and leaves the stars of "**a**" to boldPattern.
const Regex& starItalicPattern()
{
    static const Regex pattern(u"(?<![*\\w])\\*(?![\\s*])(.+?)(?<![\\s*])\\*(?![*\\w])", Regex::Option::multiline);
    return pattern;
}
// The outer word check keeps names such as "snake_case_name" from turning partly italic.
const Regex& underscoreItalicPattern()
{
    static const Regex pattern(u"(?<![_\\w])_(?![\\s_])(.+?)(?<![\\s_])_(?![_\\w])", Regex::Option::multiline);
    return pattern;
}
// Matches marks whether or not they are paired, so the star of "2*3" counts. For a link it takes
// the "](target)" part and not the opening bracket.
const Regex& syntaxMarksPattern()
{
    static const Regex pattern(u"\\*+|_+|~+|`+|\\||\\]\\([^)\\n]*\\)", Regex::Option::multiline);
    return pattern;
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t';
}

// An empty line is blank too, since all_of holds for an empty range.
bool isBlankLine(QStringView line)
{
    return std::all_of(line.begin(), line.end(), isBlank);
}

// Ranges are half open: [0, 3) and [3, 5) touch but do not overlap.
bool overlaps(Range a, Range b)
{
    return a.location < b.end() && b.location < a.end();
}

// Decimal digits of any script are admitted by the pattern; only ASCII ones are read as a number.
qint64 writtenNumber(QStringView digits)
{
    // The pattern allows at most nine digits, so the value cannot overflow.
    qint64 number = 0;
    for (QChar c : digits) {
        // One digit of another script makes the whole number 1, whatever ASCII digits came before
        // it.
        if (c < u'0' || c > u'9')
            return 1;
        number = number * 10 + (c.unicode() - u'0');
    }
    return number;
}

bool isAlphanumeric(QStringView text)
{
    // Goes by whole code points, not UTF-16 units, as letters outside the basic plane take two
    // units.
    bool found = false;
    icu_text::forEachScalar(text,
                            [&](char32_t scalar) { found = found || QChar::isLetterOrNumber(scalar) || QChar::isMark(scalar); });
    return found;
}

QString repeated(QChar c, int count)
{
    return QString(count, c);
}

}  // namespace

LineBounds lineBounds(QStringView text, qsizetype location)
{
    // Places outside the text are clamped to its ends. In "ab\r\ncd" location 3, the LF, first
    // steps back to 2 and gives start 0, contentEnd 2, end 4; without that step the CR before it
    // would pass for the end of an earlier line.
    const qsizetype size = text.size();
    location = std::clamp<qsizetype>(location, 0, size);
    // A location on the LF of a CR LF belongs to the line the pair ends.
    if (location < size && location > 0 && text[location] == u'\n' && text[location - 1] == u'\r')
        --location;
    qsizetype start = location;
    while (start > 0 && !icu_text::isLineTerminator(text[start - 1].unicode()))
        --start;
    qsizetype contentEnd = location;
    while (contentEnd < size && !icu_text::isLineTerminator(text[contentEnd].unicode()))
        ++contentEnd;
    qsizetype end = contentEnd;
    // A last line without a terminator has end equal to contentEnd, which loops over lines must
    // allow for.
    if (end < size) {
        end += (text[end] == u'\r' && end + 1 < size && text[end + 1] == u'\n') ? 2 : 1;
    }
    return {start, contentEnd, end};
}

std::optional<LineMark> lineMark(QStringView line)
{
    // In multiline mode "^" also matches after a terminator inside the given text, such as a CR
    // left by a split at LF. Requiring location 0 here and below rejects a mark that belongs to a
    // later line.
    if (const auto heading = headingPattern().firstGroupMatch(line); heading && heading->span.location == 0) {
        return LineMark{.kind = LineMark::Kind::headingOf(int(heading->group(1)->length)),
                        .indent = {},
                        .length = heading->span.length,
                        .isChecked = std::nullopt,
                        .symbol = QStringLiteral("#")};
    }
    if (const auto item = listItemPattern().firstGroupMatch(line); item && item->span.location == 0) {
        // Dereferences the group, so it may be called just for groups that took part: 1 in each
        // match, 2 for bullets, 3 and 4 for numbers.
        const auto text = [&](size_t group) { return line.mid(item->group(group)->location, item->group(group)->length); };
        LineMark mark;
        if (const auto box = item->group(5))
            mark.isChecked = line[box->location] != u' ';
        mark.indent = text(1).toString();
        if (!item->group(2)) {
            mark.kind = LineMark::Kind::numberedOf(writtenNumber(text(3)));
            mark.symbol = text(4).toString();
        } else {
            mark.kind = {LineMark::Kind::bullet, 0};
            mark.symbol = text(2).toString();
        }
        // The length covers indent, marker, box and the blanks after them: 8 for "  - [x] milk",
        // so the content starts at "milk".
        mark.length = item->span.length;
        return mark;
    }
    if (const auto quote = quotePattern().firstGroupMatch(line); quote && quote->span.location == 0) {
        return LineMark{.kind = {LineMark::Kind::quote, 0},
                        .indent = line.mid(0, quote->group(1)->length).toString(),
                        .length = quote->span.length,
                        .isChecked = std::nullopt,
                        .symbol = QStringLiteral(">")};
    }
    return std::nullopt;
}

void lineSpans(Range line, QStringView text, std::vector<Span>& into)
{
    // The mark's lengths count from the start of the line; the spans need positions in the whole
    // text, hence the shift by line.location below.
    const QStringView lineText = text.mid(line.location, line.length);
    const std::optional<LineMark> mark = lineMark(lineText);
    if (!mark)
        return;
    const qsizetype start = line.location;
    const qsizetype markerStart = start + mark->indent.size();
    const qsizetype contentStart = start + mark->length;
    const qsizetype rest = line.length - mark->length;
    using Style = Span::Style;
    // The "[" of a task box: the first one between the marker and the content.
    const auto boxAt = [&] {
        // The search stops at the content, so a bracket in the item's own text is not taken for
        // the box.
        const qsizetype found = text.mid(markerStart, contentStart - markerStart).indexOf(u'[');
        return markerStart + std::max<qsizetype>(found, 0);
    };
    switch (mark->kind.kind) {
    case LineMark::Kind::heading: {
        // The three spans overlap on purpose. For "## Hi" at 10: the line {10, 5}, the content
        // {13, 2} and the mark {10, 3}.
        const int level = int(mark->kind.value);
        into.push_back({line, Style::headingLineOf(level)});
        into.push_back({{contentStart, rest}, Style::headingOf(level)});
        into.push_back({{start, mark->length}, {Style::mark}});
        return;
    }
    case LineMark::Kind::numbered:
        if (mark->isChecked) {
            if (*mark->isChecked)
                into.push_back({{contentStart, rest}, {Style::done}});
            // Covers the whole prefix, box included, so the box spans must come after it. "1. [x]
            // a" gives done {7, 1}, number {0, 7}, box {3, 1} and mark {4, 2}.
            into.push_back({{start, mark->length}, {Style::number}});
            const qsizetype box = boxAt();
            into.push_back({{box, 1}, Style::boxOf(*mark->isChecked)});
            into.push_back({{box + 1, 2}, {Style::mark}});
        } else {
            into.push_back({{start, mark->length}, {Style::number}});
        }
        return;
    case LineMark::Kind::bullet:
        if (mark->isChecked) {
            if (*mark->isChecked)
                into.push_back({{contentStart, rest}, {Style::done}});
            const qsizetype box = boxAt();
            // Unlike in a numbered item, the indent is left out: "- [ ] milk" gives mark {0, 2},
            // box {2, 1} and mark {3, 2}.
            into.push_back({{markerStart, box - markerStart}, {Style::mark}});
            into.push_back({{box, 1}, Style::boxOf(*mark->isChecked)});
            into.push_back({{box + 1, 2}, {Style::mark}});
        } else {
            into.push_back({{markerStart, 1}, {Style::bullet}});
        }
        return;
    case LineMark::Kind::quote:
        into.push_back({{contentStart, rest}, {Style::quote}});
        into.push_back({{markerStart, 1}, {Style::quoteMark}});
        return;
    }
}

// Spans may overlap and are not sorted by position: the line spans come first, then code, links,
// bold, strikethrough and italic.
std::vector<Span> spans(QStringView text)
{
    std::vector<Span> result;
    using Style = Span::Style;
    for (qsizetype at = 0; at < text.size();) {
        const LineBounds line = lineBounds(text, at);
        lineSpans({line.start, line.contentEnd - line.start}, text, result);
        // Moves past the terminator, a CR LF as a whole, so each round advances by at least one
        // unit and the loop ends.
        at = line.end;
    }
    const std::vector<Range> codeRuns = codeRunPattern().allMatches(text);
    for (const Range run : codeRuns) {
        result.push_back({{run.location, 1}, {Style::mark}});
        result.push_back({{run.location + 1, run.length - 2}, {Style::code}});
        result.push_back({{run.end() - 1, 1}, {Style::mark}});
    }
    // A mere overlap is enough to drop a match, so marks inside code stay literal, and so does a
    // pair of bold marks with a code run between them.
    const auto shieldedByCode = [&](Range match) {
        return std::any_of(codeRuns.begin(), codeRuns.end(), [&](Range run) { return overlaps(run, match); });
    };
    for (const auto& link : linkPattern().allGroupMatches(text)) {
        if (shieldedByCode(link.span))
            continue;
        // Group 1 takes part in each link match, so it can be dereferenced. "[ab](x)" at 0 gives
        // mark {0, 1}, link {1, 2} and mark {3, 4}, the last one being "](x)".
        const Range label = *link.group(1);
        result.push_back({{link.span.location, 1}, {Style::mark}});
        result.push_back({label, {Style::link}});
        result.push_back({{label.end(), link.span.end() - label.end()}, {Style::mark}});
    }
    // The width is the length of the marker on one side: "~~ab~~" with width 2 gives {0, 2}, {2,
    // 2} and {4, 2}.
    const auto wrapped = [&](const Regex& pattern, qsizetype width, Style::Case style) {
        for (const Range match : pattern.allMatches(text)) {
            if (shieldedByCode(match))
                continue;
            result.push_back({{match.location, width}, {Style::mark}});
            result.push_back({{match.location + width, match.length - 2 * width}, {style}});
            result.push_back({{match.end() - width, width}, {Style::mark}});
        }
    };
    wrapped(boldPattern(), 2, Style::bold);
    wrapped(strikethroughPattern(), 2, Style::strikethrough);
    wrapped(starItalicPattern(), 1, Style::italic);
    wrapped(underscoreItalicPattern(), 1, Style::italic);
    return result;
}

// Returns the marks' text in reading order, not positions: "- **a** [b](c)" gives "-", "**", "**"
// and "](c)". The prefix is cut off before the inline search, or a "*" bullet would be listed
// twice.
QStringList markerRanges(QStringView text)
{
    QStringList marks;
    if (text.isEmpty())
        return marks;
    for (QStringView line : text.split(u'\n')) {
        if (const auto mark = lineMark(line)) {
            marks.append(line.first(mark->length).trimmed().toString());
            // Trim spaces and tabs only: the prefix holds nothing else.
            line = line.mid(mark->length);
        }
        for (const Range match : syntaxMarksPattern().allMatches(line))
            marks.append(line.mid(match.location, match.length).toString());
    }
    return marks;
}

namespace {

// Whether no mark can start in the line (no line mark, no inline mark): most lines of a draft,
// which then read as they stand without a pass of every pattern.
bool markFree(QStringView line)
{
    // False merely costs the full pass, but true must be certain, or marks would stay in the plain
    // text. A new pattern that starts with another character needs that character added here.
    const QStringView content = icu_text::trimmedHorizontally(line);
    if (content.isEmpty())
        return true;
    const QChar first = content.front();
    // These count just at the start of the content, where they can open a line mark. isDigit
    // accepts digits of other scripts, as the list pattern does.
    if (first == u'#' || first == u'-' || first == u'+' || first == u'>' || first.isDigit())
        return false;
    return std::none_of(content.begin(), content.end(),
                        [](QChar c) { return c == u'[' || c == u'*' || c == u'_' || c == u'~' || c == u'`'; });
}

}  // namespace

QString plainText(QStringView line)
{
    if (markFree(line))
        return icu_text::trimmedHorizontally(line).toString();
    QString text = line.toString();
    if (const auto mark = lineMark(line))
        text = text.mid(mark->length);
    // The match positions refer to the text before the replacement. Reading `text` in the callback
    // works because it is assigned after replacingMatches has returned.
    const auto byGroup = [&](const Regex& pattern, size_t group) {
        text = pattern.replacingMatches(text, [&](const Regex::Match& match) {
            const auto span = match.group(group).value_or(Range{});
            return text.mid(span.location, span.length);
        });
    };
    // Each pass works on the result of the one before, which unwraps nested marks: "**_a_**"
    // becomes "_a_" and then "a".
    byGroup(linkPattern(), 1);
    byGroup(boldPattern(), 2);
    byGroup(strikethroughPattern(), 1);
    byGroup(starItalicPattern(), 1);
    byGroup(underscoreItalicPattern(), 1);
    byGroup(codeTextPattern(), 1);
    return icu_text::trimmedHorizontally(text).toString();
}

// Gives the heading level; lists and quotes yield nothing, like plain lines. A location outside
// the text is refused here, since lineBounds would clamp it to a real line.
std::optional<int> lineMarkAtCaret(QStringView text, qsizetype location)
{
    if (location < 0 || location > text.size())
        return std::nullopt;
    const LineBounds line = lineBounds(text, location);
    const auto mark = lineMark(text.mid(line.start, line.contentEnd - line.start));
    if (mark && mark->kind.kind == LineMark::Kind::heading)
        return int(mark->kind.value);
    return std::nullopt;
}

// Editing commands.

Range selectedLineRange(QStringView text, Range selection)
{
    // Covers whole lines without the last terminator. A selection that ends just after a LF does
    // not take in the next line: {0, 3} in "ab\ncd" gives {0, 2}. A caret there does belong to the
    // next line.
    const qsizetype start = lineBounds(text, selection.location).start;
    qsizetype end = selection.end();
    if (selection.length > 0 && end <= text.size() && end > 0 && text[end - 1] == u'\n')
        --end;
    end = std::max(end, selection.location);
    const qsizetype contentEnd = lineBounds(text, end).contentEnd;
    return {start, contentEnd - start};
}

// At most one run per line, without its prefix and outer blanks, because the bold and italic
// patterns refuse marks next to white space. Selecting all of "- milk\n- eggs" gives {2, 4} and
// {9, 4}.
std::vector<Range> contentRuns(QStringView text, Range selection)
{
    std::vector<Range> runs;
    const auto stops = [&](qsizetype at) {
        const QChar c = text[at];
        return c.isSurrogate() || !(isBlank(c) || icu_text::isLineTerminator(c.unicode()));
    };
    for (qsizetype at = lineBounds(text, selection.location).start; at <= selection.end();) {
        const LineBounds line = lineBounds(text, at);
        const auto mark = lineMark(text.mid(line.start, line.contentEnd - line.start));
        qsizetype start = std::max(selection.location, line.start + (mark ? mark->length : 0));
        qsizetype end = std::min(line.contentEnd, selection.end());
        while (start < end && !stops(start))
            ++start;
        while (end > start && !stops(end - 1))
            --end;
        // Skips runs of mere punctuation, such as a "---" line.
        if (start < end && isAlphanumeric(text.mid(start, end - start)))
            runs.push_back({start, end - start});
        // lineBounds at the end of the text would return the last line again, so without this stop
        // the loop might not end.
        if (line.end >= text.size() || line.end == line.start)
            break;
        at = line.end;
    }
    return runs;
}

Edit toggleInline(QStringView marker, QStringView text, Range selection)
{
    const qsizetype c = marker.size();
    std::vector<Range> runs;
    // A caret acts as an empty run: it gets a marker pair with the caret in between, and a caret
    // already between such a pair removes it.
    if (selection.length == 0) {
        runs.push_back({selection.location, 0});
    } else {
        runs = contentRuns(text, selection);
        if (runs.empty())
            return {selection, text.mid(selection.location, selection.length).toString(), selection};
    }
    enum class Wrap { none, inner, outer };
    // The markers may lie inside the run, when they were selected too, or just around it. The
    // length check keeps a short run such as "***" from using the same star for both ends.
    const auto wrapOf = [&](Range run) {
        if (run.length >= 2 * c && text.mid(run.location, c) == marker && text.mid(run.end() - c, c) == marker)
            return Wrap::inner;
        if (run.location >= c && run.end() + c <= text.size() && text.mid(run.location - c, c) == marker
            && text.mid(run.end(), c) == marker)
            return Wrap::outer;
        return Wrap::none;
    };
    // Markers are removed just when each run has them; otherwise all runs get wrapped.
    const bool remove = std::all_of(runs.begin(), runs.end(), [&](Range run) { return wrapOf(run) != Wrap::none; });
    struct Piece {
        Range range;
        QString text;
    };
    std::vector<Piece> pieces;
    for (const Range run : runs) {
        const QStringView runText = text.mid(run.location, run.length);
        if (!remove)
            pieces.push_back({run, marker.toString() + runText.toString() + marker.toString()});
        else if (wrapOf(run) == Wrap::inner)
            pieces.push_back({run, runText.mid(c, run.length - 2 * c).toString()});
        else
            pieces.push_back({{run.location - c, run.length + 2 * c}, runText.toString()});
    }
    // Joins the pieces with the untouched text between them, so that one edit does it all. Bold on
    // both items of "- a\n- b" replaces {2, 5} by "**a**\n- **b**".
    QString replacement = pieces.front().text;
    for (size_t i = 1; i < pieces.size(); ++i) {
        const qsizetype gapStart = pieces[i - 1].range.end();
        replacement += text.mid(gapStart, pieces[i].range.location - gapStart);
        replacement += pieces[i].text;
    }
    const qsizetype start = pieces.front().range.location;
    const Range range{start, pieces.back().range.end() - start};
    // With one run wrapped, the selection stays on its text without the markers, so the next
    // toggle finds them around it and takes them off. "milk" at 0 becomes "**milk**" with {2, 4}
    // selected.
    const qsizetype k = (runs.size() == 1 && !remove) ? c : 0;
    return {range, replacement, {start + k, replacement.size() - 2 * k}};
}

namespace {

bool hasPrefixOf(Command command, const std::optional<LineMark>& mark)
{
    if (!mark)
        return false;
    // A heading of another level, or a list item with a box under a plain list command, does not
    // count as having the prefix; the command then converts the line instead of clearing it.
    switch (command.kind) {
    case Command::heading: return mark->kind == LineMark::Kind::headingOf(command.level);
    case Command::bulletList: return mark->kind.kind == LineMark::Kind::bullet && !mark->isChecked;
    case Command::numberedList: return mark->kind.kind == LineMark::Kind::numbered && !mark->isChecked;
    case Command::checklist:
        return mark->kind.kind != LineMark::Kind::heading && mark->kind.kind != LineMark::Kind::quote
            && mark->isChecked.has_value();
    case Command::quote: return mark->kind.kind == LineMark::Kind::quote;
    default: return false;
    }
}

// The edit that replaces the line range by the rewritten lines; a lone line under a caret keeps
// the caret at its place in the line.
Edit lineRangeEdit(Range lineRange, const QStringList& before, const QStringList& after, Range selection)
{
    const QString replacement = after.join(u'\n');
    if (before.size() == 1 && selection.length == 0) {
        // Shifts the caret by the change in length, then holds it within the line: bullets on
        // "milk" with the caret at 2 put it at 4, while removing "- " with the caret at 1 stops at
        // the line's start.
        const qsizetype moved = selection.location + (after.front().size() - before.front().size());
        const qsizetype caret = std::clamp(moved, lineRange.location, lineRange.location + after.front().size());
        return {lineRange, replacement, {caret, 0}};
    }
    return {lineRange, replacement, {lineRange.location, replacement.size()}};
}

}  // namespace

Edit toggleLinePrefix(Command command, QStringView text, Range selection)
{
    const Range lineRange = selectedLineRange(text, selection);
    const QStringList lines = text.mid(lineRange.location, lineRange.length).toString().split(u'\n');
    bool anyLine = false;
    bool allHavePrefix = true;
    for (const QString& line : lines) {
        if (isBlankLine(line))
            continue;
        anyLine = true;
        allHavePrefix = allHavePrefix && hasPrefixOf(command, lineMark(line));
    }
    // Blank lines have no say and are copied unchanged. When all lines are blank there is nothing
    // to remove.
    const bool remove = anyLine && allHavePrefix;
    QStringList rewritten;
    int number = 0;
    for (const QString& line : lines) {
        if (isBlankLine(line)) {
            rewritten.append(line);
            continue;
        }
        const auto mark = lineMark(line);
        // A quote goes in front of an existing prefix, so "- a" becomes "> - a"; the other
        // commands replace the prefix. On removal each line that is not blank has a mark, which
        // makes the dereference valid.
        if (command.kind == Command::quote) {
            rewritten.append(remove ? line.mid(mark->length) : QStringLiteral("> ") + line);
            continue;
        }
        const QString indentText = mark ? mark->indent : QString();
        const QString rest = mark ? line.mid(mark->length) : line;
        if (remove) {
            rewritten.append(indentText + rest);
            continue;
        }
        switch (command.kind) {
        // Drops the indent, as the heading pattern accepts "#" at the line start alone.
        case Command::heading: rewritten.append(repeated(u'#', command.level) + u' ' + rest); break;
        case Command::bulletList: rewritten.append(indentText + QStringLiteral("- ") + rest); break;
        // Counts from 1 over the lines that are not blank, whatever numbers they had.
        case Command::numberedList: rewritten.append(indentText + QString::number(++number) + QStringLiteral(". ") + rest); break;
        default: rewritten.append(indentText + QStringLiteral("- [ ] ") + rest); break;
        }
    }
    return lineRangeEdit(lineRange, lines, rewritten, selection);
}

// Gives no edit for a selection, a line without a mark, a heading, or a caret inside the prefix,
// where a break would split the mark.
std::optional<Edit> continueLine(QStringView text, Range selection)
{
    if (selection.length != 0)
        return std::nullopt;
    const LineBounds line = lineBounds(text, selection.location);
    const QStringView lineText = text.mid(line.start, line.contentEnd - line.start);
    const auto mark = lineMark(lineText);
    if (!mark || selection.location < line.start + mark->length || mark->kind.kind == LineMark::Kind::heading)
        return std::nullopt;
    QString prefix;
    switch (mark->kind.kind) {
    case LineMark::Kind::numbered: prefix = mark->indent + QString::number(mark->kind.value + 1) + mark->symbol + u' '; break;
    case LineMark::Kind::bullet: prefix = mark->indent + mark->symbol + u' '; break;
    default: prefix = mark->indent + QStringLiteral("> "); break;
    }
    // An item without content loses its whole line text, indent included, and the caret goes to
    // the line's start: this ends the list.
    if (isBlankLine(lineText.mid(mark->length)))
        return Edit{{line.start, lineText.size()}, QString(), {line.start, 0}};
    // The new box starts unticked even after a ticked one: at the end of "3) [x] a" this inserts a
    // line break and "4) [ ] ". Text after the caret moves into the new item.
    const QString insertion = u'\n' + prefix + (mark->isChecked ? QStringLiteral("[ ] ") : QString());
    return Edit{{selection.location, 0}, insertion, {selection.location + insertion.size(), 0}};
}

std::optional<Edit> indent(QStringView text, Range selection, bool outdent)
{
    const Range lineRange = selectedLineRange(text, selection);
    const QStringList lines = text.mid(lineRange.location, lineRange.length).toString().split(u'\n');
    const auto isListItem = [](const QString& line) {
        const auto mark = lineMark(line);
        return mark && (mark->kind.kind == LineMark::Kind::bullet || mark->kind.kind == LineMark::Kind::numbered);
    };
    // Without a list item in the selected lines there is no edit. In a mixed selection the other
    // lines stay as they are.
    if (std::none_of(lines.begin(), lines.end(), isListItem))
        return std::nullopt;
    QStringList rewritten;
    for (const QString& line : lines) {
        if (!isListItem(line)) {
            rewritten.append(line);
        } else if (!outdent) {
            rewritten.append(u'\t' + line);
        } else if (line.startsWith(u'\t')) {
            rewritten.append(line.mid(1));
        } else {
            // Takes off up to four spaces, so six leave two. An item without indent stays
            // unchanged, though an edit is still returned.
            qsizetype spaces = 0;
            while (spaces < 4 && spaces < line.size() && line[spaces] == u' ')
                ++spaces;
            rewritten.append(line.mid(spaces));
        }
    }
    return lineRangeEdit(lineRange, lines, rewritten, selection);
}

Edit edit(Command command, QStringView text, Range selection)
{
    switch (command.kind) {
    case Command::bold: return toggleInline(u"**", text, selection);
    case Command::italic: return toggleInline(u"_", text, selection);
    case Command::strikethrough: return toggleInline(u"~~", text, selection);
    case Command::code: return toggleInline(u"`", text, selection);
    case Command::link: {
        const QStringView selected = text.mid(selection.location, selection.length);
        const QString replacement = u'[' + selected.toString() + QStringLiteral("](https://)");
        return {selection, replacement, {selection.location + selected.size() + 3, 8}};
    }
    default: return toggleLinePrefix(command, text, selection);
    }
}

}  // namespace Markdown
