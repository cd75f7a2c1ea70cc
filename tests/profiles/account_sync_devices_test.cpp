// Two devices of one account syncing their profiles and dictionaries through the coordinator,
// over HTTP against the fake hosted service.
#include "profiles/account_sync_remotes.h"
#include "profiles/dictionary_store.h"
#include "profiles/dictionary_sync_engine.h"
#include "profiles/profile_store.h"
#include "profiles/profile_sync_engine.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/cloud/hosted/fake_dictionary_document.h"
#include "support/cloud/hosted/fake_versioned_document.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"

#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const QString syncedAccount = QStringLiteral("ada@example.com");

// The coordinator's sync requests, for the account both devices share. `afterPull` runs once,
// between the next profile pull and the push after it.
struct SharedAccountRemote final : ProfileSyncRemote, DictionarySyncRemote {
    explicit SharedAccountRemote(CloudOperations operations) : cloud(std::move(operations)) {}
    QCoro::Task<std::optional<QString>> account() override { co_return syncedAccount; }
    // The hook runs after the reply has been read, so what it changes is missing from this pull
    // and makes the following push outdated. Exchanging it for an empty function before the call
    // keeps it to one run, even if it were to cause another pull.
    QCoro::Task<std::pair<JSONValue, qint64>> pull() override
    {
        auto pulled = co_await cloud.pullProfiles();
        if (afterPull)
            std::exchange(afterPull, {})();
        co_return pulled;
    }
    QCoro::Task<ProfileSyncPush> push(JSONValue set, qint64 rev) override { return cloud.pushProfiles(std::move(set), rev); }
    QCoro::Task<DictionaryPull> pull(std::optional<qint64> knownRev) override { return cloud.pullDictionary(knownRev); }
    QCoro::Task<DictionaryPush> push(QStringList add, QStringList remove) override
    {
        return cloud.pushDictionary(std::move(add), std::move(remove));
    }

    const CloudOperations cloud;
    std::function<void()> afterPull;
};

// One device: its own defaults, stores and engines, sharing the account's coordinator.
struct SyncingDevice {
    // The engines are built in the body because they take pointers to the stores and the remote,
    // which exist by then. Those pointers lead into this object, so a device must stay where it
    // was created.
    SyncingDevice(CloudOperationsFixture& f, const QString& label) : remote(f.cloud)
    {
        profileSync.emplace(ProfileSyncEngine::Parts{
            .store = &profiles,
            .clock = &f.clock,
            .sleep = nullptr,
            .remote = &remote,
            .device = label,
            .others = nullptr,
        });
        dictionarySync.emplace(DictionarySyncEngine::Parts{
            .store = &dictionary,
            .clock = &f.clock,
            .remote = &remote,
        });
    }
    QStringList profileNames() const
    {
        QStringList names;
        for (const WritingProfile& profile : profiles.profiles())
            names << profile.name;
        return names;
    }
    // Answers a null id when no profile has the name, and the first match when several do.
    QUuid profileNamed(const QString& name) const
    {
        for (const WritingProfile& profile : profiles.profiles())
            if (profile.name == name)
                return profile.id;
        return {};
    }
    // The words as this device would show them: its unsent changes applied on top of the copy it
    // holds, so an edit counts before it is synced.
    QStringList words() const { return PersonalDictionary::applyQueue(dictionary.copy().queue, dictionary.copy().words); }

    // The order of these members matters: the stores use the defaults and the engines use the
    // stores and the remote. Destruction runs backwards, so the engines go first.
    InMemoryDefaults defaults;
    ProfileStore profiles{defaults, [] { return QStringList{"en-US"}; }};
    DictionaryStore dictionary{defaults};
    SharedAccountRemote remote;
    std::optional<ProfileSyncEngine> profileSync;
    std::optional<DictionarySyncEngine> dictionarySync;
};

// Reads the names in the order the service stores them, so comparisons cover the order too. A
// missing list counts as empty and a missing name as an empty string.
QStringList documentNames(const FakeVersionedDocument& document)
{
    QStringList names;
    for (const Json& profile : document.content.value("profiles", Json::array()))
        names << QString::fromStdString(profile.value("name", std::string()));
    return names;
}

}  // namespace

TEST(AccountSyncDevices, ProfileEditsOnTwoDevicesMeetOnTheAccount)
{
    CloudOperationsFixture f;
    f.signIn();
    FakeVersionedDocument document;
    f.hosted.route("me/write-profiles", document.route());
    SyncingDevice desk(f, "desk");
    SyncingDevice laptop(f, "laptop");

    // First syncs: the laptop's first profile meets the desk's of the same name.
    desk.profiles.renameProfile(desk.profiles.profiles().first().id, "Work");
    // Three passes are needed for both to agree: the desk uploads, the laptop merges its own set
    // into that and uploads the result, and the desk fetches what the laptop added.
    runTask(desk.profileSync->sync());
    runTask(laptop.profileSync->sync());
    runTask(desk.profileSync->sync());
    EXPECT_EQ(desk.profileNames(), laptop.profileNames());
    EXPECT_EQ(documentNames(document), desk.profileNames());
    ASSERT_TRUE(desk.profileNames().contains("Work"));
    // Kept for the last check, which would fail if the concurrent edits had changed nothing.
    const QStringList agreed = desk.profileNames();

    // Concurrent edits: the desk renames Work to Letters; the laptop deletes Work and adds a
    // profile it names Letters too.
    desk.profiles.renameProfile(desk.profileNamed("Work"), "Letters");
    laptop.profiles.deleteProfile(laptop.profileNamed("Work"));
    const auto added = laptop.profiles.addProfile();
    ASSERT_TRUE(added);
    laptop.profiles.renameProfile(added->id, "Letters");
    // The desk syncs first, so its rename is already on the account when the laptop brings its
    // deletion and its own Letters. The laptop has to settle both conflicts, and the desk's second
    // pass picks up the outcome.
    runTask(desk.profileSync->sync());
    runTask(laptop.profileSync->sync());
    runTask(desk.profileSync->sync());
    EXPECT_EQ(desk.profileNames(), laptop.profileNames());
    EXPECT_EQ(documentNames(document), desk.profileNames());
    EXPECT_FALSE(desk.profileNames().contains("Work")) << "the deletion reached both";
    QStringList folded;
    // Names are compared without regard to case, so Letters and letters would count as a clash.
    for (const QString& name : desk.profileNames())
        folded << name.toCaseFolded();
    folded.removeDuplicates();
    EXPECT_EQ(folded.size(), desk.profileNames().size()) << "the rename clash leaves no two profiles of one name";
    EXPECT_TRUE(desk.profileNames().contains("Letters"));
    EXPECT_EQ(desk.profileSync->status().kind, ProfileSyncEngine::Status::Case::synced);
    EXPECT_EQ(laptop.profileSync->status().kind, ProfileSyncEngine::Status::Case::synced);
    EXPECT_NE(desk.profileNames(), agreed);
}

TEST(AccountSyncDevices, AWriteFromAnotherDeviceBetweenReadAndWriteIsMergedAgain)
{
    CloudOperationsFixture f;
    f.signIn();
    FakeVersionedDocument document;
    f.hosted.route("me/write-profiles", document.route());
    SyncingDevice desk(f, "desk");
    runTask(desk.profileSync->sync());
    // The revision both sides agree on before the conflict; the later count starts from it.
    const qint64 agreedRev = document.rev;

    // A local edit gives the next pass something to push.
    desk.profiles.renameProfile(desk.profiles.profiles().first().id, "Desk");
    desk.remote.afterPull = [&document] {
        // Another device adds a profile after this one read the set.
        document.content["profiles"].push_back(
            {{"id", "33333333-3333-3333-3333-333333333333"}, {"name", "Phone"}, {"replacementScope", "whole-selection"}});
        // The raised revision is what gives the conflict away: the desk's push still names the one
        // it read.
        ++document.rev;
    };
    runTask(desk.profileSync->sync());
    EXPECT_EQ(documentNames(document), (QStringList{"Desk", "Phone"}));
    EXPECT_EQ(desk.profileNames(), (QStringList{"Desk", "Phone"}));
    // One step for the other device's write and one for the merged write. The refused write adds
    // none.
    EXPECT_EQ(document.rev, agreedRev + 2);
    // The device must remember the revision of its last accepted write, as its next merge starts
    // from this base.
    EXPECT_EQ(desk.profiles.syncBase()->rev, document.rev);
    const auto requests = f.hosted.requests("me/write-profiles");
    EXPECT_EQ(std::count_if(requests.begin(), requests.end(), [](const ReceivedRequest& r) { return r.method == "PUT"; }), 3)
        << "the first sync, the refused write and the merged one";
}

TEST(AccountSyncDevices, TheServiceRefusingWaitsItsRetryAfter)
{
    CloudOperationsFixture f;
    f.signIn();
    FakeVersionedDocument document;
    f.hosted.route("me/write-profiles", document.route());
    SyncingDevice desk(f, "desk");
    // The queued refusal answers the first request only; later ones reach the document's route
    // again.
    f.hosted.enqueue("me/write-profiles", FakeHostedService::refusal(503, "busy", "120"));
    runTask(desk.profileSync->sync());
    EXPECT_EQ(desk.profileSync->status().kind, ProfileSyncEngine::Status::Case::failed);
    f.clock.advance(119s);
    QCoreApplication::processEvents();
    // One second short of the 120 the service asked for, the refused request is still the only
    // one. An ordinary retry after 60 seconds would have shown up as a second.
    EXPECT_EQ(f.hosted.requests("me/write-profiles").size(), 1);
    f.clock.advance(1s);
    // The manual clock only starts the retry. Its request travels over real HTTP, so the result
    // has to be awaited with the event loop turning.
    EXPECT_TRUE(QTest::qWaitFor([&] { return desk.profileSync->status().kind == ProfileSyncEngine::Status::Case::synced; }));
    EXPECT_EQ(documentNames(document), desk.profileNames());
}

TEST(AccountSyncDevices, DictionaryChangesTravelBetweenDevices)
{
    CloudOperationsFixture f;
    f.signIn();
    FakeDictionaryDocument dictionary;
    f.hosted.route("me/dictionary", dictionary.route());
    SyncingDevice desk(f, "desk");
    SyncingDevice laptop(f, "laptop");
    desk.dictionary.add("Parlavent");
    desk.dictionary.add("Tessivan");
    runTask(desk.dictionarySync->sync());
    runTask(laptop.dictionarySync->sync());
    EXPECT_EQ(laptop.words(), (QStringList{"Parlavent", "Tessivan"}));

    // Passing false removes the word.
    laptop.dictionary.change("Tessivan", false);
    desk.dictionary.add("Quillo");
    // The laptop sends its removal first; the desk then sends Quillo and learns of the removal,
    // and the laptop's second pass fetches Quillo.
    runTask(laptop.dictionarySync->sync());
    runTask(desk.dictionarySync->sync());
    runTask(laptop.dictionarySync->sync());
    EXPECT_EQ(desk.words(), (QStringList{"Parlavent", "Quillo"}));
    EXPECT_EQ(laptop.words(), desk.words());

    // Nothing new: one conditional read each, answered 304.
    runTask(desk.dictionarySync->sync());
    const auto requests = f.hosted.requests("me/dictionary");
    // The entity tag is the revision in double quotes, so a device that knows revision 7 sends
    // "7", quotes included. It has to match the service's current revision for the read to count
    // as unchanged.
    EXPECT_EQ(requests.last().headers.value("if-none-match"), '"' + QByteArray::number(dictionary.rev) + '"');
}
