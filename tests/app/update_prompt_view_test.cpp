/*
 * Puts the updater's question to the prompt the way the updater does and answers it through the
 * loaded view. A coroutine awaits the prompt's answer and stores it in a record shared with the
 * test, which presses buttons or keys and then reads that record. The view draws from the same
 * prompt object, so one answer both ends the question and fills the record. Replacing the
 * question, destroying the prompt or stopping the asker ends it without a press.
 */
#include "app/update_prompt.h"
#include "support/platform/recording_links.h"
#include "support/ui/view_harness.h"

#include <QQuickItem>

#include <gtest/gtest.h>

namespace {
// Three outcomes have to stay apart: taken is empty while the question is open, false for Later
// and true for a yes. A stopped asker gives no answer at all, so it has a flag of its own.
struct PromptAnswer {
    std::optional<bool> taken;
    bool cancelled = false;
};

// The offer, token and record are taken by value because a coroutine keeps its parameters while
// suspended, and a reference could dangle by the time the answer comes.
QCoro::Task<> awaitPromptAnswer(UpdatePrompt* prompt, UpdateOffer offer, std::shared_ptr<PromptAnswer> answer,
                                std::stop_token token)
{
    try {
        answer->taken = co_await prompt->ask(std::move(offer), std::move(token));
    } catch (const Cancelled&) {
        answer->cancelled = true;
    }
}

// The prompt's view over a prompt that is asked the way the updater asks it.
struct PromptFixture {
    RecordingLinks links;
    std::unique_ptr<UpdatePrompt> prompt = std::make_unique<UpdatePrompt>(links);
    ViewHarness view;
    // Declared last, so the task handles are destroyed before the view and the prompt.
    std::vector<QCoro::Task<>> asking;

    std::shared_ptr<PromptAnswer> ask(UpdateOffer offer, std::stop_token token = {})
    {
        auto answer = std::make_shared<PromptAnswer>();
        asking.push_back(awaitPromptAnswer(prompt.get(), std::move(offer), answer, std::move(token)));
        view.settle();
        return answer;
    }
    // The view gets the prompt as a plain pointer, so the prompt must stay alive while the view
    // uses it. The case that destroys the prompt does not load the view.
    bool load() { return view.load("UpdatePromptView", {{"model", QVariant::fromValue<QObject*>(prompt.get())}}); }
    bool shows(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
};

const UpdateOffer installableOffer{.version = "2.4.0", .installedVersion = "2.3.1", .notes = std::nullopt, .installs = true};
}  // namespace

TEST(UpdatePromptView, ShowsTheReleaseAndAnswersWithTheButtonPressed)
{
    struct Case {
        const char* name;
        UpdateOffer offer;
        const char* press;
        QString takeLabel;
        bool taken;
    };
    const std::vector<Case> cases = {
        {"install", installableOffer, "updateTake", "Install and Relaunch", true},
        {"later", installableOffer, "updateLater", "Install and Relaunch", false},
        {"package",
         {.version = "2.4.0", .installedVersion = "2.3.1", .notes = std::nullopt, .installs = false},
         "updateTake",
         "Open Download Page",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PromptFixture t;
        ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
        const auto answer = t.ask(c.offer);
        EXPECT_TRUE(t.prompt->asking());
        EXPECT_EQ(t.view.text("updateHeadline"), "Parlavent 2.4.0 is available");
        EXPECT_TRUE(t.view.text("updateDetail").startsWith("You have 2.3.1."));
        EXPECT_EQ(t.view.property("updateTake", "text").toString(), c.takeLabel);
        EXPECT_FALSE(t.shows("updateNotes"));
        t.view.click(c.press);
        // An empty optional equals neither true nor false, so this also fails if the press left
        // the question open.
        EXPECT_EQ(answer->taken, c.taken);
        EXPECT_FALSE(t.prompt->asking());
    }
}

TEST(UpdatePromptView, TheReleaseNotesLinkShowsOnlyWhenTheFeedNamesThem)
{
    PromptFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    UpdateOffer offer = installableOffer;
    offer.notes = QUrl("https://parlavent.com/changelog/2.4.0");
    const auto answer = t.ask(offer);
    ASSERT_TRUE(t.shows("updateNotes"));
    t.view.click("updateNotes");
    EXPECT_EQ(t.links.opened, std::vector<QUrl>{*offer.notes});
    // On an optional this tests for a value, not for false; the comparison after Escape is the one
    // that asks for a given Later.
    EXPECT_FALSE(answer->taken);  // still asking
    t.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(answer->taken, false);
}

TEST(UpdatePrompt, AnOpenQuestionEndsAsLaterWhenReplacedOrThePromptGoes)
{
    PromptFixture t;
    const auto first = t.ask(installableOffer);
    UpdateOffer newer = installableOffer;
    newer.version = "2.5.0";
    const auto second = t.ask(newer);
    EXPECT_EQ(first->taken, false);
    EXPECT_TRUE(t.prompt->asking());
    EXPECT_EQ(t.prompt->headline(), "Parlavent 2.5.0 is available");
    // Destroying the prompt resumes the waiting coroutine with false. The record can still be read
    // because the test shares its ownership.
    t.prompt.reset();
    EXPECT_EQ(second->taken, false);

    // The asker going away closes the question too.
    PromptFixture stopped;
    std::stop_source asker;
    const auto cancelled = stopped.ask(installableOffer, asker.get_token());
    asker.request_stop();
    stopped.view.settle();
    EXPECT_TRUE(cancelled->cancelled);
    EXPECT_FALSE(stopped.prompt->asking());
}
