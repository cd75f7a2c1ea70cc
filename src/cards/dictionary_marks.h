#pragma once
// The rule that lets an issue offer its word to the personal dictionary, and the texts of the two
// dictionary lines of the issues card (the add line under a spelling fix, the line that confirms
// an added word). Main thread; no state.

#include "inline/inline_issue.h"

#include <QString>

// A spelling fix whose original, canonically composed, is 1 to 50 UTF-16 units long and holds no
// white space (line breaks included) and no control character.
bool canAddToDictionary(const InlineIssue& issue);

namespace dictionary_marks {
// "Add “word” to your dictionary"
QString addLabel(const QString& word);
// "Added “word” to your dictionary"
QString addedLabel(const QString& word);
// "Undo adding word"
QString undoLabel(const QString& word);
// "Your dictionary holds 1,000 words. Remove one in Settings." (the limit, in the user's locale)
QString fullMessage();
}  // namespace dictionary_marks
