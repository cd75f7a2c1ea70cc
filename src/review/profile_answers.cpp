/*
 * Stores answers by profile and emits only on a real difference, so one keep() may emit changed()
 * twice, the first time with the old comparison base still in place.
 */
#include "review/profile_answers.h"

#include "common/field_change.h"

void ProfileAnswers::setAnswers(const QHash<QUuid, Answer>& answers)
{
    if (assignChanged(m_answers, answers))
        Q_EMIT changed();
}

void ProfileAnswers::setComparisonBase(const std::optional<std::vector<Suggestion>>& base)
{
    if (assignChanged(m_comparisonBase, base))
        Q_EMIT changed();
}

void ProfileAnswers::keep(const QUuid& id, const Answer& answer)
{
    // Edited as a copy, so that setAnswers() can still compare it with the old value.
    QHash<QUuid, Answer> answers = m_answers;
    answers.insert(id, answer);
    setAnswers(answers);
    setComparisonBase(answer.suggestions);
}

const ProfileAnswers::Answer* ProfileAnswers::find(const QUuid& id) const
{
    const auto kept = m_answers.constFind(id);
    // The pointer leads into m_answers; use it before the answers change.
    return kept == m_answers.constEnd() ? nullptr : &*kept;
}
