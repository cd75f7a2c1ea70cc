/*
 * Holds a JSON value in a normal form and compares such values by content. fromJson rewrites
 * numbers through the whole tree, so 3 and 3.0 read from text both become the signed integer 3.
 * The accessors then rely on the stored type and return nullopt on a mismatch instead of
 * converting. The mutators turn a null value into the container they need, and equality recurses
 * through arrays and objects.
 */
#include "common/json_value.h"

#include <cmath>

// Builds a new tree and leaves the input alone. It calls itself once per nesting level, so stack
// use grows with depth.
static Json normalized(const Json& json)
{
    switch (json.type()) {
    case Json::value_t::number_unsigned:
        // The parser stores non-negative integers as unsigned; 5 becomes signed here, so it has
        // the same type as a JSONValue built from an int.
        if (json.get<std::uint64_t>() <= std::uint64_t(std::numeric_limits<qint64>::max()))
            return Json(qint64(json.get<std::uint64_t>()));
        return Json(double(json.get<std::uint64_t>()));
    case Json::value_t::number_float: {
        // 3.0 becomes 3, while 2.5 and 1e300 stay doubles. The range test must come before the
        // cast, because converting a double outside the range to qint64 is undefined.
        const double number = json.get<double>();
        // 2^63 is the first double past the signed 64-bit range.
        if (std::isfinite(number) && std::trunc(number) == number && number >= -9223372036854775808.0
            && number < 9223372036854775808.0)
            return Json(qint64(number));
        return json;
    }
    case Json::value_t::array: {
        Json result = Json::array();
        for (const auto& element : json)
            result.push_back(normalized(element));
        return result;
    }
    case Json::value_t::object: {
        Json result = Json::object();
        // Keys are added in the order they are visited, so the object keeps its written order.
        for (const auto& [key, element] : json.items())
            result[key] = normalized(element);
        return result;
    }
    default: return json;
    }
}

JSONValue JSONValue::fromJson(const Json& json)
{
    return JSONValue(normalized(json));
}

JSONValue::Kind JSONValue::kind() const
{
    switch (m_json.type()) {
    case Json::value_t::boolean: return Kind::boolean;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return Kind::integer;
    case Json::value_t::number_float: return Kind::real;
    case Json::value_t::string: return Kind::string;
    case Json::value_t::array: return Kind::array;
    case Json::value_t::object: return Kind::object;
    default: return Kind::null;
    }
}

std::optional<bool> JSONValue::toBool() const
{
    return m_json.is_boolean() ? std::optional(m_json.get<bool>()) : std::nullopt;
}

std::optional<qint64> JSONValue::toInt() const
{
    // Goes through kind(), so a stored double gives nullopt even when it is whole.
    return kind() == Kind::integer ? std::optional(m_json.get<qint64>()) : std::nullopt;
}

std::optional<double> JSONValue::toDouble() const
{
    // Text "3.0" read by fromJson is an integer and gives nullopt here, whereas JSONValue(3.0)
    // skips normalizing and gives 3.0.
    return kind() == Kind::real ? std::optional(m_json.get<double>()) : std::nullopt;
}

std::optional<QString> JSONValue::toString() const
{
    return m_json.is_string() ? std::optional(QString::fromStdString(m_json.get<std::string>())) : std::nullopt;
}

std::optional<JSONValue> JSONValue::value(std::string_view key) const
{
    if (!m_json.is_object())
        return std::nullopt;
    const auto found = m_json.find(key);
    if (found == m_json.end())
        return std::nullopt;
    // A copy, so changing it does not change this object. A key that holds null gives a null
    // JSONValue, not nullopt.
    return JSONValue(*found);
}

void JSONValue::insert(const std::string& key, const JSONValue& value)
{
    // Lets a default-constructed value be filled directly: inserting "a" into null gives an object
    // with that one key. Kinds other than null and object stay unchanged.
    if (m_json.is_null())
        m_json = Json::object();
    if (m_json.is_object())
        m_json[key] = value.m_json;
}

void JSONValue::remove(std::string_view key)
{
    if (m_json.is_object())
        m_json.erase(std::string(key));
}

std::vector<std::string> JSONValue::keys() const
{
    std::vector<std::string> result;
    if (m_json.is_object())
        for (const auto& item : m_json.items())
            result.push_back(item.key());
    return result;
}

void JSONValue::append(const JSONValue& value)
{
    // Null becomes an array first, as insert makes it an object; so the first call on a null value
    // decides its kind.
    if (m_json.is_null())
        m_json = Json::array();
    if (m_json.is_array())
        m_json.push_back(value.m_json);
}

bool JSONValue::deepEqual(const Json& a, const Json& b)
{
    const auto isInteger = [](const Json& j) { return j.is_number_integer(); };
    // Numbers are handled before the type comparison below, since their stored types need their
    // own rules: 1 and 1.0 differ.
    if (a.is_number() || b.is_number()) {
        if (!a.is_number() || !b.is_number() || isInteger(a) != isInteger(b))
            return false;
        if (isInteger(a)) {
            // Compare as the stored kinds so that large unsigned values are not wrapped.
            if (a.is_number_unsigned() || b.is_number_unsigned())
                return a.is_number_unsigned() && b.is_number_unsigned() && a.get<std::uint64_t>() == b.get<std::uint64_t>();
            return a.get<qint64>() == b.get<qint64>();
        }
        return a.get<double>() == b.get<double>();
    }
    if (a.type() != b.type())
        return false;
    if (a.is_array()) {
        // Equal sizes also keep b[i] within range in the loop.
        if (a.size() != b.size())
            return false;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!deepEqual(a[i], b[i]))
                return false;
        return true;
    }
    if (a.is_object()) {
        if (a.size() != b.size())
            return false;
        // Looking up a's keys in b is enough: keys are unique and the sizes match, so b cannot
        // hold an extra one. Lookup by key makes the order irrelevant.
        for (const auto& [key, value] : a.items()) {
            const auto other = b.find(key);
            if (other == b.end() || !deepEqual(value, *other))
                return false;
        }
        return true;
    }
    // Containers and numbers have returned by now, so this compares plain values such as strings
    // and booleans.
    return a == b;
}

bool objectsEqual(const JSONValue& a, const JSONValue& b)
{
    // Stricter than ==: two nulls or two equal arrays give false here.
    return a.isObject() && b.isObject() && a == b;
}
