#pragma once
// Strict JSON records declared once: a record lists its keys in wire order, each bound to a
// member, and the same list encodes and decodes it. Include it only in the .cpp that defines a
// type's to_json/from_json, so the conversions are instantiated there and nowhere else:
//
//   constexpr auto changeJson = json::record<Change>(json::field("word", &Change::word),
//                                                    json::field("adds", &Change::adds));
//   void to_json(Json& json, const Change& change) { changeJson.encode(json, change); }
//   void from_json(const Json& json, Change& change) { changeJson.decode(json, change); }

#include "common/json.h"

#include <tuple>
#include <type_traits>

namespace json {

// A required key: always written; decoded with json::required (missing or null fails).
template <typename T, typename M> struct Field {
    using Owner = T;
    const char* key;
    M T::*member;

    void encode(Json& json, const T& value) const { json[key] = value.*member; }
    void decode(const Json& json, T& value) const { value.*member = required<M>(json, key); }
};

// An optional key: written only when the member holds a value; decoded with json::optional
// (missing or null gives none).
template <typename T, typename M> struct OptionalField {
    using Owner = T;
    const char* key;
    std::optional<M> T::*member;

    void encode(Json& json, const T& value) const { putOptional(json, key, value.*member); }
    void decode(const Json& json, T& value) const { value.*member = optional<M>(json, key); }
};

template <typename T, typename M> constexpr Field<T, M> field(const char* key, M T::*member)
{
    static_assert(!detail::IsOptional<M>::value, "an optional member is an optionalField");
    return {key, member};
}

template <typename T, typename M> constexpr OptionalField<T, M> optionalField(const char* key, std::optional<M> T::*member)
{
    return {key, member};
}

// Put first in a record: decoding checks that the value is an object before any key, and the
// error names no key. Without it a value that is not an object fails at the first key, naming it.
struct ObjectFirst {
    template <typename T> void encode(Json&, const T&) const {}
    template <typename T> void decode(const Json& json, T&) const
    {
        if (!json.is_object())
            throw JsonDecodeError::typeMismatch({}, "Dictionary");
    }
};
inline constexpr ObjectFirst objectFirst{};

template <typename T, typename... F> class Record {
public:
    constexpr explicit Record(F... fields) : m_fields(fields...) {}

    // An object with the keys in the order listed.
    void encode(Json& json, const T& value) const
    {
        json = Json::object();
        std::apply([&](const auto&... f) { (f.encode(json, value), ...); }, m_fields);
    }
    // Key by key in the order listed; the first failure throws and leaves `value` as it was.
    void decode(const Json& json, T& value) const
    {
        T decoded;
        std::apply([&](const auto&... f) { (f.decode(json, decoded), ...); }, m_fields);
        value = std::move(decoded);
    }

private:
    std::tuple<F...> m_fields;
};

namespace detail {
template <typename F, typename T> constexpr bool belongsTo()
{
    if constexpr (std::is_same_v<F, ObjectFirst>)
        return true;
    else
        return std::is_same_v<typename F::Owner, T>;
}
}  // namespace detail

template <typename T, typename... F> constexpr Record<T, F...> record(F... fields)
{
    static_assert((detail::belongsTo<F, T>() && ...), "every field belongs to the record's type");
    return Record<T, F...>(fields...);
}

}  // namespace json
