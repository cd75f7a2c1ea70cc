/*
 * Checks how version strings are ordered and when the app keeps a note that it was updated.
 * Recording a launch compares the running version with lastRunVersion, stores the new one and
 * sets, keeps or clears updatedTo. Both values live in the defaults, so a notice built later on
 * the same defaults picks up where the earlier one stopped, which is how the cases imitate
 * relaunches.
 */
#include "app/updated_notice.h"

#include "support/platform/in_memory_defaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

TEST(CompareVersions, DigitRunsCompareByValue)
{
    // The first parts are equal, then 10 is compared with 9. Compared as text, "1.10" would come
    // first, because the character 1 sorts before 9.
    EXPECT_GT(compareVersions("1.10", "1.9"), 0);
    EXPECT_GT(compareVersions("2.0", "1.12"), 0);
    EXPECT_LT(compareVersions("1.9", "1.10"), 0);
    EXPECT_EQ(compareVersions("2.1", "2.1"), 0);
    // When one version runs out first, the longer one is the newer.
    EXPECT_LT(compareVersions("2.1", "2.1.1"), 0);
    EXPECT_GT(compareVersions("2.1b", "2.1a"), 0);
    EXPECT_EQ(compareVersions("1.05", "1.5"), 0);
    // The digit run is too long for a 64-bit integer, so its value must be compared without
    // overflowing.
    EXPECT_GT(compareVersions("1.99999999999999999999999", "1.9"), 0);
}

namespace {
struct NoticeAt {
    InMemoryDefaults defaults;
    std::optional<QString> recordOn(std::optional<QString> lastRun, std::optional<QString> pending, const QString& version,
                                    bool fresh)
    {
        // The stored values go in before the notice is built, as an earlier run would have left
        // them. An absent option leaves its key unset.
        if (lastRun)
            defaults.setString("lastRunVersion", *lastRun);
        if (pending)
            defaults.setString("updatedTo", *pending);
        UpdatedNotice notice(defaults);
        notice.record(version, fresh);
        return notice.version();
    }
};
}  // namespace

TEST(UpdatedNotice, RecordDecidesTheNoteBySituation)
{
    struct Case {
        const char* situation;
        std::optional<QString> lastRun, pending;
        QString version;
        bool fresh;
        std::optional<QString> note;
    };
    // A fresh install drops the stale 1.0 note although 1.1 is newer, and a downgrade from 1.10 to
    // 1.9 drops the note for 1.10. A missing last version on an install that is not fresh counts
    // as an update, so 3.0 gets a note.
    const std::vector<Case> cases = {
        {"first launch with a stale note", std::nullopt, "1.0", "1.1", true, std::nullopt},
        {"relaunch, same version, note pending", "2.1", "2.1", "2.1", false, "2.1"},
        {"relaunch, same version, no note", "2.1", std::nullopt, "2.1", false, std::nullopt},
        {"newer version", "1.9", std::nullopt, "1.10", false, "1.10"},
        {"newer version replaces an older note", "1.1", "1.1", "1.2", false, "1.2"},
        {"downgrade", "1.10", "1.10", "1.9", false, std::nullopt},
        {"no last version stored", std::nullopt, std::nullopt, "3.0", false, "3.0"},
    };
    for (const auto& c : cases) {
        NoticeAt at;
        EXPECT_EQ(at.recordOn(c.lastRun, c.pending, c.version, c.fresh), c.note) << c.situation;
        // The version that ran is stored in each situation, also after a downgrade, so the next
        // launch compares with what really ran last.
        EXPECT_EQ(at.defaults.stringValue("lastRunVersion"), c.version) << c.situation;
        EXPECT_EQ(at.defaults.stringValue("updatedTo"), c.note) << c.situation;
    }
}

TEST(UpdatedNotice, EmptyVersionTouchesNothing)
{
    NoticeAt at;
    // A fresh launch would normally clear the note, but without a version neither key changes.
    EXPECT_EQ(at.recordOn(QString("1.0"), QString("1.0"), QString(), true), QString("1.0"));
    EXPECT_EQ(at.defaults.stringValue("lastRunVersion"), QString("1.0"));
}

TEST(UpdatedNotice, ChangesNotifyAndWriteOnlyWhenTheValueDiffers)
{
    InMemoryDefaults defaults;
    UpdatedNotice notice(defaults);
    QSignalSpy changes(&notice, &UpdatedNotice::versionChanged);
    QSignalSpy writes(&defaults, &Defaults::changed);
    notice.dismiss();
    EXPECT_EQ(changes.count(), 0);
    EXPECT_EQ(writes.count(), 0);

    notice.record("1.0", false);  // no last version: the note is set
    // The second call finds the same version with its note pending and keeps it, so the count
    // stays at one.
    notice.record("1.0", false);
    EXPECT_EQ(changes.count(), 1);

    notice.dismiss();
    EXPECT_EQ(notice.version(), std::nullopt);
    EXPECT_FALSE(defaults.contains("updatedTo"));
    // Dismissing removes the note but not lastRunVersion. Without that value this call would count
    // as an update and bring the note back.
    notice.record("1.0", false);  // relaunch of the same version after dismissing: no note
    EXPECT_EQ(notice.version(), std::nullopt);
}

TEST(UpdatedNotice, TwoUpdatesWithoutAcknowledgingKeepTheNewest)
{
    InMemoryDefaults defaults;
    UpdatedNotice first(defaults);
    first.record("1.0", true);
    UpdatedNotice second(defaults);
    second.record("1.1", false);
    UpdatedNotice third(defaults);
    // Read before record is called: the note comes from the defaults that the second notice wrote.
    EXPECT_EQ(third.version(), QString("1.1"));
    third.record("1.2", false);
    EXPECT_EQ(third.version(), QString("1.2"));
}
