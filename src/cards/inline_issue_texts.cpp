/*
 * Builds the display texts of the issue cards from counts, issues and a key set chosen by the
 * caller. Counted texts pass through the translator with the count, so that a language can pick
 * its plural form, and some then go through inflectedText, which works on the number already
 * filled in. Sentence helpers join an issue's context with its old or new text, and the diff runs
 * are made from those same two strings.
 */
#include "cards/inline_issue_texts.h"

#include "model/language_names.h"
#include "platform/hotkey_center.h"
#include "review/suggestion_diff.h"
#include "ui/key_names.h"
#include "ui/typography.h"

#include <QCoreApplication>

namespace inline_issue_texts {

namespace {

struct InlineIssueTexts {
    Q_DECLARE_TR_FUNCTIONS(InlineIssueCard)
};

}  // namespace

QString title(qsizetype count)
{
    // The count serves twice: as the plural number for the translator and as the text put in for
    // %L1. The number has to be in place before inflectedText runs, so 2 gives "2 things in this
    // message".
    return inflectedText(InlineIssueTexts::tr("^[%L1 thing](inflect: true) in this message", nullptr, int(count)).arg(count));
}

QString detail(const std::optional<QString>& language, const QString& appName)
{
    if (!language)
        return appName;
    return capitalizedLanguageName(*language) + u" · "_qs + appName;
}

QString acceptAllTitle(qsizetype count)
{
    return InlineIssueTexts::tr("Accept all %1", nullptr, int(count)).arg(count);
}

QString acceptedText(qsizetype count)
{
    return inflectedText(InlineIssueTexts::tr("^[%L1 fix](inflect: true) accepted", nullptr, int(count)).arg(count));
}

QString undoAcceptedLabel(qsizetype count)
{
    return InlineIssueTexts::tr("Undo accepting %1 fixes", nullptr, int(count)).arg(count);
}

QString summary(const InlineIssue& issue)
{
    return InlineIssueTexts::tr("%1: “%2” to “%3”").arg(issue.categoryName(), issue.original, issue.replacement);
}

QString rowLabel(const InlineIssue& issue, qsizetype index, qsizetype total)
{
    // Index 0 of 5 reads "1 of 5". The original and replacement go in with one call, so a "%5"
    // inside the original stays as text and isn't filled with the replacement.
    return InlineIssueTexts::tr("%1 %2 of %3: replace %4 with %5")
        .arg(issue.categoryName())
        .arg(index + 1)
        .arg(total)
        .arg(issue.original, issue.replacement);
}

QString staleText()
{
    return InlineIssueTexts::tr("This text changed — the fix no longer fits.");
}

QString readFixLabel(qsizetype index)
{
    return InlineIssueTexts::tr("Read fix %1 aloud").arg(index + 1);
}

QString acceptKey(Keys keys)
{
    switch (keys) {
    case Keys::card: return key_names::returnKey();
    case Keys::mark: return HotkeyCenter::displayText(Qt::META | Qt::Key_Return);
    case Keys::draft: return {};
    }
    return {};
}

QString skipKey(Keys keys)
{
    return keys == Keys::card ? key_names::deleteKey() : QString();
}

QString underlineStepKeys(Keys keys)
{
    if (keys != Keys::mark)
        return {};
    // "Alt+Super+Up" less its key: the two arrows follow.
    QString chord = HotkeyCenter::displayText(Qt::ALT | Qt::META | Qt::Key_Up);
    // In "Alt+Super+Up" the last plus is at index 9 of 12 characters, so 12 - 9 - 1 = 2 characters
    // go and "Alt+Super+" is left. Without a plus the index is -1 and the whole chord goes.
    chord.chop(chord.size() - chord.lastIndexOf(u'+') - 1);
    return chord + u"↑ ↓"_qs;
}

QString acceptAllKey()
{
    return HotkeyCenter::displayText(Qt::SHIFT | Qt::META | Qt::Key_Return);
}

QString turnOnAutoCheckKey()
{
    return HotkeyCenter::displayText(Qt::ALT | Qt::META | Qt::Key_Return);
}

QString oldSentence(const InlineIssue& issue)
{
    return issue.before + issue.original + issue.after;
}

QString newSentence(const InlineIssue& issue)
{
    return issue.before + issue.replacement + issue.after;
}

std::optional<std::vector<EditRun>> sentenceRuns(const InlineIssue& issue)
{
    return SuggestionDiff::suggestionDiffRuns(oldSentence(issue), newSentence(issue));
}

}  // namespace inline_issue_texts
