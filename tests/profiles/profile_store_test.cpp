/*
 * Checks the store of writing profiles, languages and related settings over in-memory preferences.
 * Start-up reads the stored values, repairs or drops what it cannot use and writes the result
 * back, so tests must fill the preferences before they open the store. Edits are then checked both
 * through the store and in the stored keys. A counter follows the signal for changes to the synced
 * set: local edits raise it, while applying a set from the account must not. The remaining tests
 * cover that exchange and the base kept for merging.
 */
#include "profiles/profile_store.h"

#include "platform/settings_keys.h"
#include "support/platform/in_memory_defaults.h"

#include <gtest/gtest.h>

namespace {

// Both ids consist of digits only, so they read the same whichever letter case the store writes.
const QString workID = QStringLiteral("11111111-1111-1111-1111-111111111111");
const QString homeID = QStringLiteral("22222222-2222-2222-2222-222222222222");

QUuid uuid(const QString& text)
{
    // The text must be a valid id, since the result is used without a check.
    return *parseUuid(text);
}

Json parse(const char* text)
{
    return Json::parse(text);
}

class ProfileStoreTest : public testing::Test {
protected:
    // Replaces any store opened earlier, so references into the old one are no longer valid. Its
    // signal connection goes with it, and nothing is counted twice.
    ProfileStore& open()
    {
        // The languages are looked up at each call, so a test can change the list after opening
        // and the store sees the new one.
        m_store.emplace(defaults, [this] { return systemLanguages; });
        // Connected once the store is built, so signals raised during construction are not
        // counted.
        QObject::connect(&*m_store, &ProfileStore::syncedSetChanged, [this] { ++syncedChanges; });
        return *m_store;
    }
    void storeProfiles(const char* json) { defaults.write(SettingKeys::writingProfiles, QByteArray(json)); }
    // A base that decodes, so that its absence after start-up means the store dropped it.
    void storeBase()
    {
        defaults.write(SettingKeys::profileSyncBase, QByteArray(R"({"account":"a","rev":3,"set":{"profiles":[]}})"));
    }

    InMemoryDefaults defaults;
    QStringList systemLanguages{"en-US", "de-DE"};
    int syncedChanges = 0;
    std::optional<ProfileStore> m_store;
};

TEST_F(ProfileStoreTest, FirstStartMakesOneProfileAndWritesItsKeys)
{
    const ProfileStore& store = open();
    // Must hold before first() is used, which is not allowed on an empty list.
    ASSERT_EQ(store.profiles().size(), 1);
    const WritingProfile& first = store.profiles().first();
    EXPECT_EQ(first.name, "My profile");
    EXPECT_EQ(first.scopeSlug, "whole-selection");
    EXPECT_EQ(first.variationCount, 3);
    EXPECT_FALSE(first.contextSlug);
    EXPECT_EQ(store.defaultProfileID(), first.id);
    EXPECT_EQ(defaults.read(SettingKeys::defaultWritingProfileID), uuidText(first.id));
    EXPECT_EQ(defaults.read(SettingKeys::appearanceSetting), "auto");
    EXPECT_TRUE(defaults.contains("writingProfiles"));
    EXPECT_EQ(store.writingLanguage(), "en");
    // Of the system languages en-US and de-DE, the one that is not English is taken, with its
    // region.
    EXPECT_EQ(store.yourLanguage(), "de-DE");
    EXPECT_EQ(defaults.read(SettingKeys::yourLanguage), "de-DE");
    EXPECT_EQ(syncedChanges, 0);
}

TEST_F(ProfileStoreTest, StartUpReadsAndCleansStoredValues)
{
    systemLanguages = {"en-GB"};
    storeProfiles(R"([{"id":"11111111-1111-1111-1111-111111111111","name":"Work"}])");
    // Names a profile that is not in the stored list, so the default falls to the one that is, and
    // the stored id is corrected too.
    defaults.write(SettingKeys::defaultWritingProfileID, homeID);
    // A value the store does not recognise reads as automatic.
    defaults.write(SettingKeys::appearanceSetting, "Dark");
    defaults.write(SettingKeys::writingLanguage, "english");
    // Five entries become three: FR-ca is dropped because French is already there as fr, then it
    // takes the third place and es no longer fits.
    defaults.write(SettingKeys::recentTranslateTargets, {"fr", "de", "FR-ca", "it", "es"});
    defaults.write(SettingKeys::rulesTurnedOff, true);
    const ProfileStore& store = open();
    EXPECT_EQ(store.defaultProfileID(), uuid(workID));
    EXPECT_EQ(defaults.read(SettingKeys::defaultWritingProfileID), workID);
    EXPECT_EQ(store.appearanceSetting(), AppearanceSetting::automatic);
    EXPECT_EQ(store.writingLanguage(), "en");
    EXPECT_EQ(store.yourLanguage(), std::nullopt);  // every system language is English
    EXPECT_FALSE(defaults.contains("yourLanguage"));
    EXPECT_EQ(store.recentTranslateTargets(), (QStringList{"fr", "de", "it"}));
    EXPECT_FALSE(defaults.contains("rulesTurnedOff"));
}

// A profile that does not decode costs only itself: the stored list is kept aside and the sync
// base dropped, so that the next merge runs without a base and deletes nothing on the account.
TEST_F(ProfileStoreTest, UndecodableProfilesAreSkippedKeptAsideAndDropTheSyncBase)
{
    struct Case {
        const char* name;
        const char* stored;
        QStringList names;  // of the profiles read; "My profile" when none
        // Decides two checks at once: the stored bytes are kept aside exactly when the base is
        // dropped.
        bool setAside;
    };
    const Case cases[] = {
        {"all decode", R"([{"id":"11111111-1111-1111-1111-111111111111","name":"Work"}])", {"Work"}, false},
        {"one without an id",
         R"([{"id":"11111111-1111-1111-1111-111111111111","name":"Work"},{"name":"Lost"},)"
         R"({"id":"22222222-2222-2222-2222-222222222222","name":"Home"}])",
         {"Work", "Home"},
         true},
        {"an element that is no object", R"([7,{"id":"22222222-2222-2222-2222-222222222222","name":"Home"}])", {"Home"}, true},
        {"not JSON", "[{", {"My profile"}, true},
        {"not an array", R"({"id":"x"})", {"My profile"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Also removes the bytes set aside by the case before.
        defaults.clear();
        storeProfiles(c.stored);
        storeBase();
        const ProfileStore& store = open();
        QStringList names;
        for (const auto& profile : store.profiles())
            names.append(profile.name);
        EXPECT_EQ(names, c.names);
        // The copy holds the whole stored text, including the profiles that did decode, and not
        // just the rejected parts.
        EXPECT_EQ(defaults.stored(SettingKeys::writingProfilesUnreadable),
                  c.setAside ? std::optional(QByteArray(c.stored)) : std::nullopt);
        EXPECT_EQ(store.syncBase().has_value(), !c.setAside);
    }
}

TEST_F(ProfileStoreTest, AddCopyAndDelete)
{
    ProfileStore& store = open();
    const QUuid first = store.profiles().first().id;
    store.renameProfile(first, "Work");
    store.setDomain(first, DomainProfile::legal);
    store.setCustomInstructions(first, "Short.");
    WritingProfile withExtra = store.profiles().first();
    // A key the store does not know, used to see whether a copy takes it over.
    withExtra.extra.insert("future", true);
    store.setProfiles({withExtra});
    // The preparations above count as changes too, so counting starts again here.
    syncedChanges = 0;

    const auto copy = store.addProfile(first);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->name, "Work copy");
    EXPECT_EQ(copy->contextSlug, withExtra.contextSlug);
    EXPECT_EQ(copy->customInstructions, "Short.");
    // The copy takes over context and instructions but not the unknown keys.
    EXPECT_TRUE(copy->extra.keys().empty());
    EXPECT_EQ(store.defaultProfileID(), first);
    EXPECT_EQ(store.addProfile()->name, "New profile");
    EXPECT_EQ(syncedChanges, 2);

    while (store.profiles().size() < ProfileStore::profileLimit)
        ASSERT_TRUE(store.addProfile());
    EXPECT_EQ(store.addProfile(), std::nullopt);
    EXPECT_EQ(store.profiles().size(), 10);

    // Deletes the current default, which then passes to the copy, in the store and in the
    // preferences.
    store.deleteProfile(first);
    EXPECT_EQ(store.defaultProfileID(), copy->id);
    EXPECT_EQ(defaults.read(SettingKeys::defaultWritingProfileID), uuidText(copy->id));
    while (store.profiles().size() > 1)
        store.deleteProfile(store.profiles().last().id);
    // The last profile cannot be deleted, so the list never becomes empty.
    store.deleteProfile(store.profiles().first().id);
    EXPECT_EQ(store.profiles().size(), 1);
    // An id that no profile has leaves the default as it was.
    store.setDefaultProfile(QUuid::createUuid());
    EXPECT_EQ(store.defaultProfileID(), copy->id);
}

TEST_F(ProfileStoreTest, ProfileEditsNormaliseAndWriteOnlyChanges)
{
    ProfileStore& store = open();
    const QUuid id = store.profiles().first().id;
    store.renameProfile(id, " \n Travel \n");
    EXPECT_EQ(store.profiles().first().name, "Travel");
    // The emoji takes two UTF-16 units, the 40th and 41st, so a plain cut at 40 would leave half
    // of it.
    store.renameProfile(id, QString(39, 'a') + QStringLiteral("😀bcd"));
    EXPECT_EQ(store.profiles().first().name, QString(39, 'a'));  // the character cut at 40 goes whole

    // The count is held between 1 and 10: 0 becomes 1, 12 becomes 10, and 4 stays.
    const std::pair<qint64, qint64> counts[] = {{0, 1}, {12, 10}, {4, 4}};
    for (const auto& [given, stored] : counts) {
        store.setVariationCount(id, given);
        EXPECT_EQ(store.profiles().first().variationCount, stored);
    }

    struct InstructionsCase {
        int current;
        int given;
        int stored;
    };
    // The limit is 200 or the current length, whichever is larger. From 150, a text of 230 is cut
    // to 200; from 260, one of 240 is kept whole and one of 270 is cut to 260. Long texts can thus
    // be edited down without a sudden loss.
    const InstructionsCase instructions[] = {{150, 230, 200}, {260, 240, 240}, {260, 270, 260}, {10, 200, 200}};
    for (const auto& c : instructions) {
        WritingProfile profile = store.profiles().first();
        profile.customInstructions = QString(c.current, 'c');
        // Takes the text at full length; the limit applies in setCustomInstructions(), not here.
        store.setProfiles({profile});
        store.setCustomInstructions(id, QString(c.given, 'n'));
        EXPECT_EQ(store.profiles().first().customInstructions.size(), c.stored) << c.current << " " << c.given;
    }
    syncedChanges = 0;
    const QByteArray before = defaults.read(SettingKeys::writingProfiles);
    // With the key gone, any write by the two calls below would bring it back, so its absence
    // shows that nothing was written.
    defaults.remove(SettingKeys::writingProfiles);
    store.setCustomInstructions(id, store.profiles().first().customInstructions);
    store.renameProfile(QUuid::createUuid(), "Nobody");
    EXPECT_EQ(syncedChanges, 0);
    EXPECT_FALSE(defaults.contains("writingProfiles"));
}

TEST_F(ProfileStoreTest, LanguagesAndTargets)
{
    ProfileStore& store = open();
    store.setYourLanguage("en");
    store.setRecentTranslateTargets({"en-GB", "de"});
    // The most recent target is passed over because en-GB is the user's own language, en, apart
    // from the region.
    EXPECT_EQ(store.translateTarget(), "de");
    store.setRecentTranslateTargets({});
    // With no recent target left to offer, the writing language is used.
    EXPECT_EQ(store.translateTarget(), store.writingLanguage());
    store.setYourLanguage(std::nullopt);
    store.setRecentTranslateTargets({"en-GB", "de"});
    EXPECT_EQ(store.translateTarget(), "en-GB");

    store.setYourLanguage("de-CH");
    // Choosing the language already set, without its region, keeps the more exact de-CH.
    store.chooseYourLanguage("de");
    EXPECT_EQ(store.yourLanguage(), "de-CH");
    store.setYourLanguage("fr");
    store.setWritingLanguage("de-DE");
    store.setRecentTranslateTargets({"it"});
    // The choice is the language being written, so the two trade places: fr becomes the writing
    // language and de the user's own. The new writing language also goes to the front of the
    // recent targets.
    store.chooseYourLanguage("de");
    EXPECT_EQ(store.writingLanguage(), "fr");
    EXPECT_EQ(store.yourLanguage(), "de");
    EXPECT_EQ(store.recentTranslateTargets(), (QStringList{"fr", "it"}));
    // Text that is no language tag is ignored.
    store.chooseYourLanguage("not a tag");
    EXPECT_EQ(store.yourLanguage(), "de");

    systemLanguages = {"pt-BR", "en"};
    // Without a stored choice the first system language counts, then English when there is none; a
    // stored choice, as further below, wins over both.
    EXPECT_EQ(store.readingLanguage(), "pt-BR");
    systemLanguages = {};
    EXPECT_EQ(store.readingLanguage(), "en");
    defaults.write(SettingKeys::readingLanguage, "ja");
    EXPECT_EQ(store.readingLanguage(), "ja");
    // An id without a profile falls back to the default profile.
    defaults.write(SettingKeys::readingProfileID, uuidText(QUuid::createUuid()));
    EXPECT_EQ(store.readingProfile(), store.defaultProfile());
}

TEST_F(ProfileStoreTest, NewDraftsAreSignalledOnlyWhenTheyChange)
{
    ProfileStore& store = open();
    store.setNewDrafts(false, std::nullopt);
    // The part given as no value is left out of the object and not stored as null.
    EXPECT_TRUE(objectsEqual(*store.newDrafts(), JSONValue::fromJson(parse(R"({"underlines":false})"))));
    EXPECT_TRUE(defaults.contains("newDrafts"));
    EXPECT_EQ(syncedChanges, 1);
    store.setNewDrafts(false, std::nullopt);
    EXPECT_EQ(syncedChanges, 1);
    // With no values at all the setting is removed, which counts as a change.
    store.setNewDrafts(std::nullopt);
    EXPECT_FALSE(defaults.contains("newDrafts"));
    EXPECT_EQ(syncedChanges, 2);
}

TEST_F(ProfileStoreTest, SyncBaseRoundTripsAndUndecodableReadsAsNone)
{
    ProfileStore& store = open();
    const ProfileStore::SyncBase base{.account = "a", .rev = 9, .set = JSONValue::fromJson(parse(R"({"x":1})"))};
    store.saveSyncBase(base);
    EXPECT_EQ(store.syncBase(), base);
    // The revision is text and not a number, so the base as a whole reads as none. It is written
    // past the store, which reads it anew at each call.
    defaults.write(SettingKeys::profileSyncBase, QByteArray(R"({"account":"a","rev":"9","set":{}})"));
    EXPECT_EQ(store.syncBase(), std::nullopt);
    store.saveSyncBase(std::nullopt);
    EXPECT_FALSE(defaults.contains("profileSyncBase"));
}

TEST_F(ProfileStoreTest, SyncedSetKeepsTheAccountsSpellingsAndKeys)
{
    storeProfiles(R"([{"id":"11111111-1111-1111-1111-111111111111","name":"Work","replacementScope":"whole-selection"},)"
                  R"({"id":"22222222-2222-2222-2222-222222222222","name":"Home","replacementScope":"whole-selection"}])");
    const ProfileStore& store = open();
    // Stands for the set the account already has: a key the store does not know, a drafts setting
    // the store has no value for, and one of the two profiles with its scope spelled out.
    const JSONValue previous =
        JSONValue::fromJson(parse(R"({"other":[1],"newDrafts":{"predict":true},"profiles":[)"
                                  R"({"id":"11111111-1111-1111-1111-111111111111","replacementScope":"whole-selection"}]})"));
    const Json set = store.syncedSet(previous).json();
    EXPECT_EQ(set["other"], parse("[1]"));
    EXPECT_EQ(set["newDrafts"], parse(R"({"predict":true})"));
    ASSERT_EQ(set["profiles"].size(), 2u);
    EXPECT_EQ(set["profiles"][0]["id"], "11111111-1111-1111-1111-111111111111");
    // Both local profiles have the same scope, which is the default. It is written out only here,
    // because the account's version of this profile had it.
    EXPECT_EQ(set["profiles"][0]["replacementScope"], "whole-selection");
    EXPECT_EQ(set["profiles"][1]["id"], homeID.toStdString());
    EXPECT_FALSE(set["profiles"][1].contains("replacementScope"));
    EXPECT_EQ(store.syncedSet(std::nullopt).json()["profiles"].size(), 2u);
}

TEST_F(ProfileStoreTest, ApplySynced)
{
    storeProfiles(R"([{"id":"11111111-1111-1111-1111-111111111111","name":"Work"}])");
    struct Case {
        const char* name;
        const char* set;
        // When false, the set changes nothing, neither the profiles nor the drafts setting.
        bool apply;
        // Maps the old id of a profile, in lower case, to the id that takes its place.
        QHash<QString, QString> replaced;
        QStringList names;
        QString defaultID;
        bool newDrafts;
    };
    // A set without a usable profile leaves the local ones alone, yet its drafts setting still
    // applies, and a missing one removes the local value. A replaced default follows the map to
    // Home although A comes first; without an entry in the map, it moves to a profile that is
    // left.
    const Case cases[] = {
        {"not applied",
         R"({"profiles":[{"id":"22222222-2222-2222-2222-222222222222","name":"Home"}]})",
         false,
         {},
         {"Work"},
         workID,
         true},
        {"no readable profile", R"({"profiles":[{"name":"x"},3]})", true, {}, {"Work"}, workID, false},
        {"profiles missing", R"({"newDrafts":{"predict":true}})", true, {}, {"Work"}, workID, true},
        {"default replaced",
         R"({"profiles":[{"id":"33333333-3333-3333-3333-333333333333","name":"A"},{"id":"22222222-2222-2222-2222-222222222222","name":"Home"}]})",
         true,
         {{workID.toLower(), homeID}},
         {"A", "Home"},
         homeID,
         false},
        {"default gone",
         R"({"profiles":[{"id":"22222222-2222-2222-2222-222222222222","name":"Home"}]})",
         true,
         {},
         {"Home"},
         homeID,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_store.reset();
        storeProfiles(R"([{"id":"11111111-1111-1111-1111-111111111111","name":"Work"}])");
        defaults.write(SettingKeys::defaultWritingProfileID, workID);
        ProfileStore& store = open();
        // Gives each case a local drafts setting, so that its absence afterwards is the work of
        // the applied set.
        store.setNewDrafts(true, std::nullopt);
        syncedChanges = 0;
        store.applySynced(JSONValue::fromJson(parse(c.set)), c.apply, c.replaced);
        QStringList names;
        for (const auto& profile : store.profiles())
            names.append(profile.name);
        EXPECT_EQ(names, c.names);
        EXPECT_EQ(store.defaultProfileID(), uuid(c.defaultID));
        EXPECT_EQ(store.newDrafts().has_value(), c.newDrafts);
        // Values that came from the account are not reported as local changes to be synced.
        EXPECT_EQ(syncedChanges, 0);
    }
}

TEST_F(ProfileStoreTest, ShortenLongInstructions)
{
    ProfileStore& store = open();
    EXPECT_EQ(store.shortenLongInstructions(), QStringList{});
    WritingProfile profile = store.profiles().first();
    profile.customInstructions = QString(250, 'i');
    // Stores 250 characters unshortened, which is the state the next call has to find.
    store.setProfiles({profile});
    syncedChanges = 0;
    // Returns the names of the profiles it shortened, here from 250 to 200 characters, and signals
    // the change once.
    EXPECT_EQ(store.shortenLongInstructions(), QStringList{"My profile"});
    EXPECT_EQ(store.profiles().first().customInstructions.size(), 200);
    EXPECT_EQ(syncedChanges, 1);
}

}  // namespace
