#include "settings/profile_panel_model.h"

#include "navigation/settings_navigator.h"
#include "profiles/dictionary_store.h"
#include "profiles/profile_store.h"
#include "settings/dictionary_section.h"
#include "support/settings/settings_fixture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

struct ProfilePanelFixture {
    ProfilePanelFixture()
    {
        // Work (the default) and Home.
        QList<WritingProfile> profiles(2);
        profiles[0].name = "Work";
        profiles[1].name = "Home";
        store.setProfiles(profiles);
        store.setDefaultProfileID(profiles[0].id);
    }
    QUuid idOf(const QString& name) const
    {
        for (const WritingProfile& profile : store.profiles())
            if (profile.name == name)
                return profile.id;
        return {};
    }
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    SettingsNavigator navigator;
};

TEST(ProfilePanelModel, OpensTheDefaultOrTheRequestedProfile)
{
    ProfilePanelFixture f;
    f.navigator.setProfileToOpen(f.idOf("Home"));
    ProfilePanelModel model(f.store, f.navigator);
    model.panelShown();
    EXPECT_EQ(model.openName(), "Home") << "a request made before the tab showed";
    EXPECT_EQ(f.navigator.profileToOpen(), std::nullopt);
    EXPECT_EQ(model.nameDraft(), "Home");
    EXPECT_FALSE(model.isOpenProfileDefault());
    EXPECT_EQ(model.caption(), "Checks start with Work, the default. You can switch in the review.");

    f.navigator.setProfileToOpen(f.idOf("Work"));  // while showing: at once
    EXPECT_EQ(model.openName(), "Work");
    EXPECT_EQ(model.nameDraft(), "Work");
    EXPECT_EQ(model.profiles()[0].toMap()["menuTitle"], "Work \u2014 default");

    f.navigator.setProfileToOpen(QUuid::createUuid());  // names none: the default shows
    EXPECT_EQ(model.openName(), "Work");
}

TEST(ProfilePanelModel, TheNameIsStoredWhileValidAndRestoredWhenLeftInvalid)
{
    ProfilePanelFixture f;
    ProfilePanelModel model(f.store, f.navigator);
    model.panelShown();
    model.setNameDraft("  Office ");
    EXPECT_EQ(f.store.defaultProfile().name, "Office") << "stored trimmed";
    EXPECT_EQ(model.nameDraft(), "  Office ") << "the field keeps what was typed";

    model.setNameDraft("HOME");
    EXPECT_EQ(model.nameMessage(), "Another profile is already called \u201CHOME\u201D.");
    EXPECT_EQ(f.store.defaultProfile().name, "Office");
    model.nameEditingEnded();
    EXPECT_EQ(model.nameDraft(), "Office");
    EXPECT_EQ(model.nameMessage(), "");

    // A name that the store's cut would make another profile's is never stored.
    f.store.renameProfile(f.idOf("Home"), QString(39, 'A'));
    model.setNameDraft(QString(39, 'A') + "\U0001F600");
    EXPECT_EQ(f.store.defaultProfile().name, "Office");
    EXPECT_FALSE(model.nameMessage().isEmpty());

    model.setNameDraft(QString(45, 'z'));
    EXPECT_EQ(model.nameDraft(), QString(40, 'z'));
    EXPECT_EQ(f.store.defaultProfile().name, QString(40, 'z'));
}

TEST(ProfilePanelModel, NewDuplicateDefaultAndDelete)
{
    ProfilePanelFixture f;
    ProfilePanelModel model(f.store, f.navigator);
    model.panelShown();
    model.setContext(int(DomainProfile::legal));
    model.setVariationCount(25);
    EXPECT_EQ(model.variationCount(), 10) << "the store keeps 1 to 10";
    QSignalSpy focus(&model, &ProfilePanelModel::nameFocusRequested);

    model.addProfile(false);
    EXPECT_EQ(focus.size(), 1);
    EXPECT_EQ(model.openName(), "New profile");
    EXPECT_EQ(model.nameDraft(), "New profile");
    EXPECT_EQ(model.contextIndex(), -1);
    EXPECT_EQ(model.contextQuote(), "");
    EXPECT_EQ(model.variationCount(), 3);

    model.open(0);
    model.addProfile(true);
    EXPECT_EQ(model.openName(), "Work copy");
    EXPECT_EQ(model.contextIndex(), int(DomainProfile::legal));
    EXPECT_EQ(model.variationCount(), 10);

    while (model.canAdd())
        model.addProfile(false);
    EXPECT_EQ(f.store.profiles().size(), 10);
    EXPECT_EQ(model.newTooltip(), "Up to 10 profiles.");

    // Deleting the default: the first other profile becomes the default and opens.
    model.open(0);
    EXPECT_EQ(model.deleteMessage(), "\u201CHome\u201D becomes the default. This can\u2019t be undone.");
    model.deleteOpenProfile();
    EXPECT_EQ(f.store.defaultProfile().name, "Home");
    EXPECT_EQ(model.openName(), "Home");
    EXPECT_TRUE(model.isOpenProfileDefault());
    EXPECT_TRUE(model.canAdd());

    model.open(1);
    model.makeDefault();
    EXPECT_TRUE(model.isOpenProfileDefault());
    EXPECT_EQ(model.caption(), "Checks start with this profile. You can switch in the review.");
}

TEST(ProfilePanelModel, ContextsInstructionsAndNewDrafts)
{
    ProfilePanelFixture f;
    QList<WritingProfile> profiles = f.store.profiles();
    profiles[0].contextSlug = "no-such-context";
    profiles[0].customInstructions = QString(250, 'x');
    f.store.setProfiles(profiles);
    JSONValue record = JSONValue::object();
    record.insert("underlines", JSONValue(false));
    record.insert("other", JSONValue(7));
    f.store.setNewDrafts(record);
    ProfilePanelModel model(f.store, f.navigator);
    model.panelShown();

    EXPECT_EQ(model.contextIndex(), int(DomainProfile::businessFinance));
    EXPECT_TRUE(model.contextQuote().contains("Professional and outcome-oriented"));
    EXPECT_EQ(model.instructionsNote(), "Only the first 200 characters are used.");
    model.setCustomInstructions(QString(251, 'x'));
    EXPECT_EQ(model.customInstructions().size(), 250) << "a long text may only shrink";
    model.setCustomInstructions(QString(200, 'x'));
    EXPECT_EQ(model.instructionsNote(), "");

    QSignalSpy drafts(&model, &ProfilePanelModel::newDraftsChanged);
    EXPECT_FALSE(model.draftsUnderline());
    EXPECT_FALSE(model.draftsPredict());
    model.setDraftsPredict(true);
    EXPECT_TRUE(model.draftsPredict());
    EXPECT_FALSE(model.draftsUnderline());
    const JSONValue stored = *f.store.newDrafts();
    EXPECT_EQ(stored.value("other"), JSONValue(7)) << "other keys survive";
    EXPECT_EQ(stored.value("underlines"), JSONValue(false));
    EXPECT_GE(drafts.size(), 1);
}

struct DictionaryFixture {
    DictionaryFixture()
    {
        account.current = AccountStatus::signedIn(summaryOf("a@example.com", AccountTier::free));
        for (const char* word : {"Parlavent", "spreadsheet"})
            store.add(word);
    }
    CallLog log;
    FakeAccount account{log};
    InMemoryDefaults defaults;
    DictionaryStore store{defaults};
    ManualClock clock;
    DictionarySectionModel model{{.store = &store, .account = &account, .syncs = nullptr, .clock = &clock}};
    QStringList words() const
    {
        QStringList shown;
        for (const auto& row : model.rowList())
            shown << (row.isRemoved ? "-" : "") + row.word;
        return shown;
    }
};

TEST(DictionarySectionModel, RemoveUndoAndExpiry)
{
    DictionaryFixture f;
    EXPECT_TRUE(f.model.shown());
    EXPECT_EQ(f.model.countText(), "2 words");
    f.model.remove("Parlavent");
    EXPECT_EQ(f.words(), (QStringList{"-Parlavent", "spreadsheet"})) << "the row turns into its removal in place";
    EXPECT_EQ(f.model.countText(), "1 word");
    EXPECT_EQ(f.store.copy().queue.constLast(), (PersonalDictionary::Change{"Parlavent", false}));

    f.clock.advance(2s);
    f.model.remove("spreadsheet");
    f.model.undo("Parlavent");
    EXPECT_EQ(f.words(), (QStringList{"Parlavent", "-spreadsheet"}));
    EXPECT_EQ(f.store.copy().queue.constLast(), (PersonalDictionary::Change{"Parlavent", true}));
    f.clock.advance(3s);
    EXPECT_EQ(f.words(), (QStringList{"Parlavent", "-spreadsheet"})) << "each removal has its own 4 seconds";
    f.clock.advance(1s);
    EXPECT_EQ(f.words(), (QStringList{"Parlavent"}));

    // Adding the removed word from the field drops its removal at once.
    f.model.remove("Parlavent");
    f.model.setQuery("  parlavent ");
    EXPECT_EQ(f.model.hintText(), "No match.");
    f.model.addQuery();
    EXPECT_EQ(f.model.query(), "");
    EXPECT_EQ(f.words(), (QStringList{"parlavent"}));
    f.clock.advance(5s);
    EXPECT_EQ(f.words(), (QStringList{"parlavent"}));
}

TEST(DictionarySectionModel, AnUndoRefusedByAFullDictionaryKeepsTheRowAndSaysWhy)
{
    DictionaryFixture f;
    f.model.remove("Parlavent");
    // The dictionary fills up meanwhile (another device's words arrive).
    DictionaryStore::Copy copy = f.store.copy();
    for (int i = 0; copy.words.size() < PersonalDictionary::sizeLimit; ++i)
        copy.words << QStringLiteral("word%1").arg(i);
    f.store.setCopy(copy);
    ASSERT_GE(f.store.matcher().words().size(), PersonalDictionary::sizeLimit);
    f.model.undo("Parlavent");
    EXPECT_TRUE(f.words().contains("-Parlavent"));
    EXPECT_EQ(f.model.undoRefusal(), "Your dictionary is full. Remove a word to bring back \u201CParlavent\u201D.");
    f.clock.advance(4s);
    EXPECT_EQ(f.model.undoRefusal(), "");
}

TEST(DictionarySectionModel, TheFieldSearchesAndAddsOnlyWords)
{
    DictionaryFixture f;
    f.model.setQuery("LAV");
    EXPECT_EQ(f.words(), (QStringList{"Parlavent"}));
    EXPECT_EQ(f.model.rows()[0].toMap()["styledWord"], "Par<b>lav</b>ent");
    EXPECT_EQ(f.model.hintText(), "Type to find a word. Add saves what you typed.");
    EXPECT_TRUE(f.model.canAdd());
    EXPECT_FALSE(f.model.addIsProminent());
    f.model.setQuery("two words");
    EXPECT_TRUE(f.model.hintIsWarning());
    f.model.addQuery();
    EXPECT_EQ(f.model.query(), "two words") << "Return on an unaddable text does nothing";
    f.model.setQuery("PARLAVENT");
    EXPECT_EQ(f.model.hintText(), "\u201CParlavent\u201D is already in your dictionary.");

    f.account.apply(AccountStatus::signedOut(false));
    EXPECT_FALSE(f.model.shown());
}

}  // namespace
