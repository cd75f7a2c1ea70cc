#pragma once
// The draft dialect of Markdown: line prefixes, styling spans, syntax marks, plain text, and the
// editing commands that turn formatting, Return and Tab into one text edit. Pure functions over
// UTF-16 text; every position and length is in UTF-16 units.

#include "common/icu_text.h"

#include <QHashFunctions>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>
#include <vector>

namespace Markdown {

using Range = icu_text::Span;

struct LineMark {
    struct Kind {
        enum Case { heading, numbered, bullet, quote };
        Case kind = bullet;
        // The heading's level or the number written; 0 for the other cases.
        qint64 value = 0;

        static Kind headingOf(int level) { return {Case::heading, level}; }
        static Kind numberedOf(qint64 number) { return {Case::numbered, number}; }
        friend bool operator==(const Kind&, const Kind&) = default;
    };

    Kind kind;
    QString indent;
    qsizetype length = 0;
    std::optional<bool> isChecked;
    QString symbol;

    friend bool operator==(const LineMark&, const LineMark&) = default;
};

struct Span {
    struct Style {
        enum Case {
            mark,
            number,
            bullet,
            box,
            quoteMark,
            headingLine,
            heading,
            bold,
            italic,
            strikethrough,
            code,
            link,
            quote,
            done
        };
        Case kind = mark;
        // The heading level of `headingLine` and `heading`; 0 otherwise.
        int level = 0;
        // The box's state of `box`; false otherwise.
        bool ticked = false;

        static Style boxOf(bool ticked) { return {box, 0, ticked}; }
        static Style headingLineOf(int level) { return {headingLine, level, false}; }
        static Style headingOf(int level) { return {heading, level, false}; }
        friend bool operator==(const Style&, const Style&) = default;
    };

    Range range;
    Style style;

    friend bool operator==(const Span&, const Span&) = default;
};

inline size_t qHash(const Span::Style& style, size_t seed = 0)
{
    return qHashMulti(seed, int(style.kind), style.level, style.ticked);
}

std::optional<LineMark> lineMark(QStringView line);
std::vector<Span> spans(QStringView text);
// The block spans of the line at `line` of `text`, appended to `into`.
void lineSpans(Range line, QStringView text, std::vector<Span>& into);
QStringList markerRanges(QStringView text);
QString plainText(QStringView line);
std::optional<int> lineMarkAtCaret(QStringView text, qsizetype location);

struct Command {
    enum Case { heading, bold, italic, strikethrough, code, bulletList, numberedList, checklist, quote, link };
    Case kind = bold;
    int level = 0;  // `heading` only

    static Command headingLevel(int level) { return {heading, level}; }
    friend bool operator==(const Command&, const Command&) = default;
};

struct Edit {
    Range range;
    QString replacement;
    Range selection;

    friend bool operator==(const Edit&, const Edit&) = default;
};

Edit edit(Command command, QStringView text, Range selection);
Edit toggleInline(QStringView marker, QStringView text, Range selection);
Edit toggleLinePrefix(Command command, QStringView text, Range selection);
std::optional<Edit> continueLine(QStringView text, Range selection);
std::optional<Edit> indent(QStringView text, Range selection, bool outdent);
std::vector<Range> contentRuns(QStringView text, Range selection);
Range selectedLineRange(QStringView text, Range selection);

// The line that holds `location`: its start, the end of its content and the end after its
// terminator (LF, CR, CR LF, NEL, LS or PS).
struct LineBounds {
    qsizetype start = 0;
    qsizetype contentEnd = 0;
    qsizetype end = 0;
};
LineBounds lineBounds(QStringView text, qsizetype location);

}  // namespace Markdown
