#include "cloud/account/offered_languages.h"

#include "common/async.h"
#include "platform/settings_keys.h"
#include "support/common/run_task.h"
#include "support/platform/in_memory_defaults.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

const QDateTime languagesNow(QDate(2026, 3, 1), QTime(12, 0), Qt::UTC);

struct Service {
    int asks = 0;
    std::optional<QStringList> answer;
    AsyncEvent* hold = nullptr;
    OfferedLanguages::Fetch fetch()
    {
        return [this]() -> QCoro::Task<std::optional<QStringList>> {
            ++asks;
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

    // Failed or empty answers change nothing, and the next call asks again.
    runTask(languages.refreshIfDue(languagesNow));
    service.answer = QStringList{};
    runTask(languages.refreshIfDue(languagesNow));
    EXPECT_EQ(service.asks, 2);
    EXPECT_FALSE(defaults.stored(SettingKeys::offeredCheckLanguagesAskedAt));
    EXPECT_EQ(changes.count(), 0);

    service.answer = QStringList{"de", "de", "fr"};
    runTask(languages.refreshIfDue(languagesNow));
    EXPECT_EQ(languages.check(), (QStringList{"de", "de", "fr"}));  // as it came
    EXPECT_EQ(changes.count(), 1);
    EXPECT_EQ(defaults.read(SettingKeys::offeredCheckLanguages), (QStringList{"de", "de", "fr"}));
    EXPECT_EQ(defaults.read(SettingKeys::offeredCheckLanguagesAskedAt), languagesNow);

    struct Case {
        qint64 secondsLater;
        bool asks;
    };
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
    runTask(languages.refreshIfDue(languagesNow));
    EXPECT_EQ(service.asks, 1);
    hold.set();
    runTask(std::move(first));
    EXPECT_EQ(languages.check(), QStringList{"pt-BR"});
}

}  // namespace
