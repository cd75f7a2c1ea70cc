#pragma once
// The finished answers of one review kept per writing profile, so that checking again with a
// profile already tried shows its answer at once, and the fixes of the profile left, which the
// next answer is compared with to tell when a profile changed none of them. Every field emits
// `changed()` when its value changes. Main thread only.

#include "cloud/check_sources.h"
#include "model/suggestion.h"
#include "model/suggestion_report.h"
#include "model/tone_reading.h"
#include "review/suggestions_display_state.h"

#include <QHash>
#include <QObject>
#include <QUuid>

#include <optional>
#include <vector>

class ProfileAnswers : public QObject {
    Q_OBJECT
public:
    // A finished answer kept for one writing profile.
    struct Answer {
        std::vector<Suggestion> suggestions;
        std::vector<QUuid> rowIDs;
        SuggestionsDisplayState displayState;
        CheckSources sources;
        std::optional<QString> failureDetail;
        std::optional<QString> sameFixesNote;
        ReplacementScope replacementScope = ReplacementScope::sentence;
        qint64 leftOutCount = 0;
        std::optional<QString> emptyDetail;
        std::optional<SuggestionReport::Answer> reportAnswer;
        bool reportedMissed = false;
        std::optional<ToneReading> tone;
        QString toneContext;
        friend bool operator==(const Answer&, const Answer&) = default;
    };

    using QObject::QObject;

    const QHash<QUuid, Answer>& answers() const { return m_answers; }
    void setAnswers(const QHash<QUuid, Answer>& answers);
    const std::optional<std::vector<Suggestion>>& comparisonBase() const { return m_comparisonBase; }
    void setComparisonBase(const std::optional<std::vector<Suggestion>>& base);

    // Keeps `answer` as profile `id`'s, and its fixes as the ones the next answer is compared with.
    void keep(const QUuid& id, const Answer& answer);
    // The answer kept for profile `id`; none when that profile was not checked yet.
    const Answer* find(const QUuid& id) const;

Q_SIGNALS:
    void changed();

private:
    QHash<QUuid, Answer> m_answers;
    std::optional<std::vector<Suggestion>> m_comparisonBase;
};
