/*
 * Turns the state of a TranslateModel into the rows and labels the views bind to. Nothing is
 * cached here: every getter reads the model again, so a view is up to date only if `changed`
 * follows a change in the model. Texts come from the shown result when there is one and otherwise
 * from those that have arrived, and the same distinction decides how rows are numbered and what
 * the header counts. `announce` and `replace` are the two ways out, one emitting a signal and the
 * other calling the model.
 */
#include "translate/translation_proposals.h"

#include "profiles/profile_store.h"
#include "review/review_view_texts.h"
#include "translate/translate_model.h"
#include "translate/translation_texts.h"

#include <QVariantMap>

#include <algorithm>

TranslationProposals::TranslationProposals(TranslateModel& model, const ProfileStore& store, QString writeBackNote)
    : m_model(model), m_store(store), m_writeBackNote(std::move(writeBackNote))
{
}

QVariantList TranslationProposals::rows() const
{
    const std::vector<qsizetype> shown = m_model.shownVariations();
    const std::optional<TranslationResult> result = m_model.shownResult();
    const SelectionContext& context = m_model.context();
    QString language;
    // The shown result's own target wins, since the model's target may have been changed after it
    // was made. The reading language stands in for read-only text alone; editable text without a
    // result or target gets an empty language.
    if (result)
        language = result->target;
    else if (m_model.target())
        language = *m_model.target();
    else if (context.isReadOnly)
        language = m_store.readingLanguage();
    // The rows stand for the ready result or for what has arrived; a kept result is the old one.
    const QStringList listed =
        result ? QStringList(result->translations.begin(), result->translations.end()) : m_model.arrived();
    const QString acceptTitle = context.canWriteBack ? QString() : TranslateTexts::tr("Copy");
    const std::optional<TranslateModel::Problem>& shownProblem = m_model.problem();
    const qsizetype total = qsizetype(shown.size());
    QVariantList rows;
    for (qsizetype position = 0; position < total; ++position) {
        // `shown` holds indexes into `listed`, not texts. With three texts and `shown` = {0, 2},
        // the rows have indexes 0 and 2 but positions 0 and 1, and read "Proposal 1 of 2" and
        // "Proposal 2 of 2".
        const qsizetype index = shown[size_t(position)];
        // An index with no text behind it gives no row; without this check the access below would
        // run past the list.
        if (index >= listed.size())
            continue;
        const QString& text = listed[index];
        // The model has one problem at a time, so it is matched by variation index and the other
        // rows get empty problem fields.
        const std::optional<ReviewCardProblem> problem =
            shownProblem && shownProblem->index == index ? std::optional(shownProblem->problem) : std::nullopt;
        // While texts still arrive the total is not final, so the label leaves it out.
        const QString place = isArriving() ? TranslateTexts::tr("Proposal %1").arg(position + 1)
                                           : TranslateTexts::tr("Proposal %1 of %2").arg(position + 1).arg(total);
        rows << QVariantMap{
            {QStringLiteral("id"), QString::number(index)},
            {QStringLiteral("index"), int(index)},
            {QStringLiteral("position"), int(position)},
            {QStringLiteral("original"), context.text},
            {QStringLiteral("replacement"), text},
            {QStringLiteral("language"), language},
            {QStringLiteral("problem"),
             !problem                                              ? QString()
                 : problem->kind == ReviewCardProblem::Kind::stale ? QStringLiteral("stale")
                                                                   : QStringLiteral("writeRefused")},
            {QStringLiteral("problemText"), problem ? problem->message() : QString()},
            {QStringLiteral("acceptTitle"), acceptTitle},
            {QStringLiteral("accessibleLabel"), place + QStringLiteral(": ") + text},
            {QStringLiteral("speakLabel"), TranslateTexts::tr("Read proposal %1 aloud").arg(position + 1)},
            {QStringLiteral("speakMissing"), m_model.missingVoice(text, language)},
        };
    }
    return rows;
}

int TranslationProposals::shownCount() const
{
    return int(m_model.shownVariations().size());
}

int TranslationProposals::placeholders() const
{
    return int(m_model.placeholderCount());
}

bool TranslationProposals::brokeOff() const
{
    return m_model.brokeOff();
}

bool TranslationProposals::isStreaming() const
{
    // The loading state is not enough: TranslationRun stays in it after breaking off with some
    // texts arrived.
    return m_model.state().kind == TranslationState::Case::loading && !m_model.brokeOff();
}

bool TranslationProposals::isRefreshing() const
{
    // Loading with an earlier result still kept.
    return m_model.state().kind == TranslationState::Case::loading && m_model.kept().has_value();
}

bool TranslationProposals::isArriving() const
{
    return !m_model.arrived().isEmpty() && !m_model.brokeOff();
}

QString TranslationProposals::countLabel() const
{
    // A count would change with each arriving text, so there is none until they are all in.
    if (isArriving())
        return {};
    const qsizetype shown = qsizetype(m_model.shownVariations().size());
    // Zero shown variations read as "Translating" rather than as a count of nothing.
    const QString label = shown > 0 ? suggestionCountLabel(shown, true) : TranslateTexts::tr("Translating");
    return label + QStringLiteral(" \u00B7");
}

QString TranslationProposals::countReserve() const
{
    if (m_model.shownResult())
        return {};
    // Read-only text expects one translation. Editable text expects the profile's count, raised to
    // at least 1: a count of 3 reserves room for 3, a count of 0 for 1.
    const qint64 expected = m_model.context().isReadOnly ? 1 : std::max<qint64>(m_model.profile().variationCount, 1);
    return suggestionCountLabel(expected, true) + QStringLiteral(" \u00B7");
}

QString TranslationProposals::yourTextLabel() const
{
    const QString base = m_model.context().viaServices ? TranslateTexts::tr("From Services") : TranslateTexts::tr("Your text");
    const std::optional<TranslationResult> shown = m_model.shownResult();
    const std::optional<QString> name = shown ? translationSourceName(*shown) : std::nullopt;
    return name ? base + QStringLiteral(" \u00B7 ") + *name : base;
}

std::optional<QString> TranslationProposals::announcement() const
{
    const TranslationState& state = m_model.state();
    // `state.result` is dereferenced below, which relies on a ready state carrying its result.
    if (state.kind != TranslationState::Case::ready)
        return std::nullopt;
    // Counts every translation in the result, whereas `countLabel` counts the variations still
    // shown.
    return translationDirectionLabel(*state.result) + QStringLiteral(", ")
        + suggestionCountLabel(qint64(state.result->translations.size()), true);
}

void TranslationProposals::announce()
{
    if (const std::optional<QString> text = announcement())
        Q_EMIT announced(*text);
}

void TranslationProposals::replace(int index)
{
    m_model.replace(index);
}
