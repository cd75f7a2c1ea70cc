/*
 * Turns the JSON that value() returns into typed values, and typed values into JSON for
 * setValue(). The readers check the stored type and answer nullopt on a mismatch instead of
 * converting, so a wrongly typed value looks like a missing key. Bytes and dates travel as tagged
 * objects, which taggedText() recognises both for their own readers and for recordValue().
 */
#include "platform/defaults.h"

// Bytes and dates have no JSON type of their own: they are stored as one-key objects.
static constexpr const char* dataTag = "$data";
static constexpr const char* dateTag = "$date";

static std::optional<QString> taggedText(const std::optional<Json>& stored, const char* tag)
{
    // The size test leaves a record that merely has the tag among other keys a record. contains()
    // must come before the const operator[], which requires the key to exist.
    if (!stored || !stored->is_object() || stored->size() != 1 || !stored->contains(tag) || !(*stored)[tag].is_string())
        return std::nullopt;
    return QString::fromStdString((*stored)[tag].get<std::string>());
}

std::optional<bool> Defaults::boolValue(const QString& key) const
{
    const auto stored = value(key);
    return stored && stored->is_boolean() ? std::optional(stored->get<bool>()) : std::nullopt;
}

std::optional<qint64> Defaults::intValue(const QString& key) const
{
    const auto stored = value(key);
    // is_number_integer() is also true for unsigned numbers, so these are split off and bounded:
    // 9223372036854775808 reads as missing instead of wrapping to a negative number.
    return stored && stored->is_number_integer() && !stored->is_number_unsigned() ? std::optional(stored->get<qint64>())
        : stored && stored->is_number_unsigned() && stored->get<std::uint64_t>() <= std::uint64_t(INT64_MAX)
        ? std::optional(qint64(stored->get<std::uint64_t>()))
        : std::nullopt;
}

std::optional<double> Defaults::doubleValue(const QString& key) const
{
    const auto stored = value(key);
    return stored && stored->is_number_float() ? std::optional(stored->get<double>()) : std::nullopt;
}

std::optional<QString> Defaults::stringValue(const QString& key) const
{
    const auto stored = value(key);
    return stored && stored->is_string() ? std::optional(QString::fromStdString(stored->get<std::string>())) : std::nullopt;
}

std::optional<QByteArray> Defaults::dataValue(const QString& key) const
{
    const auto text = taggedText(value(key), dataTag);
    if (!text)
        return std::nullopt;
    // Strict decoding makes one invalid character void the whole value, where the lenient default
    // would skip it and return altered bytes.
    auto decoded = QByteArray::fromBase64Encoding(text->toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? std::optional(*decoded) : std::nullopt;
}

std::optional<QDateTime> Defaults::dateValue(const QString& key) const
{
    const auto text = taggedText(value(key), dateTag);
    return text ? json::parseIsoDate(*text) : std::nullopt;
}

std::optional<QStringList> Defaults::stringListValue(const QString& key) const
{
    const auto stored = value(key);
    if (!stored || !stored->is_array())
        return std::nullopt;
    QStringList list;
    for (const auto& element : *stored) {
        // One element of another type voids the whole list: ["a", 1] reads as missing, while [] is
        // a present, empty list.
        if (!element.is_string())
            return std::nullopt;
        list.append(QString::fromStdString(element.get<std::string>()));
    }
    return list;
}

std::optional<Json> Defaults::recordValue(const QString& key) const
{
    auto stored = value(key);
    if (!stored || !(stored->is_object() || stored->is_array()))
        return std::nullopt;
    if (taggedText(stored, dataTag) || taggedText(stored, dateTag))
        return std::nullopt;
    return stored;
}

void Defaults::setData(const QString& key, const QByteArray& value)
{
    setValue(key, Json{{dataTag, value.toBase64().toStdString()}});
}

void Defaults::setDate(const QString& key, const QDateTime& value)
{
    // Milliseconds are always written so that a date reads back exactly.
    setValue(key, Json{{dateTag, value.toUTC().toString(Qt::ISODateWithMs).toStdString()}});
}

void Defaults::setStringList(const QString& key, const QStringList& value)
{
    // Starts as an explicit array because a default Json is null, and an empty list would then
    // read back as missing.
    Json list = Json::array();
    for (const auto& item : value)
        list.push_back(item.toStdString());
    setValue(key, list);
}
