/*
 * Round-trips small structs through json::record tables and pins down which keys are written, in
 * what order, and which error a bad input gives. A table names a struct's members once, and both
 * encode and decode follow that list. Inner's table is also reached through to_json and from_json,
 * so that the vector of Inner inside Sample can be converted element by element. Decoding is all
 * or nothing: a call that throws leaves its target as it was.
 */
#include "common/json_record.h"

#include <gtest/gtest.h>

namespace {

struct Inner {
    qint64 n = 0;
    friend bool operator==(const Inner&, const Inner&) = default;
};

// Keys listed out of alphabetical order, so that the written order shows.
struct Sample {
    QString name;
    std::optional<qint64> count;
    std::vector<Inner> inners;
    bool on = false;
    friend bool operator==(const Sample&, const Sample&) = default;
};

constexpr auto innerJson = json::record<Inner>(json::field("n", &Inner::n));

// The order of this list is the order of writing and of checking, so moving an entry changes both
// the expected texts and the first error reported.
constexpr auto sampleJson = json::record<Sample>(json::field("name", &Sample::name), json::optionalField("count", &Sample::count),
                                                 json::field("inners", &Sample::inners), json::field("on", &Sample::on));

constexpr auto checkedJson = json::record<Inner>(json::objectFirst, json::field("n", &Inner::n));

// Has to stay in the namespace of Inner, where the JSON library looks it up by argument type.
void to_json(Json& json, const Inner& inner)
{
    innerJson.encode(json, inner);
}
void from_json(const Json& json, Inner& inner)
{
    innerJson.decode(json, inner);
}

}  // namespace

TEST(JsonRecord, EncodesInListOrderAndLeavesOutAbsentOptionals)
{
    Json json;
    sampleJson.encode(json, Sample{"a", std::nullopt, {{1}, {2}}, true});
    EXPECT_EQ(json::serialize(json), R"({"name":"a","inners":[{"n":1},{"n":2}],"on":true})");
    // Zero is a value, not an absence, so count is written; the Json still holds the first result,
    // and nothing of that may survive.
    sampleJson.encode(json, Sample{"a", 0, {}, false});
    EXPECT_EQ(json::serialize(json), R"({"name":"a","count":0,"inners":[],"on":false})");
}

TEST(JsonRecord, DecodesStrictlyKeyByKeyInListOrder)
{
    using Kind = JsonDecodeError::Kind;
    const struct {
        const char* text;
        std::optional<Sample> decoded;  // none: fails
        Kind kind = Kind::keyNotFound;
        const char* message = "";
    } cases[] = {
        {R"({"on":true,"inners":[{"n":3}],"count":4,"name":"x"})", Sample{"x", 4, {{3}}, true}},
        {R"({"name":"x","count":null,"inners":[],"on":false})", Sample{"x", std::nullopt, {}, false}},
        {R"({"name":"x","inners":[],"on":false,"other":1})", Sample{"x", std::nullopt, {}, false}},
        // The first failing key in list order is the one reported.
        {R"({"count":"4"})", std::nullopt, Kind::keyNotFound, R"(No value associated with key "name".)"},
        {R"({"name":"x","count":"4"})", std::nullopt, Kind::typeMismatch,
         R"(Expected to decode Int but found another type for key "count".)"},
        {R"({"name":null,"inners":[],"on":false})", std::nullopt, Kind::valueNotFound,
         R"(Expected a value for key "name" but found null.)"},
        {R"({"name":"x","inners":[{}],"on":false})", std::nullopt, Kind::keyNotFound, R"(No value associated with key "n".)"},
        {R"({"name":"x","count":2.5,"inners":[],"on":false})", std::nullopt, Kind::typeMismatch,
         R"(Expected to decode Int but found another type for key "count".)"},
        {R"([1])", std::nullopt, Kind::typeMismatch, R"(Expected to decode Dictionary but found another type for key "name".)"},
    };
    for (const auto& c : cases) {
        // Filled so that leftovers show: count starts at 9, so the rows with a null or missing
        // count pass only if decode resets it to none.
        Sample value{"kept", 9, {}, true};
        const Sample before = value;
        try {
            // In the row with count "4", name comes first and is valid, yet after the failure
            // value must still hold "kept".
            sampleJson.decode(json::parse(c.text), value);
            ASSERT_TRUE(c.decoded) << c.text;
            EXPECT_EQ(value, *c.decoded) << c.text;
        } catch (const JsonDecodeError& error) {
            ASSERT_FALSE(c.decoded) << c.text << ": " << error.what();
            EXPECT_EQ(error.kind(), c.kind) << c.text;
            EXPECT_STREQ(error.what(), c.message) << c.text;
            EXPECT_EQ(value, before) << c.text;  // a failed decoding changes nothing
        }
    }
}

TEST(JsonRecord, ObjectFirstNamesNoKeyForAValueThatIsNotAnObject)
{
    Inner inner;
    try {
        // Without objectFirst the first field reports the problem, as the [1] row above shows with
        // key "name"; here the check of the whole value comes before the fields.
        checkedJson.decode(Json::array(), inner);
        FAIL();
    } catch (const JsonDecodeError& error) {
        EXPECT_STREQ(error.what(), "Expected to decode Dictionary but found another type.");
    }
    checkedJson.decode(json::parse(R"({"n":5})"), inner);
    EXPECT_EQ(inner.n, 5);
    Json json;
    checkedJson.encode(json, inner);
    EXPECT_EQ(json::serialize(json), R"({"n":5})");
}
