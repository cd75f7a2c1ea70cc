/*
 * Resolves which language each side of the card shows and turns a pick into a choice. `setPicking`
 * opens a side, `makePicker` builds the picker for it, and a picked code goes through `choose`,
 * which stores it before emitting `chosen`.
 */
#include "translate/translation_languages.h"

#include "translate/language_picker.h"
#include "translate/translation_texts.h"

#include <QPointer>

std::optional<QString> TranslationLanguages::language(TranslateSide side, const std::optional<QString>& resultTarget) const
{
    // With "fr" detected and "de" chosen the source is "de"; with neither it is none.
    if (side == TranslateSide::source)
        return m_source ? m_source : m_detected;
    if (resultTarget)
        return resultTarget;
    return m_target;
}

void TranslationLanguages::choose(TranslateSide side, const QString& code)
{
    if (side == TranslateSide::source) {
        m_source = code;
    } else {
        m_target = code;
        // `setTarget` leaves this flag alone; choosing a source does too.
        m_keepsTarget = true;
    }
    Q_EMIT chosen(side);
}

void TranslationLanguages::setPicking(std::optional<TranslateSide> picking)
{
    if (picking == m_picking)
        return;
    m_picking = picking;
    Q_EMIT pickingChanged();
}

QObject* TranslationLanguages::makePicker(const QStringList& languages, const std::optional<QString>& current)
{
    if (!m_picking)
        return nullptr;
    const bool source = *m_picking == TranslateSide::source;
    LanguagePicker::Host host;
    host.title = source ? TranslateTexts::tr("Translate from") : TranslateTexts::tr("Translate into");
    host.confirmTitle = TranslateTexts::tr("Translate");
    host.languages = languages;
    host.current = current;
    // The view that shows the picker owns it (QML's ownership of a returned object).
    auto* picker = new LanguagePicker(std::move(host));
    connect(picker, &LanguagePicker::picked, this, [this](const QString& code) {
        // The side is read when the pick arrives; with none open by then, the code is dropped.
        // Picking leaves `m_picking` set.
        if (m_picking)
            choose(*m_picking, code);
    });
    connect(picker, &LanguagePicker::cancelled, this, &TranslationLanguages::pickerCancelled);
    return picker;
}
