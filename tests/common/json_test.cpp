/*
 * Checks the JSON helpers against literal texts: typed reads by key, the choice of one key out of
 * several, enumerations with raw texts, Qt value conversions and the JSONValue tree. Reads come in
 * three grades: required throws on a missing, null or mistyped value, optional turns the first two
 * into nullopt, and lenient falls back to a given default. A failed strict read or parse surfaces
 * as JsonDecodeError.
 */
#include "common/json.h"

#include "common/json_value.h"

#include <gtest/gtest.h>

namespace {
enum class Fruit { apple, blood_orange };
}
// A specialization must be declared in a namespace enclosing json, hence outside the unnamed one,
// and before its first use. The second text has a hyphen where the enumerator has an underscore,
// so a result taken from this table can be told from one taken from the name.
template <>
inline constexpr auto json::rawValues<Fruit> =
    json::RawValues<Fruit, 2>{{{{Fruit::apple, "apple"}, {Fruit::blood_orange, "blood-orange"}}}};

TEST(Json, StrictDecodingKeepsIntegersAndDoublesApart)
{
    const Json object = json::parse(R"({"i": 3, "d": 2.5, "s": "x", "n": null, "b": true})");
    EXPECT_EQ(json::required<qint64>(object, "i"), 3);
    EXPECT_EQ(json::required<double>(object, "i"), 3.0);  // any number reads as a double
    // 2.5 is refused, not cut to 2.
    EXPECT_THROW(json::required<qint64>(object, "d"), JsonDecodeError);
    EXPECT_THROW(json::required<QString>(object, "i"), JsonDecodeError);
    EXPECT_THROW(json::required<bool>(object, "missing"), JsonDecodeError);
    EXPECT_THROW(json::required<QString>(object, "n"), JsonDecodeError);
    EXPECT_EQ(json::optional<QString>(object, "n"), std::nullopt);
    EXPECT_EQ(json::optional<QString>(object, "missing"), std::nullopt);
    // Optional covers absence only: a value of another type still throws.
    EXPECT_THROW(json::optional<QString>(object, "b"), JsonDecodeError);
    EXPECT_EQ(json::lenient<qint64>(object, "s", 7), 7);
    EXPECT_EQ(json::lenient<QString>(object, "s", {}), QStringLiteral("x"));
}

TEST(Json, ErrorKindsAndTexts)
{
    try {
        json::required<qint64>(Json::object(), "location");
        FAIL();
    } catch (const JsonDecodeError& error) {
        EXPECT_EQ(error.kind(), JsonDecodeError::Kind::keyNotFound);
    }
    EXPECT_STREQ(JsonDecodeError::invalidNumberOfKeys().what(), "Invalid number of keys found, expected one.");
    EXPECT_THROW(json::parse("{not json"), JsonDecodeError);
}

TEST(Json, OneKeyObjects)
{
    // Only the listed keys count: "other" is ignored here, while two listed keys, or none of them,
    // throw.
    EXPECT_EQ(json::oneKeyCase(json::parse(R"({"ask": {}, "other": 1})"), {"ask", "ownKey"}), "ask");
    EXPECT_THROW(json::oneKeyCase(json::parse(R"({"ask": {}, "ownKey": {}})"), {"ask", "ownKey"}), JsonDecodeError);
    EXPECT_THROW(json::oneKeyCase(json::parse(R"({"nothing": {}})"), {"ask", "ownKey"}), JsonDecodeError);
}

TEST(Json, RawValueEnumerations)
{
    Json encoded = Fruit::blood_orange;
    EXPECT_EQ(encoded, "blood-orange");
    EXPECT_EQ(json::decode<Fruit>(Json("apple")), Fruit::apple);
    EXPECT_THROW(json::decode<Fruit>(Json("pear")), JsonDecodeError);
    EXPECT_THROW(json::decode<Fruit>(Json(1)), JsonDecodeError);
    EXPECT_EQ(json::allCases<Fruit>().size(), 2u);
}

TEST(Json, QtValueAdapters)
{
    const QUuid uuid = QUuid::fromString(QStringLiteral("e621e1f8-c36c-495a-93fc-0c247a3e6e5f"));
    Json encoded = uuid;
    // Written in capitals, although the text it was read from is in small letters.
    EXPECT_EQ(encoded, "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(encoded.get<QUuid>(), uuid);
    EXPECT_THROW(Json("E621E1F8-C36C").get<QUuid>(), JsonDecodeError);
    // Only the whole text: nothing before or after, not even a final line feed.
    for (const char* shape : {"E621E1F8-C36C-495A-93FC-0C247A3E6E5F\n", "\nE621E1F8-C36C-495A-93FC-0C247A3E6E5F",
                              "{E621E1F8-C36C-495A-93FC-0C247A3E6E5F}", "E621E1F8-C36C-495A-93FC-0C247A3E6E5F "}) {
        EXPECT_FALSE(parseUuid(QString::fromLatin1(shape))) << shape;
        EXPECT_THROW(Json(shape).get<QUuid>(), JsonDecodeError) << shape;
    }

    const QDateTime date(QDate(2024, 5, 1), QTime(12, 0, 3), Qt::UTC);
    Json encodedDate = date;
    EXPECT_EQ(encodedDate, "2024-05-01T12:00:03Z");
    EXPECT_EQ(encodedDate.get<QDateTime>(), date);
    // 14:00:03.250 at two hours ahead of UTC is 12:00:03.250 UTC, which is 250 ms after date.
    EXPECT_EQ(Json("2024-05-01T14:00:03.250+02:00").get<QDateTime>(), date.addMSecs(250));
    EXPECT_THROW(Json("2024-05-01").get<QDateTime>(), JsonDecodeError);
    EXPECT_FALSE(json::parseIsoDate(u"2024-05-01T12:00:03Z\n"));
    // One day after 2001-01-01 00:00 UTC, so 24 * 3600 = 86400 seconds.
    EXPECT_DOUBLE_EQ(json::secondsSinceReferenceDate(QDateTime(QDate(2001, 1, 2), QTime(0, 0), Qt::UTC)), 86400.0);

    Json url = QUrl(QStringLiteral("https://example.com/a b"));
    EXPECT_EQ(url, "https://example.com/a%20b");
    Json text = QStringLiteral("h\u00e9 \U0001F600");
    EXPECT_EQ(text.get<QString>(), QStringLiteral("h\u00e9 \U0001F600"));
}

TEST(JSONValue, EqualityIgnoresKeyOrderButNotNumberKinds)
{
    const auto a = JSONValue::fromJson(json::parse(R"({"x": 1, "y": [true, "s", null], "z": {"a": 2.5, "b": 1}})"));
    const auto b = JSONValue::fromJson(json::parse(R"({"z": {"b": 1, "a": 2.5}, "y": [true, "s", null], "x": 1})"));
    EXPECT_EQ(a, b);
    EXPECT_TRUE(objectsEqual(a, b));
    EXPECT_NE(JSONValue(qint64(1)), JSONValue(1.5));
    EXPECT_NE(JSONValue::fromJson(json::parse("[1, 2]")), JSONValue::fromJson(json::parse("[2, 1]")));
    // The second object holds everything the first one does, so looking up the first one's keys
    // alone would call them equal.
    EXPECT_NE(JSONValue::fromJson(json::parse(R"({"x": 1})")), JSONValue::fromJson(json::parse(R"({"x": 1, "y": 1})")));
    // Two equal integers still give false, since neither is an object.
    EXPECT_FALSE(objectsEqual(JSONValue(1), JSONValue(1)));
}

TEST(JSONValue, NumbersReadAsIntegerWhenWhole)
{
    EXPECT_EQ(JSONValue::fromJson(json::parse("2.0")).kind(), JSONValue::Kind::integer);
    EXPECT_EQ(JSONValue::fromJson(json::parse("2.5")).kind(), JSONValue::Kind::real);
    // This is 2^64 - 1, above the qint64 maximum of 2^63 - 1, so it becomes a real; the next value
    // is exactly -2^63 and still fits.
    EXPECT_EQ(JSONValue::fromJson(json::parse("18446744073709551615")).kind(), JSONValue::Kind::real);
    EXPECT_EQ(JSONValue::fromJson(json::parse("-9223372036854775808")).toInt(), std::numeric_limits<qint64>::min());
    // Key order is kept here, b before a, though equality ignores it.
    EXPECT_EQ(json::serialize(JSONValue::fromJson(json::parse(R"({"b": 2, "a": [1.5]})")).json()), R"({"b":2,"a":[1.5]})");
}
