#pragma once
// The words and small decisions of the review popup's views: counted labels, the spoken
// announcements, a card's problem, the sign-in card's texts, the tone line's labels and way out,
// the failure actions of the status line and the source bar's tail. Main thread; no state.

#include "cloud/check_sources.h"
#include "model/tone_reading.h"

#include <QString>

#include <optional>
#include <vector>

// "1 suggestion", "3 proposals".
QString suggestionCountLabel(qint64 count, bool proposals);
// Spoken when a complete answer is ready.
QString suggestionsReadyAnnouncement(qint64 count, bool isProposal);
// Spoken when the number of suggestions changes; none when it did not, or either side is below 1.
std::optional<QString> suggestionsLeftAnnouncement(qint64 before, qint64 after, bool isProposal);

// What went wrong with one fix.
struct ReviewCardProblem {
    enum class Kind { writeRefused, stale, notCopied };
    Kind kind = Kind::stale;
    std::optional<QString> appName;  // writeRefused only
    QString message() const;
    friend bool operator==(const ReviewCardProblem&, const ReviewCardProblem&) = default;
};

// The sign-in card in its four wordings.
struct SignInCardTexts {
    QString title;
    QString detail;
    bool showsFeatures = true;
    QString primary;
    // Title and detail as one sentence pair, for announcements.
    QString spoken() const;
};
SignInCardTexts signInCardTexts(bool ended, bool ownKey);
// Spoken when the update card shows: its title and first paragraph.
QString updateCardAnnouncement();

namespace ToneLine {
QString labelTitle(ToneLabel label);
QString emoji(ToneLabel label);
QString wayOutTitle(ToneLabel label);
// Flagged labels take the red chip colours when they are one of these.
bool isHarsh(ToneLabel label);
bool isFlagged(const ToneReading& tone, ToneLabel label);
std::optional<ToneLabel> wayOutLabel(const ToneReading& tone);
std::optional<ToneReading::Reason> wayOutReason(const ToneReading& tone);
}  // namespace ToneLine

// One button of a failed check's status line.
struct ReviewStatusAction {
    QString title;
    bool isProminent = false;
    friend bool operator==(const ReviewStatusAction&, const ReviewStatusAction&) = default;
};
// At most one action for a failure's action code.
std::vector<ReviewStatusAction> failureActions(CheckSources::FailureAction code, bool canOpenInWrite, bool isPaid);

// The source bar's text after the model's name: the count for the hosted service, else the
// provider and the credential, then the count.
QString sourceBarTail(const CheckSources::Cloud& cloud, std::optional<qint64> count);
