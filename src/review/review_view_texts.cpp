/*
 * Turns the state of a review into words: counts, tone readings, failure codes and sign-in state
 * go in, and translated strings or short button lists come out. The texts worded here are
 * translated in the one context ReviewViews, and the counted ones go through inflectedText after
 * their numbers are filled in. The tone functions share one table indexed by label. wayOutReason
 * builds on wayOutLabel, which builds on isFlagged, so the rule for flagging a label lives in one
 * place.
 */
#include "review/review_view_texts.h"

#include "ui/typography.h"

#include <QCoreApplication>

namespace {

// Gives tr() the context ReviewViews. The QT_TRANSLATE_NOOP entries of the table must name the
// same context, or their translations would not be found.
struct ReviewViewTexts {
    Q_DECLARE_TR_FUNCTIONS(ReviewViews)
};

// title and wayOut hold source text that is translated at each use, so the static table does not
// fix the language at the first call. emoji is not translated and is read as UTF-8.
struct ToneLabelWords {
    const char* title;
    const char* emoji;
    const char* wayOut;
    bool harsh;
};

// The label's integer value is the row number: 0 gives Friendly, 8 gives Impatient. The rows must
// therefore keep the order of ToneLabel's values, and a new label needs its row at the matching
// place, since the index is not range-checked.
const ToneLabelWords& toneLabelWords(ToneLabel label)
{
    static const ToneLabelWords table[] = {
        {QT_TRANSLATE_NOOP("ReviewViews", "Friendly"), "\U0001F60A", QT_TRANSLATE_NOOP("ReviewViews", "Make it more formal"), false},
        {QT_TRANSLATE_NOOP("ReviewViews", "Appreciative"), "\U0001F64F", QT_TRANSLATE_NOOP("ReviewViews", "Make it more formal"), false},
        {QT_TRANSLATE_NOOP("ReviewViews", "Confident"), "\U0001F4AA", QT_TRANSLATE_NOOP("ReviewViews", "Make it softer"), false},
        {QT_TRANSLATE_NOOP("ReviewViews", "Direct"), "\U0001F3AF", QT_TRANSLATE_NOOP("ReviewViews", "Make it softer"), false},
        {QT_TRANSLATE_NOOP("ReviewViews", "Formal"), "\U0001F454", QT_TRANSLATE_NOOP("ReviewViews", "Make it more casual"), false},
        {QT_TRANSLATE_NOOP("ReviewViews", "Casual"), "\U0001F60E", QT_TRANSLATE_NOOP("ReviewViews", "Make it more formal"), false},
        {QT_TRANSLATE_NOOP("ReviewViews", "Unsure"), "\U0001F914", QT_TRANSLATE_NOOP("ReviewViews", "Make it surer"), false},
        {QT_TRANSLATE_NOOP("ReviewViews", "Apologetic"), "\U0001F647", QT_TRANSLATE_NOOP("ReviewViews", "Fewer apologies"), false},
        {QT_TRANSLATE_NOOP("ReviewViews", "Impatient"), "\U0001F624", QT_TRANSLATE_NOOP("ReviewViews", "Make it warmer"), true},
        {QT_TRANSLATE_NOOP("ReviewViews", "Cold"), "\U0001F9CA", QT_TRANSLATE_NOOP("ReviewViews", "Make it warmer"), true},
        {QT_TRANSLATE_NOOP("ReviewViews", "Accusatory"), "\U0001F449", QT_TRANSLATE_NOOP("ReviewViews", "Make it warmer"), true},
        {QT_TRANSLATE_NOOP("ReviewViews", "Disappointed"), "\U0001F61E", QT_TRANSLATE_NOOP("ReviewViews", "Make it more positive"), false},
    };
    return table[int(label)];
}

}  // namespace

QString suggestionCountLabel(qint64 count, bool proposals)
{
    // n only chooses the plural form of the translation. The number shown comes from the full
    // 64-bit count, so narrowing to int cannot change the digits.
    const int n = int(count);
    return inflectedText((proposals ? ReviewViewTexts::tr("^[%L1 proposal](inflect: true)", nullptr, n)
                                    : ReviewViewTexts::tr("^[%L1 suggestion](inflect: true)", nullptr, n))
                             .arg(count));
}

QString suggestionsReadyAnnouncement(qint64 count, bool isProposal)
{
    const int n = int(count);
    // One arg() fills both places marked %L1, so a count of 3 gives the counted noun and "item 1
    // of 3" from the same value.
    return inflectedText(
        (isProposal ? ReviewViewTexts::tr("^[%L1 proposal](inflect: true) to replace the whole selection, item 1 of %L1. "
                                          "Suggestions ready",
                                          nullptr, n)
                    : ReviewViewTexts::tr("^[%L1 sentence suggestion](inflect: true), item 1 of %L1. Suggestions ready", nullptr, n))
            .arg(count));
}

std::optional<QString> suggestionsLeftAnnouncement(qint64 before, qint64 after, bool isProposal)
{
    if (before == after || after < 1 || before < 1)
        return std::nullopt;
    // A drop tells what is left: from 5 to 3 the number spoken is 3, and the plural follows it.
    if (after < before) {
        const int n = int(after);
        return inflectedText((isProposal ? ReviewViewTexts::tr("^[%L1 proposal](inflect: true) left", nullptr, n)
                                         : ReviewViewTexts::tr("^[%L1 sentence suggestion](inflect: true) left", nullptr, n))
                                 .arg(after));
    }
    // A rise tells the difference first, then the total: from 2 to 5 gives 3 more, 5 in total. The
    // plural follows the difference, as that is the number beside the noun, and the arg() calls
    // must stay in this order to match %L1 and %L2.
    const int n = int(after - before);
    return inflectedText((isProposal ? ReviewViewTexts::tr("^[%L1 more proposal](inflect: true), %L2 in total", nullptr, n)
                                     : ReviewViewTexts::tr("^[%L1 more sentence suggestion](inflect: true), %L2 in total", nullptr, n))
                             .arg(after - before)
                             .arg(after));
}

QString ReviewCardProblem::message() const
{
    if (kind == Kind::stale)
        return ReviewViewTexts::tr("This line changed \u2014 the fix no longer fits.");
    if (kind == Kind::notCopied)
        return ReviewViewTexts::tr("Couldn\u2019t copy to the clipboard.");
    // Reached for writeRefused. Without an app name the sentence speaks of "the app" instead of
    // leaving a gap.
    return appName ? ReviewViewTexts::tr("Couldn\u2019t write to %1.").arg(*appName) : ReviewViewTexts::tr("Couldn\u2019t write to the app.");
}

QString SignInCardTexts::spoken() const
{
    // A title that already ends in a full stop gets just a space, so the stop is not spoken or
    // shown twice.
    return title.endsWith(QLatin1Char('.')) ? title + QLatin1Char(' ') + detail : title + QStringLiteral(". ") + detail;
}

QString updateCardAnnouncement()
{
    // The two-argument arg() fills both places in one pass, so a percent sign followed by a digit
    // in the title is not taken for a place to fill.
    return ReviewViewTexts::tr("%1. %2").arg(CheckSources::updateTitle(), CheckSources::updateDetail());
}

// The two flags give the four wordings. ended chooses between a first sign-in and a renewed one,
// and with an own key it changes the title but not the detail. showsFeatures is turned off for an
// own key and otherwise keeps its default of true.
SignInCardTexts signInCardTexts(bool ended, bool ownKey)
{
    SignInCardTexts texts;
    texts.primary = ended ? ReviewViewTexts::tr("Sign In Again") : ReviewViewTexts::tr("Sign In \u2014 It\u2019s Free");
    if (ownKey) {
        texts.title = ended ? CheckSources::ownKeySignInEndedTitle() : CheckSources::ownKeySignInTitle();
        texts.detail = CheckSources::ownKeySignInDetail();
        texts.showsFeatures = false;
    } else {
        texts.title = ReviewViewTexts::tr("Your AI writing companion");
        texts.detail = CheckSources::signInCardText(ended);
    }
    return texts;
}

namespace ToneLine {

QString labelTitle(ToneLabel label)
{
    // tr() is handed a pointer from the table, not a literal. That works because QT_TRANSLATE_NOOP
    // has already marked the string for extraction.
    return ReviewViewTexts::tr(toneLabelWords(label).title);
}

QString emoji(ToneLabel label)
{
    return QString::fromUtf8(toneLabelWords(label).emoji);
}

QString wayOutTitle(ToneLabel label)
{
    return ReviewViewTexts::tr(toneLabelWords(label).wayOut);
}

bool isHarsh(ToneLabel label)
{
    return toneLabelWords(label).harsh;
}

// A tone that fits flags nothing. Otherwise the reasons decide, and when there are none the last
// label alone is flagged: for Friendly then Cold without reasons, Cold is flagged and Friendly is
// not. An empty label list flags nothing in that case.
bool isFlagged(const ToneReading& tone, ToneLabel label)
{
    if (tone.fits)
        return false;
    if (tone.because.empty())
        return !tone.labels.empty() && tone.labels.back() == label;
    return std::any_of(tone.because.begin(), tone.because.end(), [label](const auto& reason) { return reason.label == label; });
}

// The order of tone.labels decides, not that of the reasons: with labels Direct, Cold, Impatient
// and reasons for Impatient and Cold, the result is Cold. A reason whose label is not among the
// labels has no effect here.
std::optional<ToneLabel> wayOutLabel(const ToneReading& tone)
{
    for (const ToneLabel label : tone.labels)
        if (isFlagged(tone, label))
            return label;
    return std::nullopt;
}

// Can be empty even when wayOutLabel finds a label, because a label flagged for being the last one
// has no reason to return. With several reasons for the label, the first is taken.
std::optional<ToneReading::Reason> wayOutReason(const ToneReading& tone)
{
    const auto label = wayOutLabel(tone);
    if (!label)
        return std::nullopt;
    for (const auto& reason : tone.because)
        if (reason.label == *label)
            return reason;
    return std::nullopt;
}

}  // namespace ToneLine

std::vector<ReviewStatusAction> failureActions(CheckSources::FailureAction code, bool canOpenInWrite, bool isPaid)
{
    using Action = CheckSources::FailureAction;
    // The switch has no default, so a compiler can warn when a new action code lacks a case. The
    // return after it covers values outside the enumeration.
    switch (code) {
    case Action::retry:
        return {{ReviewViewTexts::tr("Try again"), false}};
    case Action::signIn:
        return {{ReviewViewTexts::tr("Sign In\u2026"), true}};
    case Action::creditsUsed:
        // A paid user gets no button, as an upgrade would not apply.
        if (isPaid)
            return {};
        return {{ReviewViewTexts::tr("Upgrade to Velto \u2197"), true}};
    case Action::openInWrite:
        if (!canOpenInWrite)
            return {};
        return {{ReviewViewTexts::tr("Open in Write"), true}};
    case Action::chooseService:
    case Action::notCheckable:
    case Action::update:
        return {};
    }
    return {};
}

// With a count of 3, a hosted cloud gives "· 3" and another gives "provider, credential · 3".
// Without a count the hosted tail is empty and the other ends after the credential.
QString sourceBarTail(const CheckSources::Cloud& cloud, std::optional<qint64> count)
{
    const QString counted = count ? QStringLiteral("\u00B7 %1").arg(*count) : QString();
    if (cloud.isHosted)
        return counted;
    QString tail = ReviewViewTexts::tr("%1, %2").arg(cloud.provider, cloud.credential);
    if (count)
        tail += QLatin1Char(' ') + counted;
    return tail;
}
