#include "review/review_view_texts.h"

#include "ui/typography.h"

#include <QCoreApplication>

namespace {

QString popupText(const char* text)
{
    return QCoreApplication::translate("ReviewViews", text);
}

struct ToneLabelWords {
    const char* title;
    const char* emoji;
    const char* wayOut;
    bool harsh;
};

const ToneLabelWords& toneLabelWords(ToneLabel label)
{
    static const ToneLabelWords table[] = {
        {"Friendly", "\U0001F60A", "Make it more formal", false},
        {"Appreciative", "\U0001F64F", "Make it more formal", false},
        {"Confident", "\U0001F4AA", "Make it softer", false},
        {"Direct", "\U0001F3AF", "Make it softer", false},
        {"Formal", "\U0001F454", "Make it more casual", false},
        {"Casual", "\U0001F60E", "Make it more formal", false},
        {"Unsure", "\U0001F914", "Make it surer", false},
        {"Apologetic", "\U0001F647", "Fewer apologies", false},
        {"Impatient", "\U0001F624", "Make it warmer", true},
        {"Cold", "\U0001F9CA", "Make it warmer", true},
        {"Accusatory", "\U0001F449", "Make it warmer", true},
        {"Disappointed", "\U0001F61E", "Make it more positive", false},
    };
    return table[int(label)];
}

}  // namespace

QString suggestionCountLabel(qint64 count, bool proposals)
{
    const char* key = proposals ? "^[%1 proposal](inflect: true)" : "^[%1 suggestion](inflect: true)";
    return inflectedText(popupText(key).arg(count));
}

QString suggestionsReadyAnnouncement(qint64 count, bool isProposal)
{
    const char* key = isProposal
                          ? "^[%1 proposal](inflect: true) to replace the whole selection, item 1 of %1. Suggestions ready"
                          : "^[%1 sentence suggestion](inflect: true), item 1 of %1. Suggestions ready";
    return inflectedText(popupText(key).arg(count));
}

std::optional<QString> suggestionsLeftAnnouncement(qint64 before, qint64 after, bool isProposal)
{
    if (before == after || after < 1 || before < 1)
        return std::nullopt;
    if (after < before) {
        const char* key = isProposal ? "^[%1 proposal](inflect: true) left" : "^[%1 sentence suggestion](inflect: true) left";
        return inflectedText(popupText(key).arg(after));
    }
    const char* key = isProposal ? "^[%1 more proposal](inflect: true), %2 in total"
                                 : "^[%1 more sentence suggestion](inflect: true), %2 in total";
    return inflectedText(popupText(key).arg(after - before).arg(after));
}

QString ReviewCardProblem::message() const
{
    if (kind == Kind::stale)
        return popupText("This line changed \u2014 the fix no longer fits.");
    if (kind == Kind::notCopied)
        return popupText("Couldn\u2019t copy to the clipboard.");
    return appName ? popupText("Couldn\u2019t write to %1.").arg(*appName) : popupText("Couldn\u2019t write to the app.");
}

QString SignInCardTexts::spoken() const
{
    return title.endsWith(QLatin1Char('.')) ? title + QLatin1Char(' ') + detail : title + QStringLiteral(". ") + detail;
}

QString updateCardAnnouncement()
{
    return popupText("%1. %2").arg(CheckSources::updateTitle(), CheckSources::updateDetail());
}

SignInCardTexts signInCardTexts(bool ended, bool ownKey)
{
    SignInCardTexts texts;
    texts.primary = ended ? popupText("Sign In Again") : popupText("Sign In \u2014 It\u2019s Free");
    if (ownKey) {
        texts.title = ended ? CheckSources::ownKeySignInEndedTitle() : CheckSources::ownKeySignInTitle();
        texts.detail = CheckSources::ownKeySignInDetail();
        texts.showsFeatures = false;
    } else {
        texts.title = popupText("Your AI writing companion");
        texts.detail = CheckSources::signInCardText(ended);
    }
    return texts;
}

namespace ToneLine {

QString labelTitle(ToneLabel label)
{
    return popupText(toneLabelWords(label).title);
}

QString emoji(ToneLabel label)
{
    return QString::fromUtf8(toneLabelWords(label).emoji);
}

QString wayOutTitle(ToneLabel label)
{
    return popupText(toneLabelWords(label).wayOut);
}

bool isHarsh(ToneLabel label)
{
    return toneLabelWords(label).harsh;
}

bool isFlagged(const ToneReading& tone, ToneLabel label)
{
    if (tone.fits)
        return false;
    if (tone.because.empty())
        return !tone.labels.empty() && tone.labels.back() == label;
    return std::any_of(tone.because.begin(), tone.because.end(), [label](const auto& reason) { return reason.label == label; });
}

std::optional<ToneLabel> wayOutLabel(const ToneReading& tone)
{
    for (const ToneLabel label : tone.labels)
        if (isFlagged(tone, label))
            return label;
    return std::nullopt;
}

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
    switch (code) {
    case Action::retry:
        return {{popupText("Try again"), false}};
    case Action::signIn:
        return {{popupText("Sign In\u2026"), true}};
    case Action::creditsUsed:
        if (isPaid)
            return {};
        return {{popupText("Upgrade to Velto \u2197"), true}};
    case Action::openInWrite:
        if (!canOpenInWrite)
            return {};
        return {{popupText("Open in Write"), true}};
    case Action::chooseService:
    case Action::notCheckable:
    case Action::update:
        return {};
    }
    return {};
}

QString sourceBarTail(const CheckSources::Cloud& cloud, std::optional<qint64> count)
{
    const QString counted = count ? QStringLiteral("\u00B7 %1").arg(*count) : QString();
    if (cloud.isHosted)
        return counted;
    QString tail = popupText("%1, %2").arg(cloud.provider, cloud.credential);
    if (count)
        tail += QLatin1Char(' ') + counted;
    return tail;
}
