/*
 * Holds the query and the highlighted code of a searchable language list, and works out the rows,
 * the current entry and the pickable code from these and the host's data each time they are asked
 * for. A new query moves the highlight to the first match; an emptied one returns it to the
 * current entry, or to the first language when there is none. The highlight may rest on a disabled
 * code, so confirm and canConfirm both go through pickable.
 */
#include "translate/language_picker.h"

#include "model/language_names.h"
#include "model/language_tags.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <algorithm>

namespace {

// Spaces and tabs at the ends go; line breaks stay.
QString trimmedPickerQuery(const QString& query)
{
    // The space category takes in no-break and ideographic spaces; a tab is a control character
    // and needs its own test.
    const auto blank = [](QChar c) { return c == u'\t' || c.category() == QChar::Separator_Space; };
    qsizetype begin = 0;
    qsizetype end = query.size();
    while (begin < end && blank(query.at(begin)))
        ++begin;
    while (end > begin && blank(query.at(end - 1)))
        --end;
    return query.sliced(begin, end - begin);
}

}  // namespace

LanguagePicker::LanguagePicker(Host host, QObject* parent) : QObject(parent), m_host(std::move(host)) {}

QString LanguagePicker::interfaceName(const QString& code)
{
    return capitalizedLanguageName(code);
}

QString LanguagePicker::ownName(const QString& code)
{
    return languageDisplayName(code);
}

QStringList LanguagePicker::filtered(const QString& query) const
{
    const QString trimmed = trimmedPickerQuery(query);
    if (trimmed.isEmpty())
        return m_host.languages;
    const QString locale = interfaceLocale();
    QStringList shown;
    for (const QString& code : m_host.languages) {
        if (standardContains(interfaceName(code), trimmed, locale) || standardContains(ownName(code), trimmed, locale))
            shown << code;
    }
    return shown;
}

std::optional<QString> LanguagePicker::currentEntry() const
{
    if (!m_host.current)
        return std::nullopt;
    if (m_host.languages.contains(*m_host.current))
        return *m_host.current;
    const QString base = baseLanguageCode(*m_host.current);
    for (const QString& code : m_host.languages) {
        if (baseLanguageCode(code) == base)
            return code;
    }
    return std::nullopt;
}

std::optional<QString> LanguagePicker::pickable() const
{
    // The highlight alone is not enough: the arrow keys can land on a disabled row, and
    // highlight() does not check that the code is in the shown list.
    if (!m_highlighted || m_host.disabled.contains(*m_highlighted) || !filtered(m_query).contains(*m_highlighted))
        return std::nullopt;
    return m_highlighted;
}

void LanguagePicker::setQuery(const QString& query)
{
    if (query == m_query)
        return;
    m_query = query;
    // The new rows are announced before the highlight moves, so a view can already have the row
    // that becomes highlighted.
    Q_EMIT queryChanged();
    if (!query.isEmpty()) {
        const QStringList shown = filtered(query);
        // The first match may be a disabled language; nothing can be confirmed then until the
        // highlight moves on.
        setHighlighted(shown.isEmpty() ? std::nullopt : std::optional(shown.first()));
    } else if (const std::optional<QString> entry = currentEntry()) {
        setHighlighted(entry);
    } else {
        setHighlighted(m_host.languages.isEmpty() ? std::nullopt : std::optional(m_host.languages.first()));
    }
    // The enabled state of Confirm follows the list even when the highlight stays.
    Q_EMIT highlightChanged();
}

void LanguagePicker::appear()
{
    setHighlighted(currentEntry());
}

bool LanguagePicker::moveHighlight(int step)
{
    const QStringList shown = filtered(m_query);
    // With no rows there is nothing to move to, but the key still counts as handled.
    if (shown.isEmpty())
        return true;
    const qsizetype index = m_highlighted ? shown.indexOf(*m_highlighted) : -1;
    // With no highlight, or one the query has filtered out, either direction starts at the first
    // row. Otherwise the index is clamped: in a list of three, a step of +1 from index 2 gives 3,
    // which becomes 2 again.
    if (index < 0)
        setHighlighted(shown.first());
    else
        setHighlighted(shown.at(std::clamp<qsizetype>(index + step, 0, shown.size() - 1)));
    return true;
}

void LanguagePicker::highlight(const QString& code)
{
    if (!m_host.disabled.contains(code))
        setHighlighted(code);
}

void LanguagePicker::confirm()
{
    if (const std::optional<QString> code = pickable())
        Q_EMIT picked(*code);
}

void LanguagePicker::cancel()
{
    Q_EMIT cancelled();
}

QVariantList LanguagePicker::rows() const
{
    // Worked out once for the whole list. When it is empty, the comparison below is false for each
    // row, so none is marked as current.
    const std::optional<QString> entry = currentEntry();
    QVariantList list;
    for (const QString& code : filtered(m_query)) {
        const QString name = interfaceName(code);
        const QString own = ownName(code);
        list << QVariantMap{{QStringLiteral("code"), code},
                            {QStringLiteral("name"), name},
                            {QStringLiteral("ownName"), own},
                            {QStringLiteral("isCurrent"), entry == code},
                            {QStringLiteral("isDisabled"), m_host.disabled.contains(code)},
                            {QStringLiteral("accessibleName"),
                             QCoreApplication::translate("LanguagePicker", "%1, %2").arg(name, own)}};
    }
    return list;
}

QString LanguagePicker::noMatchText() const
{
    return QCoreApplication::translate("LanguagePicker", "No language matches “%1”.").arg(m_query);
}

void LanguagePicker::setHighlighted(std::optional<QString> code)
{
    if (code == m_highlighted)
        return;
    m_highlighted = std::move(code);
    Q_EMIT highlightChanged();
}
