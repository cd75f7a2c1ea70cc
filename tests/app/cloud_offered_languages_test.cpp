// The offered check languages asked through cloud operations that talk to the fake hosted service.
#include "app/cloud_offered_languages.h"

#include "platform/settings_keys.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/platform/in_memory_defaults.h"

#include <QTest>

#include <gtest/gtest.h>

namespace {

struct OfferedLanguagesFixture {
    CloudOperationsFixture cloud;
    InMemoryDefaults defaults;
    CloudOfferedLanguages offered{defaults, cloud.clock, cloud};

    // Refreshes and lets the ask, if one went out, come back.
    void refresh()
    {
        const auto asked = cloud.hosted.requests("languages").size();
        offered.refreshIfDue();
        // Nothing may go out (no account): the wait then ends by time.
        (void)QTest::qWaitFor([&] { return cloud.hosted.requests("languages").size() > asked; }, 2000);
        QTest::qWait(50);
    }
};

}  // namespace

TEST(CloudOfferedLanguages, TheServiceListIsAskedOnceADayAndKept)
{
    OfferedLanguagesFixture f;
    f.cloud.signIn();
    f.cloud.hosted.enqueue("languages", FakeHostedService::json(200, Json{{"check", {"de", "fr", "en"}}}));
    EXPECT_EQ(f.offered.languages().check(), QStringList{"en"});

    f.refresh();
    EXPECT_EQ(f.offered.languages().check(), (QStringList{"de", "fr", "en"}));
    EXPECT_EQ(f.defaults.read(SettingKeys::offeredCheckLanguages), (QStringList{"de", "fr", "en"}));
    // Fresh now: the next check asks nothing.
    f.refresh();
    EXPECT_EQ(f.cloud.hosted.requests("languages").size(), 1);
}

TEST(CloudOfferedLanguages, WithoutAnAccountNothingIsAskedAndEnglishStays)
{
    OfferedLanguagesFixture f;
    f.refresh();
    EXPECT_TRUE(f.cloud.hosted.requests("languages").isEmpty());
    EXPECT_EQ(f.offered.languages().check(), QStringList{"en"});
}

TEST(CloudOfferedLanguages, AFailedAskIsNotRepeatedAtEveryCheck)
{
    OfferedLanguagesFixture f;
    f.cloud.signIn();
    f.cloud.hosted.enqueue("languages", FakeHostedService::json(500, Json::object()));
    f.refresh();
    ASSERT_EQ(f.cloud.hosted.requests("languages").size(), 1);
    for (int keystroke = 0; keystroke < 10; ++keystroke)
        f.offered.refreshIfDue();
    QTest::qWait(300);
    EXPECT_EQ(f.cloud.hosted.requests("languages").size(), 1);
    EXPECT_EQ(f.offered.languages().check(), QStringList{"en"});
}
