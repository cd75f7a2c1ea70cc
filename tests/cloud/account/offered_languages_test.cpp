/*
 * Runs OfferedLanguages against an in-memory defaults store and a fake fetch that counts its
 * calls, checking the list it starts with, when a refresh really asks, and what is stored and
 * announced afterwards. The time is passed into each refresh, so every due date is an offset from
 * one fixed instant. The stored list, the stored time of asking and the ask counter are the state
 * the checks read between steps.
 */
#include "cloud/account/offered_languages.h"

#include "common/async.h"
#include "platform/settings_keys.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QDateTime languagesNow(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

// An answer of nullopt stands for a failed ask and an empty list for an empty one. The closure
// from fetch() captures this, so a Service must outlive each OfferedLanguages built on it.
struct Service {
    int asks = 0;
    std::optional<QStringList> answer;
    AsyncEvent* hold = nullptr;
    OfferedLanguages::Fetch fetch()
    {
        return [this]() -> QCoro::Task<std::optional<QStringList>> {
            ++asks;
            // The ask is counted before the wait, so a held fetch already shows in asks.
            if (hold)
                co_await hold->wait();
            std::optional<QStringList> copy = answer;  // co_return moves from what it is given
            co_return copy;
        };
    }
};

TEST(OfferedLanguages, StartsFromTheStoredListOrEnglish)
{
    Service service;
    InMemoryDefaults defaults;
    EXPECT_EQ(OfferedLanguages(defaults, service.fetch()).check(), QStringList{"en"});
    // "EN" goes as a repeat of "en" whatever its case, and "not a tag" and "" go as malformed,
    // which leaves en and de.
    defaults.write(SettingKeys::offeredCheckLanguages, {"en", "EN", "de", "not a tag", ""});
    EXPECT_EQ(OfferedLanguages(defaults, service.fetch()).check(), (QStringList{"en", "de"}));
    defaults.write(SettingKeys::offeredCheckLanguages, {"x y", "1"});
    EXPECT_EQ(OfferedLanguages(defaults, service.fetch()).check(), QStringList{"en"});
    defaults.setValue("offeredCheckLanguages", Json("de"));  // not a list
    EXPECT_EQ(OfferedLanguages(defaults, service.fetch()).check(), QStringList{"en"});
}

TEST(OfferedLanguages, AsksOnceADayAndKeepsTheAnswer)
{
    Service service;
    InMemoryDefaults defaults;
    OfferedLanguages languages(defaults, service.fetch());
    QSignalSpy changes(&languages, &OfferedLanguages::checkChanged);

    // Failed or empty answers change nothing, and hold the next ask back for a minute (every
    // keystroke's pass asks), unless the clock went back before the failure.
    struct Retry {
        qint64 secondsLater;
        std::optional<QStringList> answer;
        int asks;
    };
    const QStringList none;
    // The failure at 0 holds back 1 and 59. At 60 the minute is over, and the new failure holds
    // back 61. The time -10 lies before that failure, so it asks a third time.
    for (const Retry& r : {Retry{0, std::nullopt, 1}, Retry{1, none, 1}, Retry{59, none, 1}, Retry{60, none, 2},
                          Retry{61, none, 2}, Retry{-10, none, 3}}) {
        service.answer = r.answer;
        runTask(languages.refreshIfDue(languagesNow.addSecs(r.secondsLater)));
        EXPECT_EQ(service.asks, r.asks) << r.secondsLater;
    }
    EXPECT_FALSE(defaults.stored(SettingKeys::offeredCheckLanguagesAskedAt));
    EXPECT_EQ(changes.count(), 0);

    service.answer = QStringList{"de", "de", "fr"};
    // Second 50 is exactly a minute after the last failure at -10, so this ask is due.
    runTask(languages.refreshIfDue(languagesNow.addSecs(50)));
    EXPECT_EQ(languages.check(), (QStringList{"de", "de", "fr"}));  // as it came
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(defaults.read(SettingKeys::offeredCheckLanguages), (QStringList{"de", "de", "fr"}));
    EXPECT_EQ(defaults.read(SettingKeys::offeredCheckLanguagesAskedAt), languagesNow.addSecs(50));

    struct Case {
        qint64 secondsLater;
        bool asks;
    };
    // The date is written anew for each case, so the cases don't affect one another. One second
    // short of a day is too early, a date an hour in the future doesn't ask either, and a full
    // 86400 seconds does.
    for (const Case c : {Case{86399, false}, Case{-3600, false}, Case{86400, true}}) {
        defaults.write(SettingKeys::offeredCheckLanguagesAskedAt, languagesNow);
        const int before = service.asks;
        runTask(languages.refreshIfDue(languagesNow.addSecs(c.secondsLater)));
        EXPECT_EQ(service.asks - before, c.asks ? 1 : 0) << c.secondsLater;
    }
    // The same list again: stored with its date, nothing announced.
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(defaults.read(SettingKeys::offeredCheckLanguagesAskedAt), languagesNow.addSecs(86400));
}

TEST(OfferedLanguages, OneAskAtATime)
{
    Service service;
    AsyncEvent hold;
    service.hold = &hold;
    service.answer = QStringList{"pt-BR"};
    InMemoryDefaults defaults;
    OfferedLanguages languages(defaults, service.fetch());
    auto first = languages.refreshIfDue(languagesNow);
    // The first ask is still parked on the hold. This call must return without waiting for it,
    // because the hold is set only after this line.
    runTask(languages.refreshIfDue(languagesNow));
    EXPECT_EQ(service.asks, 1);
    hold.set();
    runTask(std::move(first));
    EXPECT_EQ(languages.check(), QStringList{"pt-BR"});
}

}  // namespace
