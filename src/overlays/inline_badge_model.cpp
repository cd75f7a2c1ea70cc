/*
 * Holds the badge's state and turns it into the label, identifier and language tag that its view
 * reads. The setters go through one helper, which stores the value before it emits the matching
 * signal, so a slot that reads the model back sees the new value. Signals of the fields that make
 * up the spoken label are also chained to contentChanged, so one notification covers that label.
 */
#include "overlays/inline_badge_model.h"

#include "model/language_names.h"
#include "model/language_tags.h"
#include "ui/typography.h"

#include <QCoreApplication>

namespace {

// Stores the value and tells the observers only when it differs.
template <typename T> void update(T& field, const T& value, InlineBadgeModel* model, void (InlineBadgeModel::*changed)())
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(model->*changed)();
}

struct InlineBadgeModelTexts {
    Q_DECLARE_TR_FUNCTIONS(InlineBadge)
};

}  // namespace

InlineBadgeModel::InlineBadgeModel(QObject* parent) : QObject(parent)
{
    // These are the fields accessibilityText() reads. A field added to that text needs its signal
    // here, or the label goes stale; the sign-in dot and the skipped flag are left out because the
    // text does not use them.
    for (const auto changed :
         {&InlineBadgeModel::stateChanged, &InlineBadgeModel::appNameChanged, &InlineBadgeModel::failureChanged,
          &InlineBadgeModel::languageChanged, &InlineBadgeModel::predictionQuietChanged})
        connect(this, changed, this, &InlineBadgeModel::contentChanged);
}

QString InlineBadgeModel::accessibilityText() const
{
    QString label;
    switch (m_state.kind) {
    // The count is passed twice: to tr() as the number that picks the plural form, and to arg()
    // for the localised digits of %L1.
    case Kind::count: label = inflectedText(InlineBadgeModelTexts::tr("Parlavent, ^[%L1 suggestion](inflect: true)", nullptr, int(m_state.count)).arg(m_state.count)); break;
    case Kind::focused:
        label =
            m_failure ? InlineBadgeModelTexts::tr("Parlavent in %1: %2").arg(m_appName, *m_failure) : InlineBadgeModelTexts::tr("Parlavent in %1").arg(m_appName);
        break;
    case Kind::checking: label = InlineBadgeModelTexts::tr("Parlavent, checking"); break;
    case Kind::withdrawn: label = InlineBadgeModelTexts::tr("Parlavent can\u2019t underline text in %1").arg(m_appName); break;
    }
    if (m_language && m_state.kind != Kind::withdrawn) {
        // A code without a display name is read out as it stands, so the language is still
        // announced.
        const QString name = interfaceLanguageName(*m_language).value_or(*m_language);
        label += u", "_qs + capitalizedFirstLetter(name, interfaceLocale());
    }
    if (m_predictionQuiet)
        label += u" \u00b7 "_qs + *m_predictionQuiet;
    return label;
}

QString InlineBadgeModel::accessibilityIdentifier() const
{
    switch (m_state.kind) {
    case Kind::count: return u"inline.badge.count"_qs;
    case Kind::focused: return u"inline.badge.focused"_qs;
    case Kind::checking: return u"inline.badge.checking"_qs;
    case Kind::withdrawn: return u"inline.badge.withdrawn"_qs;
    }
    // Reached when the kind holds none of the listed values; without a default label a compiler
    // can warn about a kind added later.
    return {};
}

QString InlineBadgeModel::languageTag() const
{
    return m_language ? baseLanguageCode(*m_language).toUpper() : QString();
}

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
