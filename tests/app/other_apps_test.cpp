/*
 * Checks how OtherApps learns which apps the account already uses and how it labels and opens
 * them. A refresh starts a request through the function given to the constructor; its answer
 * becomes the owned set, which the labels and entries are built from. The tests control when that
 * answer arrives, so they can look at the state during a request as well as after it.
 */
#include "app/other_apps.h"

#include "support/platform/recording_links.h"
#include "support/common/manual_clock.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QUrlQuery>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// The account's devices, answered one second after each request (on the manual clock).
struct DeviceAnswers {
    ManualClock clock;
    std::optional<QStringList> answer;
    int requests = 0;
    RecordingLinks links;
    // The answer is read after the wait, so what counts is its value when the second has passed,
    // not when the request was made. An empty optional means that no answer came.
    OtherApps apps{[this]() -> QCoro::Task<std::optional<QStringList>> {
                       ++requests;
                       co_await clock.sleep(1s);
                       co_return answer;
                   },
                   links};

    void answerNow()
    {
        // Exactly the length of the wait above; the event loop then carries the result on to apps.
        clock.advance(1s);
        QCoreApplication::processEvents();
    }
};
}  // namespace

TEST(OtherApps, OwnershipFromTheClientNames)
{
    using App = OtherApps::App;
    // Case doesn't matter. Chrome and Safari both stand for the extension and portal for the web
    // app, while mac, windows and all mark nothing.
    const std::vector<std::pair<QStringList, QSet<App>>> cases = {
        {{"CHROME"}, {App::extension}},
        {{"Safari", "mac"}, {App::extension}},
        {{"portal"}, {App::web}},
        {{"chrome", "portal", "windows", "all"}, {App::extension, App::web}},
        {{}, {}},
    };
    for (const auto& [clients, owned] : cases)
        EXPECT_EQ(OtherApps::ownedFrom(clients), owned) << clients.join(',').toStdString();
}

TEST(OtherApps, OneRequestAtATimeAndNoneAfterAnAnswer)
{
    DeviceAnswers t;
    t.answer = QStringList{"Chrome"};
    QSignalSpy changed(&t.apps, &OtherApps::ownedChanged);
    t.apps.refresh();
    t.apps.refresh();  // the tray opened twice while the first request runs
    EXPECT_TRUE(t.apps.reading());
    EXPECT_EQ(t.requests, 1);

    t.answerNow();
    EXPECT_FALSE(t.apps.reading());
    EXPECT_TRUE(t.apps.answered());
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(t.apps.owned(), QSet<OtherApps::App>{OtherApps::App::extension});
    EXPECT_EQ(t.apps.label(OtherApps::App::extension), "Parlavent for Chrome and Edge, on your account");
    EXPECT_EQ(t.apps.label(OtherApps::App::web), "Parlavent on the web");
    // The flag selects the short name; the note about the account is kept.
    EXPECT_EQ(t.apps.label(OtherApps::App::extension, true), "Browser, on your account");

    // The account's devices change: nothing is asked again in this process.
    t.answer = QStringList{"portal"};
    // Reading has ended, so it is the earlier answer that blocks this request.
    t.apps.refresh();
    EXPECT_EQ(t.requests, 1);
}

TEST(OtherApps, NoAnswerLeavesEveryEntryUnmarkedAndIsAskedAgain)
{
    DeviceAnswers t;
    t.apps.refresh();  // signed out: nothing arrives
    t.answerNow();
    EXPECT_FALSE(t.apps.reading());
    // The request is over but counts as unanswered, and that is what lets the next refresh ask
    // again.
    EXPECT_FALSE(t.apps.answered());
    EXPECT_TRUE(t.apps.owned().isEmpty());
    for (const auto& entry : t.apps.entries())
        EXPECT_FALSE(entry.toMap()["owned"].toBool());

    t.answer = QStringList{"portal"};
    t.apps.refresh();
    EXPECT_EQ(t.requests, 2);
    t.answerNow();
    EXPECT_EQ(t.apps.owned(), QSet<OtherApps::App>{OtherApps::App::web});
    EXPECT_FALSE(t.apps.entries()[2].toMap()["owned"].toBool());  // every app: never owned
}

TEST(OtherApps, LinksOpenAsTheCatalogueSays)
{
    DeviceAnswers t;
    t.apps.open(OtherApps::App::all);
    t.apps.open(OtherApps::App::web);
    t.apps.open(QStringLiteral("extension"));
    // The extension opens a page only if a store link is known, so two or three pages are
    // expected. It is opened last to keep the first two positions fixed.
    const std::size_t withStore = OtherApps::link(OtherApps::App::extension) ? 1 : 0;
    ASSERT_EQ(t.links.opened.size(), 2 + withStore);
    EXPECT_EQ(t.links.opened[0].path(), "/download");
    EXPECT_EQ(t.links.opened[0].query(), "utm_source=linux&utm_medium=app");
    EXPECT_EQ(t.links.opened[1], QUrl(QStringLiteral(PARLAVENT_WEB_APP_URL)));  // unchanged
}
