#pragma once
// The words of the issues card, the mark card and the accepted line, and the key names their
// hints give (Super stands for Command, Alt for Option). Main thread; no state.

#include "inline/inline_issue.h"
#include "model/edit_run.h"

#include <QString>

#include <optional>
#include <vector>

namespace inline_issue_texts {

// Which key hints an issue row shows: the issues card's, the mark card's, or none (Write).
enum class Keys { card, mark, draft };

// "2 things in this message"
QString title(qsizetype count);
// "French · Mousepad" when the card names a language, else the app's name alone.
QString detail(const std::optional<QString>& language, const QString& appName);
// "Accept all 2"
QString acceptAllTitle(qsizetype count);
// "2 fixes accepted"
QString acceptedText(qsizetype count);
// "Undo accepting 2 fixes"
QString undoAcceptedLabel(qsizetype count);
// "Spelling: “teh” to “the”", spoken when a mark card opens.
QString summary(const InlineIssue& issue);
// "Spelling 1 of 5: replace teh with the"
QString rowLabel(const InlineIssue& issue, qsizetype index, qsizetype total);
QString staleText();
QString readFixLabel(qsizetype index);

// Key texts of the hints.
QString acceptKey(Keys keys);  // empty: no hint
QString skipKey(Keys keys);
QString underlineStepKeys(Keys keys);
QString acceptAllKey();  // Shift+Super+Return
QString turnOnAutoCheckKey();  // Alt+Super+Return

QString oldSentence(const InlineIssue& issue);
QString newSentence(const InlineIssue& issue);
std::optional<std::vector<EditRun>> sentenceRuns(const InlineIssue& issue);

}  // namespace inline_issue_texts
