#pragma once
// What differs between the account's copy of a draft and the copy here, word by word: the texts
// cut into runs that alternate between white space and words (punctuation stays with its word),
// the shortest edit between the two run lists (Myers' greedy algorithm; canonically equal runs
// match), and each side's text with its changed words marked. Moves are not detected. Pure
// functions, main thread.

#include <QString>
#include <QStringView>

#include <set>
#include <vector>

namespace draft_conflict {

struct Run {
    QString text;
    bool whitespace = false;
    friend bool operator==(const Run&, const Run&) = default;
};

// Joined in order, the runs give back the text. A character (grapheme cluster) is white space
// when its first scalar is.
std::vector<Run> runs(QStringView text);

struct Changes {
    std::set<std::size_t> removed;  // indexes of old runs the new text lacks
    std::set<std::size_t> inserted;  // indexes of new runs the old text lacks
    friend bool operator==(const Changes&, const Changes&) = default;
};
Changes diff(const std::vector<Run>& older, const std::vector<Run>& newer);

// The runs as rich text for a text view: a changed run with a word in it is bold on `tint`;
// white space, changed or not, stays plain.
QString highlighted(const std::vector<Run>& runs, const std::set<std::size_t>& changed, const QString& tint);

}  // namespace draft_conflict
