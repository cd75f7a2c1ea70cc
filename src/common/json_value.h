#pragma once
// Any JSON value, held as it was read, with the equality that synced settings and writing
// profiles need: an integer is never equal to a double, and objects are equal when they hold
// the same keys with equal values, whatever their order.

#include "common/json.h"

class JSONValue {
public:
    enum class Kind { null, boolean, integer, real, string, array, object };

    JSONValue() = default;  // null
    JSONValue(bool value) : m_json(value) {}
    JSONValue(qint64 value) : m_json(value) {}
    JSONValue(int value) : m_json(qint64(value)) {}
    JSONValue(double value) : m_json(value) {}
    JSONValue(const QString& value) : m_json(value.toStdString()) {}
    JSONValue(const char* value) : m_json(value) {}

    // Reads any JSON value. A number that is a whole value within the signed 64-bit range reads
    // as an integer, every other number as a double.
    static JSONValue fromJson(const Json& json);
    static JSONValue object() { return fromJson(Json::object()); }
    static JSONValue array() { return fromJson(Json::array()); }

    const Json& json() const { return m_json; }
    Kind kind() const;

    bool isNull() const { return m_json.is_null(); }
    bool isObject() const { return m_json.is_object(); }
    bool isArray() const { return m_json.is_array(); }
    std::optional<bool> toBool() const;
    std::optional<qint64> toInt() const;
    std::optional<double> toDouble() const;  // a double only, never an integer
    std::optional<QString> toString() const;

    // Object access (no-ops or none on other kinds).
    bool contains(std::string_view key) const { return m_json.is_object() && m_json.contains(key); }
    std::optional<JSONValue> value(std::string_view key) const;
    void insert(const std::string& key, const JSONValue& value);  // replaces in place, else appends
    void remove(std::string_view key);
    std::vector<std::string> keys() const;

    // Array access.
    std::size_t size() const { return m_json.size(); }
    JSONValue at(std::size_t index) const { return fromJson(m_json.at(index)); }
    void append(const JSONValue& value);

    friend bool operator==(const JSONValue& a, const JSONValue& b) { return deepEqual(a.m_json, b.m_json); }

    // The equality above, on two raw JSON values.
    static bool deepEqual(const Json& a, const Json& b);

private:
    explicit JSONValue(Json json) : m_json(std::move(json)) {}
    Json m_json;
};

// Two objects hold the same keys with equal values, compared recursively; never fails.
bool objectsEqual(const JSONValue& a, const JSONValue& b);

namespace nlohmann {
template <> struct adl_serializer<JSONValue> {
    static void to_json(ordered_json& j, const JSONValue& v) { j = v.json(); }
    static void from_json(const ordered_json& j, JSONValue& v) { v = JSONValue::fromJson(j); }
};
}  // namespace nlohmann
