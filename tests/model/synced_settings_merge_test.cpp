/*
 * Checks the merging of settings changed on two sides, given as JSON values. With a common base,
 * each key is compared with it to see which side changed, and profiles are matched by id and
 * merged key by key in the same way. Without a base, the remote settings lead and local profiles
 * are matched to remote ones by id or by likeness. Both ways end by giving local profiles whose
 * names clash a name with the device label.
 */
#include "model/synced_settings_merge.h"

#include <gtest/gtest.h>

namespace {

JSONValue parse(const char* text)
{
    return JSONValue::fromJson(Json::parse(text));
}

QStringList names(const JSONValue& settings)
{
    QStringList result;
    for (const auto& profile : profilesArray(settings))
        result.append(profile.value("name")->toString().value_or(QStringLiteral("<none>")));
    return result;
}

// Keeps the order of the profiles, which the tests check along with which ones survive.
QStringList ids(const JSONValue& settings)
{
    QStringList result;
    for (const auto& profile : profilesArray(settings))
        result.append(profile.value("id")->toString().value_or(QString()));
    return result;
}

const QString label = QStringLiteral("Laptop");

// A key changed on one side takes that side's value, and where both sides changed it the local one
// wins: "both" goes from 1 to 2 here and 3 there, and 2 stays. Deleting counts as a change, so
// "deletedHere" is gone although the remote side edited it. A profiles array is present in the
// result even when no input has one.
TEST(SyncedSettingsMerge, PlainKeysFollowTheKeyRule)
{
    const auto base = parse(R"({"both":1,"remoteOnly":1,"deletedHere":1,"deletedThere":1,"same":1})");
    const auto local = parse(R"({"both":2,"remoteOnly":1,"deletedThere":1,"same":1,"addedBoth":"mine","addedHere":true})");
    const auto remote = parse(R"({"both":3,"remoteOnly":3,"deletedHere":3,"same":1,"addedBoth":"theirs","addedThere":[]})");
    const auto merged = mergeSyncedSettings(base, local, remote, label);
    const auto expected = parse(R"({"both":2,"remoteOnly":3,"same":1,"addedBoth":"mine","addedHere":true,
        "addedThere":[],"profiles":[]})");
    EXPECT_EQ(merged, expected) << merged.json().dump();
}

TEST(SyncedSettingsMerge, ADifferentKindOfValueIsAChange)
{
    // Going from 1 to 1.5 changes the number's kind as well as its value, and must count as a
    // local change that beats the remote 7.
    const auto merged = mergeSyncedSettings(parse(R"({"n":1})"), parse(R"({"n":1.5})"), parse(R"({"n":7})"), label);
    EXPECT_EQ(merged.value("n")->toDouble(), 1.5);
    // Null is a value like others: setting it is a change that wins over the remote edit, and the
    // key stays in the result instead of being deleted.
    const auto nulled = mergeSyncedSettings(parse(R"({"s":"x"})"), parse(R"({"s":null})"), parse(R"({"s":"y"})"), label);
    EXPECT_TRUE(nulled.value("s")->isNull());
}

TEST(SyncedSettingsMerge, ReorderedButEqualServerObjectsCountAsUnchanged)
{
    const auto base = parse(R"({"newDrafts":{"underlines":true,"predict":false},
        "profiles":[{"id":"a","name":"A","context":"legal"}]})");
    const auto local = parse(R"({"newDrafts":{"underlines":false,"predict":false},
        "profiles":[{"id":"a","name":"A","context":"legal"}]})");
    // Elsewhere nothing changed, only the key order of the objects.
    const auto remote = parse(R"({"profiles":[{"context":"legal","name":"A","id":"a"}],
        "newDrafts":{"predict":false,"underlines":true}})");
    const auto merged = mergeSyncedSettings(base, local, remote, label);
    EXPECT_EQ(merged.value("newDrafts"), parse(R"({"underlines":false,"predict":false})"));
    EXPECT_EQ(names(merged), QStringList{QStringLiteral("A")});

    // A profile deleted here whose remote copy differs from the base only in key order stays deleted.
    const auto deleted = mergeSyncedSettings(base, parse(R"({"profiles":[{"id":"b","name":"B"}]})"), remote, label);
    EXPECT_EQ(ids(deleted), QStringList{QStringLiteral("b")});
}

TEST(SyncedSettingsMerge, ProfilesDeletedOnOneSide)
{
    // Profiles differ from plain keys in one respect: a deletion loses against an edit on the
    // other side, so no edited profile disappears. It takes effect only if the other side left the
    // profile as it was in the base.
    const auto base = parse(R"({"profiles":[{"id":"a","name":"A","variationCount":3},{"id":"b","name":"B"}]})");
    struct Case {
        const char* name;
        const char* local;
        const char* remote;
        QStringList expectedIDs;
    };
    // The result follows the remote order, and profiles found only on the local side come after
    // it. That is why the profile edited here and deleted there moves from first place to last,
    // giving b, a.
    const Case cases[] = {
        {"deleted here, unchanged there",
         R"({"profiles":[{"id":"b","name":"B"}]})",
         R"({"profiles":[{"id":"a","name":"A","variationCount":3},{"id":"b","name":"B"}]})",
         {"b"}},
        {"deleted here, edited there",
         R"({"profiles":[{"id":"b","name":"B"}]})",
         R"({"profiles":[{"id":"a","name":"A","variationCount":5},{"id":"b","name":"B"}]})",
         {"a", "b"}},
        {"deleted there, unchanged here",
         R"({"profiles":[{"id":"a","name":"A","variationCount":3},{"id":"b","name":"B"}]})",
         R"({"profiles":[{"id":"b","name":"B"}]})",
         {"b"}},
        {"deleted there, edited here",
         R"({"profiles":[{"id":"a","name":"A","variationCount":4},{"id":"b","name":"B"}]})",
         R"({"profiles":[{"id":"b","name":"B"}]})",
         {"b", "a"}},
        {"new on both sides, remote first",
         R"({"profiles":[{"id":"b","name":"B"},{"id":"new-here","name":"H"}]})",
         R"({"profiles":[{"id":"new-there","name":"T"},{"id":"b","name":"B"}]})",
         {"new-there", "b", "new-here"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ids(mergeSyncedSettings(base, parse(c.local), parse(c.remote), label)), c.expectedIDs) << c.name;
}

// Ids match without regard to letter case, so "abc" and "ABC" are one profile. The remote spelling
// is kept, and each side's edit survives: the count of 5 from here and the instructions from
// there.
TEST(SyncedSettingsMerge, ProfilesMergeKeyByKeyAndKeepTheRemoteIdentifierText)
{
    const auto base = parse(R"({"profiles":[{"id":"abc","name":"A","variationCount":3,"customInstructions":""}]})");
    const auto local = parse(R"({"profiles":[{"id":"abc","name":"A","variationCount":5,"customInstructions":""}]})");
    const auto remote = parse(R"({"profiles":[{"id":"ABC","name":"A","variationCount":3,"customInstructions":"warm"}]})");
    const auto merged = profilesArray(mergeSyncedSettings(base, local, remote, label));
    ASSERT_EQ(merged.size(), 1);
    EXPECT_EQ(merged[0], parse(R"({"id":"ABC","name":"A","variationCount":5,"customInstructions":"warm"})"));
}

TEST(SyncedSettingsMerge, NameClashesGetTheDeviceLabel)
{
    // After the key merge the three names are "MAIL", "Mail" and " mail ", which are equal once
    // trimmed and compared without case. The remote name stays, the second gets the label, and the
    // third, trimmed and labelled, clashes again with the second and so gets the number 2.
    const auto base = parse(R"({"profiles":[{"id":"1","name":"One"},{"id":"2","name":"Two"},{"id":"3","name":"Three"}]})");
    const auto local = parse(R"({"profiles":[{"id":"1","name":"One"},{"id":"2","name":"Mail"},{"id":"3","name":" mail "}]})");
    const auto remote = parse(R"({"profiles":[{"id":"1","name":"MAIL"},{"id":"2","name":"Two"},{"id":"3","name":"Three"}]})");
    EXPECT_EQ(names(mergeSyncedSettings(base, local, remote, label)), (QStringList{"MAIL", "Mail (Laptop)", "mail (Laptop) 2"}));
}

TEST(SyncedSettingsMerge, LongNamesAreCutToMakeRoomForTheLabel)
{
    const QString forty(40, QLatin1Char('n'));
    // The names are put in below, since both profiles need the same one of 40 letters to force a
    // clash.
    const QList<JSONValue> profiles{parse(R"({"id":"r"})"), parse(R"({"id":"l"})")};
    QList<JSONValue> named = profiles;
    named[0].insert("name", forty);
    named[1].insert("name", forty);
    // The second argument lists the ids that may be renamed; the other profile keeps its name. The
    // suffix " (Laptop)" takes 9 characters, so 31 of the 40 letters remain and the total is 40
    // again.
    const auto deduped = dedupeProfileNames(named, {QStringLiteral("l")}, label);
    EXPECT_EQ(deduped[1].value("name")->toString(), QString(31, QLatin1Char('n')) + QStringLiteral(" (Laptop)"));

    // A label of 45 characters leaves no room, so the name is cut to nothing. The label itself is
    // not shortened, and the result has 48 characters.
    const QString longLabel(45, QLatin1Char('L'));
    const auto withLongLabel = dedupeProfileNames(named, {QStringLiteral("l")}, longLabel);
    EXPECT_EQ(withLongLabel[1].value("name")->toString(), QStringLiteral(" (") + longLabel + QStringLiteral(")"));
}

// By the usual rule the profile would go, as it was deleted there and not changed here. That would
// leave no profiles, so the local ones are kept instead.
TEST(SyncedSettingsMerge, DroppingEveryProfileFallsBackToTheLocalOnes)
{
    const auto base = parse(R"({"profiles":[{"id":"a","name":"A"}]})");
    const auto local = parse(R"({"profiles":[{"id":"a","name":"A"}]})");
    const auto remote = parse(R"({"profiles":[]})");
    EXPECT_EQ(ids(mergeSyncedSettings(base, local, remote, label)), QStringList{QStringLiteral("a")});
}

// With no base there is no telling which side changed a key, so the remote value wins where there
// is one: "de" replaces "fr". A remote null counts as no value and lets the local newDrafts
// through.
TEST(SyncedSettingsMerge, WithoutBase)
{
    // L1 pairs with R1 because the trimmed names match without case and the settings both have are
    // equal; the scope that only R1 has does not prevent it. L2 has other instructions than R2, so
    // it is kept as a profile of its own, last and with the label. R3 pairs with r3 by id alone,
    // and the remote name stands.
    const auto local = parse(R"({"newDrafts":{"predict":true},"lang":"fr","profiles":[
        {"id":"L1","name":" Mail ","context":"legal","variationCount":3,"customInstructions":"x"},
        {"id":"L2","name":"Notes","context":"legal","variationCount":3,"customInstructions":"mine"},
        {"id":"R3","name":"Same id"}]})");
    const auto remote = parse(R"({"newDrafts":null,"lang":"de","profiles":[
        {"id":"R1","name":"mail","context":"legal","variationCount":3,"customInstructions":"x","replacementScope":"sentence"},
        {"id":"R2","name":"notes","context":"legal","variationCount":3,"customInstructions":"theirs"},
        {"id":"r3","name":"Other name"}]})");
    const auto [settings, matched] = mergeSyncedSettingsWithoutBase(local, remote, label);
    EXPECT_EQ(settings.value("newDrafts"), parse(R"({"predict":true})"));
    EXPECT_EQ(settings.value("lang")->toString(), QStringLiteral("de"));
    EXPECT_EQ(ids(settings), (QStringList{"R1", "R2", "r3", "L2"}));
    EXPECT_EQ(names(settings), (QStringList{"mail", "notes", "Other name", "Notes (Laptop)"}));
    // The map goes from local to remote ids, all in lower case, and includes the pair whose ids
    // were equal already. L2 found no partner and is not in it.
    EXPECT_EQ(matched, (QMap<QString, QString>{{"l1", "r1"}, {"r3", "r3"}}));
}

TEST(SyncedSettingsMerge, ProfilesArrayAndByID)
{
    EXPECT_TRUE(profilesArray(parse(R"({})")).isEmpty());
    EXPECT_TRUE(profilesArray(parse(R"({"profiles":{"id":"a"}})")).isEmpty());
    // Entries that are not objects are skipped, so the 1 and the "x" go and four profiles remain,
    // two of them without a usable id.
    const auto profiles =
        profilesArray(parse(R"({"profiles":[1,{"id":"A","n":1},"x",{"id":"a","n":2},{"n":3},{"id":5,"n":4}]})"));
    ASSERT_EQ(profiles.size(), 4);
    const auto byID = profilesByID(profiles);
    // "A" and "a" share one key, and the profile without an id shares the empty key with the one
    // whose id is a number. In both pairs the first profile wins, giving n of 1 and 3.
    EXPECT_EQ(byID.size(), 2);
    EXPECT_EQ(byID.value(QStringLiteral("a")).value("n")->toInt(), 1);
    EXPECT_EQ(byID.value(QString()).value("n")->toInt(), 3);
}

}  // namespace
