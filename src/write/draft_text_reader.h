#pragma once
// A draft's text where one owner keeps it whole (the editor's document, or a model's own string),
// read whole or by the stretch. Offsets are UTF-16 units; line breaks read as "\n". Readers that
// run on every key read a stretch, never the whole text of a long draft.

#include "common/icu_text.h"
#include "drafts/markdown.h"

#include <QString>

#include <algorithm>

class DraftTextReader {
public:
    virtual ~DraftTextReader() = default;
    virtual QString text() const = 0;
    virtual qsizetype textLength() const = 0;
    // `range` of the text, cut to the text's end.
    virtual QString textIn(Markdown::Range range) const = 0;
    // Where the line holding `position` starts.
    virtual qsizetype lineStartAt(qsizetype position) const = 0;

protected:
    DraftTextReader() = default;
    DraftTextReader(const DraftTextReader&) = default;
    DraftTextReader& operator=(const DraftTextReader&) = default;
};

// The same questions asked of a string.
namespace draft_text {

inline QString textIn(const QString& text, Markdown::Range range)
{
    const qsizetype start = std::clamp<qsizetype>(range.location, 0, text.size());
    return text.mid(start, std::clamp<qsizetype>(range.length, 0, text.size() - start));
}

inline qsizetype lineStartAt(const QString& text, qsizetype position)
{
    qsizetype start = std::clamp<qsizetype>(position, 0, text.size());
    while (start > 0 && !icu_text::isLineTerminator(text[start - 1].unicode()))
        --start;
    return start;
}

}  // namespace draft_text
