#pragma once
// JSON for every wire and disk format: nlohmann::ordered_json (keys keep their written order),
// adapters for the Qt value types, strict and lenient decoding helpers, enumerations with
// raw string values, and one-key objects for enumerations with payloads.

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QUrl>
#include <QUuid>

#include <nlohmann/json.hpp>

#include <array>
#include <concepts>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

using Json = nlohmann::ordered_json;

// Why a value could not be decoded. The message is the text callers show or log.
class JsonDecodeError : public std::runtime_error {
public:
    enum class Kind { keyNotFound, typeMismatch, valueNotFound, dataCorrupted };

    JsonDecodeError(Kind kind, const std::string& message) : std::runtime_error(message), m_kind(kind) {}

    Kind kind() const { return m_kind; }

    static JsonDecodeError keyNotFound(std::string_view key);
    static JsonDecodeError typeMismatch(std::string_view key, std::string_view expected);
    static JsonDecodeError dataCorrupted(std::string_view detail);
    // The error of a one-key object that has none or several of its case keys.
    static JsonDecodeError invalidNumberOfKeys();

private:
    Kind m_kind;
};

namespace json {

// ---- Text ------------------------------------------------------------------------------------

inline std::string toStd(QStringView text)
{
    return text.toString().toStdString();
}
inline QString fromStd(const std::string& text)
{
    return QString::fromStdString(text);
}

// The deepest nesting of arrays and objects a reader accepts. A value is copied, compared and
// written recursively, once per level, so a deeper text from a file or a service could use up
// the stack; none of our formats comes near it.
inline constexpr int maxNesting = 128;

// Whether the text nests arrays and objects deeper than maxNesting. It reads the bytes alone,
// builds no value, and agrees with the parser on every text the parser accepts.
bool nestsTooDeep(QByteArrayView bytes);
// Whether a value nests deeper than maxNesting once `enclosing` arrays or objects hold it (as a
// member of a stored document); walks the value without recursion.
bool nestsTooDeep(const Json& value, int enclosing = 0);

// Parses JSON text; malformed or too deeply nested text throws JsonDecodeError::dataCorrupted.
Json parse(QByteArrayView bytes);
// Parses JSON text; malformed or too deeply nested text gives a discarded value.
Json parseOrDiscarded(QByteArrayView bytes);
// Compact UTF-8 text of a value.
QByteArray serialize(const Json& value);

// ---- Dates -----------------------------------------------------------------------------------

// ISO 8601 in UTC ("2024-05-01T12:00:00Z", with milliseconds only when there are some).
QString isoDate(const QDateTime& date);
std::optional<QDateTime> parseIsoDate(QStringView text);
// Seconds since 2001-01-01T00:00:00Z, the reference date of stored timestamps.
double secondsSinceReferenceDate(const QDateTime& date);
QDateTime dateFromReferenceSeconds(double seconds);

// ---- Enumerations with raw string values -------------------------------------------------------

template <typename E, std::size_t N> struct RawValues {
    std::array<std::pair<E, std::string_view>, N> table;

    QString raw(E value) const
    {
        for (const auto& [v, r] : table)
            if (v == value)
                return QString::fromUtf8(r.data(), qsizetype(r.size()));
        return {};
    }
    std::optional<E> from(QStringView raw) const
    {
        const QByteArray utf8 = raw.toUtf8();
        for (const auto& [v, r] : table)
            if (std::string_view(utf8.constData(), std::size_t(utf8.size())) == r)
                return v;
        return std::nullopt;
    }
    std::vector<E> allCases() const
    {
        std::vector<E> all;
        for (const auto& entry : table)
            all.push_back(entry.first);
        return all;
    }
};

// Specialise for an enumeration to give it raw values:
//   template <> inline constexpr auto json::rawValues<SuggestionCategory> = json::RawValues<...>{{{...}}};
// It then encodes and decodes as its raw string, and rawValue / fromRawValue / allCases work.
template <typename E> inline constexpr bool rawValues = false;

template <typename E>
concept HasRawValues = std::is_enum_v<E> && !std::is_same_v<std::remove_cv_t<decltype(rawValues<E>)>, bool>;

template <HasRawValues E> QString rawValue(E value)
{
    return rawValues<E>.raw(value);
}
template <HasRawValues E> std::optional<E> fromRawValue(QStringView raw)
{
    return rawValues<E>.from(raw);
}
template <HasRawValues E> std::vector<E> allCases()
{
    return rawValues<E>.allCases();
}

// ---- Strict decoding ---------------------------------------------------------------------------

// Decodes one JSON value as T, strictly: an integer must be a JSON integer, a double any number,
// a string a string; other types use their from_json. Errors name `key` when given.
template <typename T> T decode(const Json& value, std::string_view key = {});

namespace detail {
template <typename T> struct IsVector : std::false_type {
};
template <typename T> struct IsVector<std::vector<T>> : std::true_type {
    using Element = T;
};
template <typename T> struct IsOptional : std::false_type {
};
template <typename T> struct IsOptional<std::optional<T>> : std::true_type {
    using Element = T;
};
}  // namespace detail

template <typename T> T decode(const Json& value, std::string_view key)
{
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            throw JsonDecodeError::typeMismatch(key, "Bool");
        return value.get<bool>();
    } else if constexpr (std::is_same_v<T, qint64> || std::is_same_v<T, int>) {
        if (value.is_number_unsigned() && value.get<std::uint64_t>() > std::uint64_t(std::numeric_limits<T>::max()))
            throw JsonDecodeError::dataCorrupted(std::string(key) + ": number does not fit");
        if (!value.is_number_integer())
            throw JsonDecodeError::typeMismatch(key, "Int");
        const auto number = value.get<qint64>();
        if (number < qint64(std::numeric_limits<T>::min()) || number > qint64(std::numeric_limits<T>::max()))
            throw JsonDecodeError::dataCorrupted(std::string(key) + ": number does not fit");
        return T(number);
    } else if constexpr (std::is_same_v<T, double>) {
        if (!value.is_number())
            throw JsonDecodeError::typeMismatch(key, "Double");
        return value.get<double>();
    } else if constexpr (std::is_same_v<T, QString>) {
        if (!value.is_string())
            throw JsonDecodeError::typeMismatch(key, "String");
        return fromStd(value.get_ref<const std::string&>());
    } else if constexpr (detail::IsVector<T>::value) {
        if (!value.is_array())
            throw JsonDecodeError::typeMismatch(key, "Array");
        T result;
        result.reserve(value.size());
        for (const auto& element : value)
            result.push_back(decode<typename detail::IsVector<T>::Element>(element, key));
        return result;
    } else if constexpr (HasRawValues<T>) {
        if (!value.is_string())
            throw JsonDecodeError::typeMismatch(key, "String");
        const auto decoded = fromRawValue<T>(fromStd(value.get_ref<const std::string&>()));
        if (!decoded)
            throw JsonDecodeError::dataCorrupted(std::string(key) + ": cannot initialize from invalid raw value "
                                                 + value.get<std::string>());
        return *decoded;
    } else {
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception& error) {
            throw JsonDecodeError::dataCorrupted(std::string(key) + ": " + error.what());
        }
    }
}

// The value under a required key of an object; a missing key (or a value that is not an object)
// throws keyNotFound, a value of the wrong type typeMismatch. A null value is a type mismatch.
template <typename T> T required(const Json& object, std::string_view key)
{
    if (!object.is_object())
        throw JsonDecodeError::typeMismatch(key, "Dictionary");
    const auto found = object.find(key);
    if (found == object.end())
        throw JsonDecodeError::keyNotFound(key);
    if (found->is_null())
        throw JsonDecodeError(JsonDecodeError::Kind::valueNotFound,
                              "Expected a value for key \"" + std::string(key) + "\" but found null.");
    return decode<T>(*found, key);
}

// The value under an optional key: missing or null gives nullopt; a present value of the wrong
// type throws.
template <typename T> std::optional<T> optional(const Json& object, std::string_view key)
{
    if (!object.is_object())
        throw JsonDecodeError::typeMismatch(key, "Dictionary");
    const auto found = object.find(key);
    if (found == object.end() || found->is_null())
        return std::nullopt;
    return decode<T>(*found, key);
}

// The value under a key when it is there and decodes; otherwise the fallback. Never throws.
template <typename T> T lenient(const Json& object, std::string_view key, T fallback)
{
    if (!object.is_object())
        return fallback;
    const auto found = object.find(key);
    if (found == object.end())
        return fallback;
    try {
        return decode<T>(*found, key);
    } catch (const JsonDecodeError&) {
        return fallback;
    }
}

// For enumerations with payloads, written as an object with exactly one key (the case's name):
// returns the one case key that `object` holds. Keys that name no case are ignored; none or
// several case keys throw invalidNumberOfKeys().
std::string oneKeyCase(const Json& object, std::initializer_list<std::string_view> caseKeys);

// Writes `value` under `key` only when it holds one.
template <typename T> void putOptional(Json& object, const char* key, const std::optional<T>& value)
{
    if (value)
        object[key] = *value;
}

}  // namespace json

// ---- Adapters for Qt value types ---------------------------------------------------------------

namespace nlohmann {

template <> struct adl_serializer<QString> {
    static void to_json(ordered_json& j, const QString& s) { j = s.toStdString(); }
    static void from_json(const ordered_json& j, QString& s) { s = ::json::decode<QString>(j); }
};

// Dates as ISO 8601 text in UTC (values stored as seconds since 2001 use the json:: helpers).
template <> struct adl_serializer<QDateTime> {
    static void to_json(ordered_json& j, const QDateTime& d) { j = ::json::isoDate(d).toStdString(); }
    static void from_json(const ordered_json& j, QDateTime& d);
};

// UUIDs as upper-case text without braces; either case is read.
template <> struct adl_serializer<QUuid> {
    static void to_json(ordered_json& j, const QUuid& u);
    static void from_json(const ordered_json& j, QUuid& u);
};

template <> struct adl_serializer<QUrl> {
    static void to_json(ordered_json& j, const QUrl& u) { j = u.toString(QUrl::FullyEncoded).toStdString(); }
    static void from_json(const ordered_json& j, QUrl& u);
};

template <typename E>
requires ::json::HasRawValues<E>
struct adl_serializer<E> {
    static void to_json(ordered_json& j, E value) { j = ::json::rawValue(value).toStdString(); }
    static void from_json(const ordered_json& j, E& value) { value = ::json::decode<E>(j); }
};

}  // namespace nlohmann

// Text of a UUID as the wire writes it: upper case, no braces.
QString uuidText(const QUuid& uuid);
// A UUID from text in the 8-4-4-4-12 pattern of hexadecimal digits (either case), or none.
std::optional<QUuid> parseUuid(QStringView text);
