/*
 * Tests how a writing profile is read from and written to JSON, turned into a steering context and
 * a sync object, and named. Decoding insists on a usable id and lets other bad values fall back to
 * their defaults, while unknown keys travel along in extra. Limits on length belong to the later
 * steps: decoding keeps long texts, and steeringContext and syncObject shorten them. The name
 * checks work on a list of existing profiles, and clipUTF16 is tested directly for cuts inside a
 * character.
 */
#include "model/writing_profile.h"

#include <gtest/gtest.h>

namespace {

const QString twoUnitEmoji = QStringLiteral("\U0001F600");  // two UTF-16 units
const char* someID = "6F9619FF-8B86-D011-B42D-00C04FC964FF";

WritingProfile decode(const char* text)
{
    return Json::parse(text).get<WritingProfile>();
}

WritingProfile named(const QString& name)
{
    WritingProfile profile;
    profile.name = name;
    return profile;
}

TEST(WritingProfile, OnlyIdDecodesToDefaultsAndEncodesEveryKey)
{
    // The id is read in lower case and written in upper case. Defaults are written out too, and a
    // missing context becomes an explicit null rather than a missing key.
    const auto profile = decode(R"({"id":"6f9619ff-8b86-d011-b42d-00c04fc964ff"})");
    EXPECT_EQ(profile.name, QString());
    EXPECT_FALSE(profile.contextSlug);
    EXPECT_EQ(profile.scopeSlug, QStringLiteral("whole-selection"));
    EXPECT_EQ(profile.variationCount, 3);
    EXPECT_EQ(profile.customInstructions, QString());
    EXPECT_TRUE(profile.extra.keys().empty());
    EXPECT_EQ(Json(profile), Json::parse(R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":"","context":null,
        "replacementScope":"whole-selection","variationCount":3,"customInstructions":""})"));
}

TEST(WritingProfile, FailsOnlyWithoutAUsableId)
{
    // No id, an id that is not a UUID, an id of the wrong type, and a document that is not an
    // object.
    EXPECT_THROW(decode(R"({"name":"x"})"), JsonDecodeError);
    EXPECT_THROW(decode(R"({"id":"not-a-uuid"})"), JsonDecodeError);
    EXPECT_THROW(decode(R"({"id":42})"), JsonDecodeError);
    EXPECT_THROW(decode(R"([1])"), JsonDecodeError);
}

TEST(WritingProfile, EveryOtherKeyFallsBackOnItsOwn)
{
    struct Case {
        const char* count;
        qint64 expected;
    };
    // Whole numbers are clamped to 1 through 10, while a string or a fraction counts as unusable
    // and gives the default 3. The last value is the largest unsigned 64-bit number. It has to
    // clamp to 10; read as a signed number it would turn into -1 and end up as 1.
    for (const Case c : {Case{"0", 1}, Case{"-5", 1}, Case{"42", 10}, Case{"7", 7}, Case{"\"5\"", 3}, Case{"2.5", 3},
                         Case{"18446744073709551615", 10}}) {
        const std::string text = std::string(R"({"id":")") + someID + R"(","variationCount":)" + c.count + "}";
        EXPECT_EQ(decode(text.c_str()).variationCount, c.expected) << c.count;
    }
    // Four keys with wrong types in one object: each falls back separately and none makes the
    // decoding throw.
    const auto profile = decode(R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","name":7,"context":5,
        "replacementScope":null,"customInstructions":["x"]})");
    EXPECT_EQ(profile.name, QString());
    EXPECT_FALSE(profile.contextSlug);
    EXPECT_EQ(profile.scopeSlug, QStringLiteral("whole-selection"));
    EXPECT_EQ(profile.customInstructions, QString());
}

TEST(WritingProfile, UnknownKeysAreCarriedThroughUnchanged)
{
    // The number types must survive the round trip as well as the values: 1 stays an integer and
    // 2.5 a float, and the nested null is kept.
    const auto profile = decode(R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF","future":[1,2.5,null],"name":"Mail"})");
    ASSERT_TRUE(profile.extra.contains("future"));
    const Json written = profile;
    EXPECT_EQ(written["future"].dump(), "[1,2.5,null]");
    EXPECT_TRUE(written["future"][0].is_number_integer());
    EXPECT_TRUE(written["future"][1].is_number_float());
    EXPECT_EQ(written.get<WritingProfile>(), profile);

    // Only the first element differs, 1.5 against 1, which shows that equality looks into the
    // carried keys.
    auto changed = profile;
    changed.extra.insert("future", JSONValue::fromJson(Json::parse("[1.5,2.5,null]")));
    EXPECT_NE(changed, profile);
}

TEST(WritingProfile, NamesAndInstructionsAreNotShortenedWhenDecoded)
{
    // 300 units are more than syncObject lets through for either field, 40 for the name and 200
    // for the instructions.
    const QString longName(300, QLatin1Char('n'));
    Json json = Json::parse(R"({"id":"6F9619FF-8B86-D011-B42D-00C04FC964FF"})");
    json["name"] = longName;
    json["customInstructions"] = longName;
    const auto profile = json.get<WritingProfile>();
    EXPECT_EQ(profile.name, longName);
    EXPECT_EQ(profile.customInstructions, longName);
}

TEST(WritingProfile, SteeringContext)
{
    // The count drops from 14 to 10 and the instructions from 250 to 200 units. The scope slug is
    // left at its default, whole-selection, which comes out as ReplacementScope::sentence.
    WritingProfile profile;
    profile.contextSlug = QStringLiteral("legal");
    profile.variationCount = 14;
    profile.customInstructions = QString(250, QLatin1Char('i'));
    EXPECT_EQ(profile.steeringContext(),
              SuggestionSteeringContext(DomainProfile::legal, QString(200, QLatin1Char('i')), ReplacementScope::sentence, 10,
                                        SuggestionMode::check, false, std::nullopt));
    // Slugs are matched by exact case. An unknown one gives the same domain profile as having
    // none.
    profile.contextSlug = QStringLiteral("Legal");
    EXPECT_EQ(profile.steeringContext().domainProfile(), DomainProfile::businessFinance);
    profile.contextSlug.reset();
    EXPECT_EQ(profile.steeringContext().domainProfile(), DomainProfile::businessFinance);
}

TEST(WritingProfile, SyncObject)
{
    WritingProfile profile = named(QString(45, QLatin1Char('a')));
    profile.customInstructions = QString(250, QLatin1Char('i'));
    profile.variationCount = 14;
    // A carried key with the name of a real field must not win: the object below has the profile's
    // own name, not "stale". The other carried key is passed on.
    profile.extra.insert("name", "stale");
    profile.extra.insert("future", true);

    // Without an id argument the profile's own id is written; a given one is used as it stands.
    // The second argument decides whether a default scope is written: false leaves the key out,
    // true includes it.
    JSONValue object = profile.syncObject(std::nullopt, false);
    EXPECT_EQ(object.value("name")->toString(), QString(40, QLatin1Char('a')));
    EXPECT_EQ(object.value("customInstructions")->toString()->size(), 200);
    EXPECT_EQ(object.value("variationCount")->toInt(), 14);  // not clamped
    EXPECT_TRUE(object.value("context")->isNull());
    EXPECT_EQ(object.value("id")->toString(), uuidText(profile.id));
    EXPECT_EQ(object.value("future")->toBool(), true);
    EXPECT_FALSE(object.contains("replacementScope"));
    EXPECT_EQ(profile.syncObject(QStringLiteral("lower-id"), true).value("replacementScope")->toString(),
              QStringLiteral("whole-selection"));
    EXPECT_EQ(profile.syncObject(QStringLiteral("lower-id"), true).value("id")->toString(), QStringLiteral("lower-id"));

    // A scope other than the default is written even when the second argument is false.
    profile.scopeSlug = QStringLiteral("sentence");
    EXPECT_EQ(profile.syncObject(std::nullopt, false).value("replacementScope")->toString(), QStringLiteral("sentence"));

    profile.name = QString(39, QLatin1Char('a')) + twoUnitEmoji;  // unit 40 falls inside the twoUnitEmoji
    // 39 letters and the emoji make 41 units. Cutting at 40 would leave half of the emoji, so it
    // goes entirely and 39 units remain.
    EXPECT_EQ(profile.syncObject(std::nullopt, false).value("name")->toString(), QString(39, QLatin1Char('a')));
}

TEST(WritingProfile, NameCheck)
{
    WritingProfile mail = named(QStringLiteral("Mail"));
    // The second name keeps its spaces on purpose, for the comparison at the end of the test.
    const QList<WritingProfile> profiles{mail, named(QStringLiteral("  Spaced  "))};
    EXPECT_EQ(profileNameCheck(QStringLiteral("   "), std::nullopt, profiles), ProfileNameCheck::empty);
    EXPECT_EQ(profileNameCheck(QStringLiteral("\n"), std::nullopt, profiles), ProfileNameCheck::empty);
    // The typed name is trimmed, line breaks included, and compared without regard to case.
    // Passing a profile's id exempts that profile, so it can keep its own name or change just the
    // case.
    EXPECT_EQ(profileNameCheck(QStringLiteral("mail"), std::nullopt, profiles), ProfileNameCheck::taken);
    EXPECT_EQ(profileNameCheck(QStringLiteral(" mail\n"), std::nullopt, profiles), ProfileNameCheck::taken);
    EXPECT_EQ(profileNameCheck(QStringLiteral("mail"), mail.id, profiles), ProfileNameCheck::fine);
    // Stored names are compared as stored, not trimmed.
    EXPECT_EQ(profileNameCheck(QStringLiteral("spaced"), std::nullopt, profiles), ProfileNameCheck::fine);
}

TEST(WritingProfile, UniqueName)
{
    QList<WritingProfile> profiles{named(QStringLiteral("Profile"))};
    // An empty or blank wish stands for "Profile". Numbers start at 2 and go up until one is free,
    // and a name that is not taken comes back unchanged.
    EXPECT_EQ(uniqueProfileName(QString(), profiles), QStringLiteral("Profile 2"));
    profiles.append(named(QStringLiteral("Profile 2")));
    EXPECT_EQ(uniqueProfileName(QStringLiteral("  "), profiles), QStringLiteral("Profile 3"));
    EXPECT_EQ(uniqueProfileName(QStringLiteral("Fresh"), profiles), QStringLiteral("Fresh"));

    const QString forty = QString(39, QLatin1Char('x')) + twoUnitEmoji;  // 40 characters, 41 units
    profiles.append(named(forty));
    // The suffix " 2" needs two characters, so the base is cut from 40 to 38 and the result is 40
    // again. The emoji and one x make room.
    EXPECT_EQ(uniqueProfileName(forty, profiles), QString(38, QLatin1Char('x')) + QStringLiteral(" 2"));
}

TEST(WritingProfile, ClipUTF16NeverSplitsACharacter)
{
    // Three emoji of two units each and two joiners of one unit each: 6 + 2 = 8.
    const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467");  // one character, 8 units
    struct Case {
        QString text;
        qsizetype limit;
        QString expected;
    };
    // A character that does not fit completely is left out, even if that leaves nothing: the e and
    // its combining accent are one character of two units, so a limit of 1 gives an empty string.
    // The letter before the family makes 9 units, one over the limit of 8, and the whole family
    // goes. A character that ends exactly at the limit stays.
    const Case cases[] = {
        {QStringLiteral("abc"), 3, QStringLiteral("abc")},
        {QStringLiteral("abcd"), 3, QStringLiteral("abc")},
        {QStringLiteral("ab") + twoUnitEmoji, 3, QStringLiteral("ab")},
        {QStringLiteral("a") + twoUnitEmoji, 3, QStringLiteral("a") + twoUnitEmoji},
        {QStringLiteral("a") + family, 8, QStringLiteral("a")},
        {QStringLiteral("e\u0301x"), 1, QString()},
        {QStringLiteral("abc"), 0, QString()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(clipUTF16(c.text, c.limit), c.expected) << c.text.toStdString() << " " << c.limit;
}

}  // namespace
