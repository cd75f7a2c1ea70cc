#include "overlays/inline_badge_model.h"

namespace {

// Stores the value and tells the observers only when it differs.
template <typename T> void update(T& field, const T& value, InlineBadgeModel* model, void (InlineBadgeModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(model->*changed)();
}

}  // namespace

void InlineBadgeModel::setState(const State& state)
{
    update(m_state, state, this, &InlineBadgeModel::stateChanged);
}

void InlineBadgeModel::setAppName(const QString& name)
{
    update(m_appName, name, this, &InlineBadgeModel::appNameChanged);
}

void InlineBadgeModel::setFailure(const std::optional<QString>& failure)
{
    update(m_failure, failure, this, &InlineBadgeModel::failureChanged);
}

void InlineBadgeModel::setLanguage(const std::optional<QString>& language)
{
    update(m_language, language, this, &InlineBadgeModel::languageChanged);
}

void InlineBadgeModel::setLanguageSkipped(bool skipped)
{
    update(m_languageSkipped, skipped, this, &InlineBadgeModel::languageSkippedChanged);
}

void InlineBadgeModel::setSignInDot(bool dot)
{
    update(m_signInDot, dot, this, &InlineBadgeModel::signInDotChanged);
}

void InlineBadgeModel::setPredictionQuiet(const std::optional<QString>& note)
{
    update(m_predictionQuiet, note, this, &InlineBadgeModel::predictionQuietChanged);
}
