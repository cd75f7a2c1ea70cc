#pragma once
// One proposed fix inside another app's text, as underlines, the badge and the inline cards show
// it, and the paragraphs an editor's text is read, checked and remembered in. Offsets and lengths
// are UTF-16 units; text equality is canonical (NFC) equality. Plain values; main thread.

#include "model/inline_check.h"
#include "model/suggestion.h"
#include "model/suggestion_report.h"

#include <QString>
#include <QStringView>
#include <QUuid>

#include <optional>
#include <vector>

struct InlineIssue {
    QUuid id;
    SuggestionRange range;  // where `original` stands in the text the issue belongs to
    QString original;
    QString replacement;  // empty for a deletion
    SuggestionCategory category = SuggestionCategory::grammar;
    QString before;  // context shown in front of the fix
    QString after;  // context shown behind it
    std::optional<SuggestionReport::Answer> answer;  // set by the caller once built
    std::optional<qint64> item;
    std::optional<QString> language;
    bool spelling = false;  // corrects a misspelt word

    friend bool operator==(const InlineIssue&, const InlineIssue&) = default;

    // Where two versions of a text begin to differ, and how many units each holds from there
    // up to their common tail.
    struct ChangedSpan {
        qint64 location = 0;
        qint64 removed = 0;
        qint64 inserted = 0;
        friend bool operator==(const ChangedSpan&, const ChangedSpan&) = default;
    };

    // "Tone", "Spelling" or "Grammar", translated.
    QString categoryName() const;

    // The identifier of the index-th copy of an issue: the index, big-endian, XORed into the
    // base's last eight bytes (index 0 is the base). `index` is not negative.
    static QUuid derivedID(const QUuid& base, quint64 index);
    // None when the texts are equal unit for unit.
    static std::optional<ChangedSpan> changedSpan(QStringView oldText, QStringView newText);
    // The issues that still hold after an edit, moved to their new places, in input order: the
    // edit must not touch them, and each must still read its `original` on character boundaries.
    static std::vector<InlineIssue> remapped(const std::vector<InlineIssue>& issues, QStringView newText,
                                             const ChangedSpan& edit);
    // One issue for an edit of the paragraph text, with context from the whole paragraph; none
    // when the edit changes nothing or does not fit the text (inline_issue_splitter.cpp).
    static std::optional<InlineIssue> fromEdit(const InlineEdit& edit, QStringView text);
    // `before` and `after` read again from the paragraph the issue's range lies in, as after an
    // edit elsewhere in it (a fix accepted next to it): a card shows the words that stand there now.
    void readContext(QStringView paragraph);
    // Input order, without the issues that overlap one kept before them (touching is no overlap).
    static std::vector<InlineIssue> removingOverlaps(const std::vector<InlineIssue>& issues);
};

struct Paragraph {
    // From the paragraph's first unit over the whole segment up to the next separator, trailing
    // white space included.
    SuggestionRange range;
    QString text;  // the segment without its trailing white space; it starts at range.location

    friend bool operator==(const Paragraph&, const Paragraph&) = default;

    // The paragraphs of a text in order, split at line and paragraph separators (CR LF is one);
    // segments of only white space and U+FFFC give none.
    static std::vector<Paragraph> split(QStringView text);
};

// The paragraphs of one followed text, kept for the text last split: one change asks for the same
// text's paragraphs again and again, and a walk over the graphemes of a long text is slow. After
// an edit only the paragraphs around the changed span are split again; the answer is always the
// one Paragraph::split gives.
class ParagraphSplitter {
public:
    std::vector<Paragraph> paragraphs(QStringView text);
    // The paragraphs of `newText`, which is the text last split with `span` changed (otherwise the
    // whole text is split).
    std::vector<Paragraph> edited(QStringView oldText, QStringView newText, const InlineIssue::ChangedSpan& span);

private:
    void keep(QStringView text, std::vector<Paragraph> paragraphs);

    bool m_made = false;
    QString m_text;
    std::vector<Paragraph> m_paragraphs;
};

// Whether the text at `range` lies on character boundaries and reads `expected`.
bool textAtRangeReads(QStringView text, const SuggestionRange& range, QStringView expected);
