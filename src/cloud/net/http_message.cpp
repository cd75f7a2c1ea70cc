/*
 * Keeps header fields in an ordered list searched from the front, and checks or trims header text.
 * The list stores whatever it is given; requireSafeHeaderField is a separate step that callers run
 * before writing a field.
 */
#include "cloud/net/http_message.h"

#include "cloud/net/provider_registry_error.h"

std::optional<QString> HttpHeaders::value(QStringView name) const
{
    for (const auto& field : m_fields)
        if (field.first.compare(name, Qt::CaseInsensitive) == 0)
            return field.second;
    return std::nullopt;
}

void HttpHeaders::set(const QString& name, const QString& value)
{
    for (qsizetype i = 0; i < m_fields.size(); ++i) {
        if (m_fields[i].first.compare(name, Qt::CaseInsensitive) == 0) {
            // The first match keeps its position but takes the new spelling of the name.
            m_fields[i] = {name, value};
            // Walking backwards means a removal shifts only entries already visited; stopping
            // above i spares the field just written.
            for (qsizetype j = m_fields.size() - 1; j > i; --j)
                if (m_fields[j].first.compare(name, Qt::CaseInsensitive) == 0)
                    m_fields.removeAt(j);
            return;
        }
    }
    m_fields.append({name, value});
}

void HttpHeaders::remove(QStringView name)
{
    m_fields.removeIf([&](const Field& field) { return field.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QStringView trimmedSpacesAndTabs(QStringView text)
{
    // Only the view shrinks, so the result points into the caller's text and must not outlive it.
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.sliced(1);
    while (!text.isEmpty() && (text.back() == u' ' || text.back() == u'\t'))
        text.chop(1);
    return text;
}

bool breaksHeaderLine(QStringView text)
{
    for (const QChar c : text) {
        // Each of these characters is a single UTF-16 unit, so surrogate pairs need no decoding.
        switch (c.unicode()) {
        case 0x00:
        case 0x0A:
        case 0x0B:
        case 0x0C:
        case 0x0D:
        case 0x85:
        case 0x2028:
        case 0x2029: return true;
        default: break;
        }
    }
    return false;
}

void requireSafeHeaderField(QStringView name, QStringView value)
{
    if (breaksHeaderLine(name) || breaksHeaderLine(value))
        throw ProviderRegistryError::unsafeDestination();
}
