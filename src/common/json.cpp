/*
 * Turns JSON text into values and back, with conversions for dates, UUIDs and URLs. Text is
 * scanned for nesting depth before the parser sees it, and parser exceptions become
 * JsonDecodeError, so callers of the throwing path handle one error type. The serializer adapters
 * first decode a string, then check its form with parseIsoDate, parseUuid or QUrl, and assign the
 * target last, so a failed decode leaves it unchanged. Dates have two forms, ISO text and seconds
 * since a fixed reference, both handled in UTC.
 */
#include "common/json.h"

#include <QRegularExpression>
#include <QTimeZone>

JsonDecodeError JsonDecodeError::keyNotFound(std::string_view key)
{
    return {Kind::keyNotFound, "No value associated with key \"" + std::string(key) + "\"."};
}

// An empty key leaves out the key part: typeMismatch({}, "Dictionary") reads "Expected to decode
// Dictionary but found another type."
JsonDecodeError JsonDecodeError::typeMismatch(std::string_view key, std::string_view expected)
{
    std::string message = "Expected to decode " + std::string(expected) + " but found another type";
    if (!key.empty())
        message += " for key \"" + std::string(key) + "\"";
    return {Kind::typeMismatch, message + "."};
}

JsonDecodeError JsonDecodeError::dataCorrupted(std::string_view detail)
{
    return {Kind::dataCorrupted, "The data is not valid: " + std::string(detail)};
}

JsonDecodeError JsonDecodeError::invalidNumberOfKeys()
{
    // Shares its kind with a wrong type, so code that branches on kind() cannot tell the two
    // apart.
    return {Kind::typeMismatch, "Invalid number of keys found, expected one."};
}

namespace json {

bool nestsTooDeep(QByteArrayView bytes)
{
    int depth = 0;
    bool inString = false;
    // Brackets inside strings must not count, so the scan tracks quotes. A backslash skips the
    // byte after it, which keeps an escaped quote from ending the string.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // Level 128 passes and the 129th opening bracket stops the scan.
            if (++depth > maxNesting)
                return true;
        } else if (c == ']' || c == '}') {
            // A stray closer can take the depth below zero; the parser rejects such text at that
            // closer, so the count after it does not matter.
            --depth;
        }
    }
    return false;
}

bool nestsTooDeep(const Json& value, int enclosing)
{
    // Each entry pairs a value with the number of containers around it. The explicit stack keeps a
    // very deep value from using up the call stack.
    std::vector<std::pair<const Json*, int>> pending{{&value, enclosing}};
    while (!pending.empty()) {
        // Copied, not referenced, because pop_back destroys the entry.
        const auto [current, depth] = pending.back();
        pending.pop_back();
        // Only containers add a level: with enclosing = 128 a number passes, while even an empty
        // array makes 129 and fails.
        if (!current->is_structured())
            continue;
        if (depth + 1 > maxNesting)
            return true;
        for (const Json& element : *current)
            pending.emplace_back(&element, depth + 1);
    }
    return false;
}

Json parse(QByteArrayView bytes)
{
    if (nestsTooDeep(bytes))
        throw JsonDecodeError::dataCorrupted("nested too deeply");
    try {
        return Json::parse(bytes.begin(), bytes.end());
    } catch (const nlohmann::json::exception& error) {
        // Not only syntax: a number beyond a double ("1e400") is nlohmann's out_of_range.
        throw JsonDecodeError::dataCorrupted(error.what());
    }
}

Json parseOrDiscarded(QByteArrayView bytes)
{
    if (nestsTooDeep(bytes))
        return Json(Json::value_t::discarded);
    // The last argument turns exceptions off, so callers must test is_discarded() on the result.
    return Json::parse(bytes.begin(), bytes.end(), nullptr, false);
}

QByteArray serialize(const Json& value)
{
    // Indent -1 writes a single line. The replace handler puts U+FFFD in place of invalid UTF-8,
    // where the default handler would throw.
    return QByteArray::fromStdString(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

QString isoDate(const QDateTime& date)
{
    const QDateTime utc = date.toUTC();
    return utc.toString(utc.time().msec() == 0 ? Qt::ISODate : Qt::ISODateWithMs);
}

std::optional<QDateTime> parseIsoDate(QStringView text)
{
    // Only full dates with a time and a zone: a bare date would silently mean local midnight.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        QStringLiteral(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}(\.\d+)?(Z|[+-]\d{2}:?\d{2}))")));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    // The pattern checks only digits and separators; month 13 gets through it and fails here as an
    // invalid date. "2024-05-01T14:00:00+02:00" is returned as 12:00 UTC.
    QDateTime parsed = QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
    if (!parsed.isValid())
        return std::nullopt;
    return parsed.toUTC();
}

static const QDateTime& referenceDate()
{
    static const QDateTime reference(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    return reference;
}

double secondsSinceReferenceDate(const QDateTime& date)
{
    // Dates before the reference give negative seconds; one 1500 ms after it gives 1.5.
    return double(referenceDate().msecsTo(date)) / 1000.0;
}

QDateTime dateFromReferenceSeconds(double seconds)
{
    // Rounds because a product such as 1.001 * 1000 may land just under the whole millisecond, and
    // truncating would lose one.
    return referenceDate().addMSecs(qint64(std::llround(seconds * 1000.0)));
}

// Counts matches over the whole list instead of stopping at the first, so a second case key is
// noticed. The names in caseKeys must be distinct, as a repeated one would count twice.
std::string oneKeyCase(const Json& object, std::initializer_list<std::string_view> caseKeys)
{
    if (!object.is_object())
        throw JsonDecodeError::typeMismatch({}, "Dictionary");
    std::string found;
    int count = 0;
    for (const auto& key : caseKeys) {
        if (object.contains(key)) {
            found = std::string(key);
            ++count;
        }
    }
    if (count != 1)
        throw JsonDecodeError::invalidNumberOfKeys();
    return found;
}

}  // namespace json

namespace nlohmann {

void adl_serializer<QDateTime>::from_json(const ordered_json& j, QDateTime& d)
{
    // The leading :: is needed: inside this namespace, plain json means nlohmann's own type.
    const auto parsed = ::json::parseIsoDate(::json::decode<QString>(j));
    if (!parsed)
        throw JsonDecodeError::dataCorrupted("Expected date string to be ISO8601-formatted.");
    d = *parsed;
}

void adl_serializer<QUuid>::to_json(ordered_json& j, const QUuid& u)
{
    j = uuidText(u).toStdString();
}

void adl_serializer<QUuid>::from_json(const ordered_json& j, QUuid& u)
{
    const auto parsed = parseUuid(::json::decode<QString>(j));
    if (!parsed)
        throw JsonDecodeError::dataCorrupted("Attempted to decode UUID from invalid UUID string.");
    u = *parsed;
}

void adl_serializer<QUrl>::from_json(const ordered_json& j, QUrl& u)
{
    // Strict mode refuses malformed text instead of repairing it. Relative URLs still pass, since
    // no scheme is required.
    const QUrl url(::json::decode<QString>(j), QUrl::StrictMode);
    if (!url.isValid() || url.isEmpty())
        throw JsonDecodeError::dataCorrupted("Invalid URL string.");
    u = url;
}

}  // namespace nlohmann

QString uuidText(const QUuid& uuid)
{
    return uuid.toString(QUuid::WithoutBraces).toUpper();
}

// QUuid::fromString also reads other forms, such as braces, and reports failure as a null UUID.
// The pattern is tested first so that bad text gives nullopt.
std::optional<QUuid> parseUuid(QStringView text)
{
    // The whole text: "$" would also match before a final line feed.
    static const QRegularExpression shape(QRegularExpression::anchoredPattern(
        QStringLiteral("[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}")));
    if (!shape.match(text).hasMatch())
        return std::nullopt;
    return QUuid::fromString(text);
}
