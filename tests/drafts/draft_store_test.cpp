/*
 * Tests the local draft store, the sync state store and the file writing under them against real
 * files in a temporary folder. Many cases plant files by hand, such as damaged, misnamed or
 * half-written ones, then read them back through the stores and check what is kept, skipped or
 * removed. Time is passed in as an argument, so expiry is tested at an exact moment without
 * waiting. Reading can also change the disk: listing the trash deletes what has expired, and
 * rewriting a damaged deletion list first moves the old one aside.
 */
#include "drafts/draft_store.h"

#include "drafts/draft_files.h"
#include "support/common/test_files.h"
#include "support/drafts/drafts_fakes.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>

namespace {

// A fixed UTC time, so ages and order come out the same on any machine and in any time zone.
const QDateTime t0(QDate(2026, 3, 4), QTime(5, 6), Qt::UTC);

Draft draftAt(const QDateTime& modified, const QString& text = QStringLiteral("Text"))
{
    return newTestDraft(text, modified);
}

class DraftStoreTest : public testing::Test {
protected:
    // Declared before the store because members are initialised in this order and the store's path
    // is built from it. The Drafts folder inside it does not exist until something is written.
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
};

}  // namespace

TEST_F(DraftStoreTest, ListsDraftFilesOnlyNewestFirst)
{
    EXPECT_TRUE(store.list(t0).empty());  // no folder yet
    const Draft older = draftAt(t0);
    const Draft newer = draftAt(t0.addSecs(60));
    store.save(older);
    store.save(newer);
    // From here to the copy, files that could be mistaken for drafts: one in the trash, an image
    // marker, an extension in capitals and broken JSON. None of them may be listed or stop the
    // listing.
    store.trash(draftAt(t0), std::nullopt, t0);
    store.markUnsent(QUuid::createUuid().toString(QUuid::WithoutBraces), older.id, std::nullopt);
    writeTestFile(store.directory() + QStringLiteral("/Extra.JSON"), encodeDraft(draftAt(t0)).dump().c_str());
    writeTestFile(store.directory() + QStringLiteral("/broken.json"), "{");
    // The same id twice: both listed.
    writeTestFile(store.directory() + QStringLiteral("/copy.json"), json::serialize(encodeDraft(newer)));

    const std::vector<Draft> listed = store.list(t0);
    // Two saved drafts and the copy make three. The equal pair comes first, being 60 seconds
    // newer.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], newer);
    EXPECT_EQ(listed[1], newer);
    EXPECT_EQ(listed[2], older);
    // Masks out the owner's read and write bits, which Qt also reports as the current user's;
    // nothing may be left for group or others, as drafts are private text.
    EXPECT_EQ(QFileInfo(store.draftFile(older.id)).permissions()
                  & ~(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser),
              QFileDevice::Permissions());
}

TEST_F(DraftStoreTest, TrashExpiresAtExactlyThirtyDays)
{
    const Draft kept = draftAt(t0, QStringLiteral("kept"));
    const Draft expired = draftAt(t0, QStringLiteral("expired"));
    const DraftSyncState state{
        .rev = 4, .synced = QStringLiteral("h"), .title = {}, .savedWith = {}, .conflict = {}, .problem = {}};
    // Trashed one second apart, on either side of the limit: when read at 30 days, this copy is a
    // second short of it and stays, while the other is exactly 30 days old and goes.
    store.trash(kept, state, t0.addSecs(1));
    store.trash(expired, std::nullopt, t0);
    // Gives the expired draft an images folder, so the test can see it removed with the trash
    // file.
    store.markUnsent(QUuid::createUuid().toString(), expired.id, std::nullopt);
    const QDateTime now = t0.addDays(30);

    // The same call that lists the trash deletes the expired copy, so the two file checks must
    // come after it.
    const std::vector<TrashedDraft> trashed = store.trashed(now);
    ASSERT_EQ(trashed.size(), 1u);
    EXPECT_EQ(trashed[0], (TrashedDraft{kept, t0.addSecs(1), state}));
    EXPECT_FALSE(QFileInfo::exists(store.trashFile(expired.id)));
    EXPECT_FALSE(QFileInfo::exists(store.imagesFolder(expired.id)));
    // Saving takes a draft out of the trash.
    store.save(kept);
    EXPECT_TRUE(store.trashed(now).empty());
}

// Purging deletes a draft's pictures for good, so it does so only when the draft is in the trash.
// Called for any other id it leaves the folder alone.
TEST_F(DraftStoreTest, PurgeNeedsATrashedDraft)
{
    const Draft draft = draftAt(t0);
    const QString image = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    // The marker is there to create the images folder; the first purge must leave that folder
    // standing.
    store.markUnsent(image, draft.id, draft.id);
    store.purge(draft.id);
    EXPECT_TRUE(QFileInfo::exists(store.imagesFolder(draft.id)));
    store.trash(draft, std::nullopt, t0);
    store.purge(draft.id);
    EXPECT_FALSE(QFileInfo::exists(store.imagesFolder(draft.id)));
    EXPECT_FALSE(QFileInfo::exists(store.trashFile(draft.id)));
}

TEST_F(DraftStoreTest, UnsentMarkersNameTheirSource)
{
    const QUuid draft = QUuid::createUuid();
    const QUuid source = QUuid::createUuid();
    const QUuid image = QUuid::createUuid();
    // A name that is no UUID gives no path, and marking it does nothing, so an odd image name
    // cannot lead to a file outside the folder.
    EXPECT_FALSE(store.imageFile(QStringLiteral("not-a-uuid"), draft));
    store.markUnsent(QStringLiteral("not-a-uuid"), draft, std::nullopt);
    EXPECT_TRUE(store.unsentImages(draft).isEmpty());

    const QString upper = image.toString(QUuid::WithoutBraces).toUpper();
    // Names are brought to lower case without braces, so capitals and small letters reach the same
    // file. Marking with one form and reading with the other relies on this.
    EXPECT_EQ(*store.imageFile(upper, draft), store.imagesFolder(draft) + u'/' + image.toString(QUuid::WithoutBraces));
    store.markUnsent(upper, draft, source);
    const QString lowerName = image.toString(QUuid::WithoutBraces);
    EXPECT_EQ(store.unsentImages(draft).value(lowerName), source);
    // The source id is read without braces too, not only in the form markUnsent writes.
    writeTestFile(*store.imageFile(lowerName, draft) + QStringLiteral(".unsent"), source.toString(QUuid::WithoutBraces).toUtf8());
    EXPECT_EQ(store.unsentImages(draft).value(lowerName), source);
    // Marker text that is no id gives no source rather than an error.
    writeTestFile(*store.imageFile(lowerName, draft) + QStringLiteral(".unsent"), "junk");
    EXPECT_EQ(store.unsentImages(draft).value(lowerName), std::nullopt);
    store.clearUnsent(upper, draft);
    EXPECT_TRUE(store.unsentImages(draft).isEmpty());
}

TEST_F(DraftStoreTest, SaveFailuresTellAFullDisk)
{
    // A full disk and a used-up quota are told to the user alike, as out of space; a permission
    // error is not.
    EXPECT_EQ(draftSaveFailure(std::make_exception_ptr(DraftFileError(ENOSPC, "full"))), DraftSaveFailure::outOfSpace);
    EXPECT_EQ(draftSaveFailure(std::make_exception_ptr(DraftFileError(EDQUOT, "quota"))), DraftSaveFailure::outOfSpace);
    EXPECT_EQ(draftSaveFailure(std::make_exception_ptr(DraftFileError(EACCES, "denied"))), DraftSaveFailure::other);
}

TEST(DraftSyncStoreTest, StatesAndDeletionsRoundTrip)
{
    QTemporaryDir dir;
    const DraftSyncStore syncStore(dir.path());
    const QUuid id = QUuid::createUuid();
    RemoteDraft conflict;
    conflict.id = id.toString(QUuid::WithoutBraces);
    conflict.rev = 7;
    conflict.updatedAt = QStringLiteral("2026-01-01T00:00:00Z");
    // Every field is filled, including the nested conflict, so one that is not written or read
    // back makes the comparison fail.
    const DraftSyncState state{.rev = 3,
                               .synced = QStringLiteral("abc"),
                               .title = QStringLiteral("T"),
                               .savedWith = QStringLiteral("portal"),
                               .conflict = conflict,
                               .problem = DraftSyncState::Problem::tooLong};
    syncStore.save(state, id);
    // Two files to be skipped: good content under a name that is no id, and a good name whose
    // content is an array. Neither may keep the valid state from loading.
    writeTestFile(syncStore.folder() + QStringLiteral("/not-an-id.json"), json::serialize(encodeSyncState(state)));
    writeTestFile(syncStore.folder() + QStringLiteral("/") + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".json", "[]");
    const QHash<QUuid, DraftSyncState> loaded = syncStore.loadAll();
    ASSERT_EQ(loaded.size(), 1);
    EXPECT_EQ(loaded.value(id), state);
    // Saving no state removes the stored one.
    syncStore.save(std::nullopt, id);
    EXPECT_TRUE(syncStore.loadAll().isEmpty());

    EXPECT_TRUE(syncStore.deletions().isEmpty());
    syncStore.saveDeletions({{id, 5}});
    EXPECT_EQ(syncStore.deletions(), (QHash<QUuid, qint64>{{id, 5}}));
}

// A damaged list still yields the members that can be read, so those deletions are not forgotten.
// The damaged file is kept under another name before the rewrite, because the new list holds only
// what was understood.
TEST_F(DraftStoreTest, AnUnreadableDeletionListKeepsItsGoodMembersAndGoesAsideBeforeARewrite)
{
    const DraftSyncStore syncStore(dir.path());
    const QUuid kept = QUuid::createUuid();
    const QString aside = syncStore.deletionsFile() + QStringLiteral(".unreadable");
    struct Case {
        const char* name;
        QByteArray content;
        QHash<QUuid, qint64> read;
        bool movedAside;
    };
    const QByteArray keptName = upperID(kept).toUtf8();
    const std::vector<Case> cases{
        {"one value of the wrong type",
         "{\"" + keptName + "\":4,\"" + upperID(QUuid::createUuid()).toUtf8() + "\":\"x\"}",
         {{kept, 4}},
         true},
        {"cut after a member", "{\"" + keptName + "\":4,\"" + upperID(QUuid::createUuid()).toUtf8() + "\":1", {{kept, 4}}, true},
        {"cut inside the next name", "{\"" + keptName + "\":4,\"0123", {{kept, 4}}, true},
        {"cut after a comma", "{\"" + keptName + "\":4,", {{kept, 4}}, true},
        {"cut inside the first member", "{\"" + keptName + "\":4", {}, true},
        {"cut inside a nested value", "{\"" + keptName + "\":4,\"x\":{\"y\":[1,", {{kept, 4}}, true},
        {"an array", "[1,2]", {}, true},
        {"a name that is no id", "{\"" + keptName + "\":4,\"junk\":2}", {{kept, 4}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes the file set aside by the case before, or the check for it would pass on an old
        // one.
        QFile::remove(aside);
        writeTestFile(syncStore.deletionsFile(), c.content);
        EXPECT_EQ(syncStore.deletions(), c.read);

        // Reading leaves the damaged file in place; it is the save that moves it.
        syncStore.saveDeletions(c.read);
        EXPECT_EQ(QFile::exists(aside), c.movedAside);
        if (c.movedAside) {
            EXPECT_EQ(draft_files::read(aside, draft_files::documentLimit), c.content);
        }
        EXPECT_EQ(syncStore.deletions(), c.read);
    }
}

TEST_F(DraftStoreTest, AFailedWriteClosesItsFileAndLeavesNothingBehind)
{
    // /dev/null takes the bytes but cannot be synced: the write fails at its fsync.
    const QString file = dir.path() + QStringLiteral("/marker");
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), file + QStringLiteral(".saving")));
    // Counts this process's open descriptors. The listing needs one itself, but it does so in both
    // counts, so they can be compared. System entries are included so that sockets and pipes count
    // as well.
    const auto openFiles = [] {
        return QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).size();
    };
    const qsizetype before = openFiles();
    EXPECT_THROW(draft_files::write(file, "x"), DraftFileError);
    EXPECT_EQ(openFiles(), before);
    // Asks about the link itself, as exists() would follow it to its target.
    EXPECT_FALSE(QFileInfo(file + QStringLiteral(".saving")).isSymLink());
    EXPECT_FALSE(QFileInfo::exists(file));
}
