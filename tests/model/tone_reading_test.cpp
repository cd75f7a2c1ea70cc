/*
 * Checks three things around a tone reading: how it is decoded from a JSON element, when a request
 * asks for one, and how suggestions and readings reach the observers of a running check. The
 * decoding tests go through one helper that judges quotes against a fixed text. The delivery tests
 * start a coroutine on the main thread, bind its observers with bindCheckObservers, let a
 * SuggestionDelivery hand over groups and then the reading, and pump the event loop until a flag
 * says the coroutine has finished. Results are compared after that, so the flag has to be the last
 * thing a coroutine sets.
 */
#include "model/tone_reading.h"

#include "model/check_observers.h"
#include "model/suggestion_request.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <QThreadPool>

#include <gtest/gtest.h>

#include <coroutine>

namespace {

// Quotes in the reasons below are looked up in this text. Its capitals matter: "Why was this late"
// occurs in it, "why was this late" does not.
const QString checked = QStringLiteral("Thanks so much for the quick reply!\nWhy was this late AGAIN?");

// The element must be valid JSON, since Json::parse throws on bad syntax. A refusal by ToneReading
// shows as an empty optional instead.
std::optional<ToneReading> read(const char* element)
{
    return ToneReading::fromJson(Json::parse(element), checked);
}

TEST(ToneReading, KeepsTheFirstTwoDistinctKnownLabels)
{
    // Repeats take up no place, so Formal becomes the second label although it stands third in the
    // list. Direct comes after two labels are already kept and is dropped.
    const auto reading = read(R"({"tone":{"labels":["Friendly","friendly","Formal","Friendly","Direct"],"fits":true}})");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->labels, (std::vector<ToneLabel>{ToneLabel::friendly, ToneLabel::formal}));
    EXPECT_TRUE(reading->fits);
    // Horizontal white space is trimmed from a label, a line break is not.
    EXPECT_EQ(read(R"({"tone":{"labels":["Cold ", 3],"fits":false}})")->labels, std::vector<ToneLabel>{ToneLabel::cold});
    // The line break leaves the sole label unknown. With no label left the whole reading is
    // refused, rather than returned with an empty list.
    EXPECT_FALSE(read(R"({"tone":{"labels":["Cold\n"],"fits":false}})"));
}

TEST(ToneReading, RefusesMalformedElements)
{
    // Each element has one defect: not an object, no tone, tone as a string, fits as a string,
    // labels not in a list, and a list without a known label.
    for (const char* element :
         {R"([])", R"({"id":1})", R"({"tone":"Friendly"})", R"({"tone":{"labels":["Friendly"],"fits":"yes"}})",
          R"({"tone":{"labels":"Friendly","fits":true}})", R"({"tone":{"labels":["Warm"],"fits":true}})"})
        EXPECT_FALSE(read(element)) << element;
}

TEST(ToneReading, KeepsOnlyReasonsThatHoldUp)
{
    // Two of the six entries survive. The first loses the line break at the end of its quote, and
    // "Appreciative " its trailing space. The others fall out one by one: Cold is not among the
    // reading's labels, a blank quote proves nothing, "why was this late" differs in case from the
    // checked text, and the last entry is not an object.
    const auto reading = read(R"({"tone":{"labels":["Impatient","Appreciative"],"fits":false,"because":[
        {"label":"Impatient","quote":"Why was this late AGAIN?\n"},
        {"label":"Cold","quote":"quick reply"},
        {"label":"Impatient","quote":"   "},
        {"label":"Impatient","quote":"why was this late"},
        {"label":"Appreciative ","quote":"Thanks so much"},
        "not an object"]}})");
    ASSERT_TRUE(reading);
    EXPECT_EQ(reading->because,
              (std::vector<ToneReading::Reason>{{ToneLabel::impatient, "Why was this late AGAIN?"},
                                                {ToneLabel::appreciative, "Thanks so much"}}));
    // The quote does occur in the checked text and the label matches, so it is fits being true
    // that empties the reasons.
    const auto fitting =
        read(R"({"tone":{"labels":["Impatient"],"fits":true,"because":[{"label":"Impatient","quote":"AGAIN"}]}})");
    ASSERT_TRUE(fitting);
    EXPECT_TRUE(fitting->because.empty());
    // A because of the wrong type costs the reasons alone. The reading itself still decodes, which
    // the dereference relies on.
    EXPECT_TRUE(read(R"({"tone":{"labels":["Cold"],"fits":false,"because":7}})")->because.empty());
}

TEST(ToneReading, AskedOnlyWithAnObserverInCheckModeForLongEnoughTexts)
{
    // The white space at the end must not count towards the length. With it, 149 letters would
    // make 152 units and pass the limit of 150 tested below.
    const auto request = [](qsizetype length, SuggestionMode mode = SuggestionMode::check) {
        return SuggestionRequest{QString(length, QLatin1Char('a')) + QStringLiteral(" \n "),
                                 SuggestionSteeringContext(DomainProfile::legal, {}, ReplacementScope::sentence, 3, mode)};
    };
    EXPECT_FALSE(request(149).wantsToneReading(true));
    EXPECT_TRUE(request(150).wantsToneReading(true));
    EXPECT_FALSE(request(150).wantsToneReading(false));
    EXPECT_FALSE(request(150, SuggestionMode::rewrite).wantsToneReading(true));
    // A reply without room for the extra element: 18000 units as one sentence at 2.2 per token.
    EXPECT_FALSE(request(18000).wantsToneReading(true));
}

// ---- Delivery through the check observers ----

Suggestion suggestion(qint64 item)
{
    // The item number also sets the location, so two suggestions made from different numbers
    // compare unequal and a mixed-up order shows.
    return Suggestion{.range = {.location = item, .length = 1},
                      .original = "a",
                      .replacement = "b",
                      .confidence = 0.9,
                      .sourceModel = "model",
                      .category = SuggestionCategory::grammar,
                      .item = item,
                      .label = std::nullopt,
                      .misspelt = std::nullopt};
}

// Runs the event loop until the flag is set.
void runUntil(const bool& done)
{
    // The flag comes in by reference and is read again after each round of events, because the
    // coroutine sets it from inside processEvents. The time limit ends the wait for a coroutine
    // that does not finish.
    QElapsedTimer elapsed;
    elapsed.start();
    while (!done && elapsed.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

bool onMainThread()
{
    // A QCoreApplication must exist before this is called. The object belongs to the thread that
    // created it, which counts as the main thread here.
    return QThread::currentThread() == QCoreApplication::instance()->thread();
}

// co_await: goes on in a thread of the global pool, as a producer that reads its reply elsewhere.
struct ResumeOnWorkerThread {
    // Suspends even when already on a pool thread, so the code after the co_await runs as a new
    // job of the pool.
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> handle) const
    {
        // The handle is captured by value. The awaiter lives in the coroutine's frame, and the
        // coroutine may already be running again before start returns.
        QThreadPool::globalInstance()->start([handle] { handle.resume(); });
    }
    void await_resume() const noexcept {}
};

// A producer in the shape every adapter follows (groups as the reply arrives, then the reading,
// then the response), but one that produces off the main thread. It notes each thread it handed
// something on from, and returns on the main thread as operations do.
QCoro::Task<std::vector<Suggestion>> streamedCheck(const CheckObservers& observers, std::vector<std::vector<Suggestion>> groups,
                                                   std::optional<ToneReading> reading, std::vector<bool>& producedOnMain)
{
    // The observers are held by reference across suspensions, so the caller has to keep them alive
    // until the task ends. The groups are taken by value and live in the coroutine's frame.
    SuggestionDelivery delivery(observers);
    for (auto& group : groups) {
        co_await ResumeOnWorkerThread();
        // Different pool threads write to this vector, but one after another, as the coroutine
        // runs on a single thread at a time.
        producedOnMain.push_back(onMainThread());
        co_await delivery.deliver(std::move(group));
        // The producer goes on where it was.
        producedOnMain.push_back(onMainThread());
    }
    co_await ResumeOnWorkerThread();
    producedOnMain.push_back(onMainThread());
    co_await delivery.finish(std::move(reading));
    co_await resumeOnMainThread();
    co_return delivery.delivered();
}

TEST(CheckObservers, GroupsInOrderThenTheReadingThenTheReturnOnTheMainThread)
{
    std::vector<QString> events;
    std::vector<bool> producedOnMain;
    bool done = false;
    const ToneReading reading{{ToneLabel::direct}, true, {}};
    // The coroutine reaches its captures through the closure, so the closure has a name and
    // outlives the task. Called as a temporary, it would be gone after the first suspension.
    auto run = [&]() -> QCoro::Task<> {
        CheckObservers observers;
        observers.suggestions = [&](const std::vector<Suggestion>& group) {
            events.push_back(u"group "_qs + QString::number(group.size()) + (onMainThread() ? u" on main"_qs : u""_qs));
        };
        observers.tone = [&](const ToneReading& r) {
            EXPECT_EQ(r, reading);
            events.push_back(onMainThread() ? u"tone on main"_qs : u"tone"_qs);
        };
        const auto response = co_await bindCheckObservers<std::vector<Suggestion>>(observers, [&](const CheckObservers& bound) {
            return streamedCheck(bound, {{suggestion(0), suggestion(1), suggestion(2)}, {}, {suggestion(3)}}, reading,
                                 producedOnMain);
        });
        events.push_back(u"returned "_qs + QString::number(response.size()));
        EXPECT_EQ(response, (std::vector<Suggestion>{suggestion(0), suggestion(1), suggestion(2), suggestion(3)}));
        done = true;
    };
    auto task = run();
    runUntil(done);
    // The producer hands over groups of 3, 0 and 1. The empty one calls no observer, and the
    // response still holds 3 + 0 + 1 = 4 suggestions.
    EXPECT_EQ(events, (std::vector<QString>{"group 3 on main", "group 1 on main", "tone on main", "returned 4"}));
    // Two notes for each of the three groups, before and after its delivery, and one before the
    // reading make 7. All are false: delivering on the main thread does not move the producer
    // there.
    EXPECT_EQ(producedOnMain, std::vector<bool>(7, false));
}

TEST(CheckObservers, NothingArrivesAfterTheCallReturns)
{
    int groups = 0;
    int readings = 0;
    bool done = false;
    // Declared outside the coroutine so that it outlasts the call whose observers it copies.
    CheckObservers leaked;
    auto run = [&]() -> QCoro::Task<> {
        CheckObservers observers;
        observers.suggestions = [&](const std::vector<Suggestion>&) { ++groups; };
        observers.tone = [&](const ToneReading&) { ++readings; };
        co_await bindCheckObservers<int>(observers, [&](const CheckObservers& bound) -> QCoro::Task<int> {
            leaked = bound;  // a producer that keeps the observers past its return
            co_return 0;
        });
        done = true;
    };
    auto task = run();
    runUntil(done);
    // The copies must still be callable once the call has returned, but no longer reach the
    // counters. Otherwise both would be 1.
    leaked.suggestions({suggestion(0)});
    leaked.tone(ToneReading{{ToneLabel::cold}, false, {}});
    EXPECT_EQ(groups, 0);
    EXPECT_EQ(readings, 0);
}

TEST(CheckObservers, WithoutObserversNothingStreamsOrIsDelivered)
{
    bool done = false;
    // Starts with an entry so that the empty list at the end can only come from the assignment in
    // the coroutine. A run that stalled would leave the entry in place.
    std::vector<Suggestion> delivered{suggestion(9)};
    auto run = [&]() -> QCoro::Task<> {
        SuggestionDelivery delivery{CheckObservers{}};
        EXPECT_FALSE(delivery.streams());
        std::vector<Suggestion> group{suggestion(0)};
        co_await delivery.deliver(std::move(group));
        ToneReading reading;
        reading.labels = {ToneLabel::cold};
        co_await delivery.finish(reading);
        // With neither a reading nor an observer the task simply completes.
        co_await ToneReading::deliver(std::nullopt, CheckObservers{});
        delivered = delivery.delivered();
        done = true;
    };
    auto task = run();
    runUntil(done);
    EXPECT_TRUE(delivered.empty());
}

TEST(CheckObservers, AFailedCheckKeepsWhatWasDelivered)
{
    int groups = 0;
    bool failed = false;
    bool done = false;
    auto run = [&]() -> QCoro::Task<> {
        CheckObservers observers;
        observers.suggestions = [&](const std::vector<Suggestion>&) { ++groups; };
        auto check = [](const CheckObservers& bound) -> QCoro::Task<int> {
            SuggestionDelivery delivery(bound);
            std::vector<Suggestion> first{suggestion(0)};
            std::vector<Suggestion> second{suggestion(1)};
            co_await delivery.deliver(std::move(first));
            co_await delivery.deliver(std::move(second));
            throw std::runtime_error("stream broke off");
        };
        try {
            // The producer's exception travels through the binding and comes out of this co_await
            // with its type intact. The flag is set after the try block, so the wait ends either
            // way.
            co_await bindCheckObservers<int>(observers, check);
        } catch (const std::runtime_error&) {
            failed = true;
        }
        done = true;
    };
    auto task = run();
    runUntil(done);
    EXPECT_TRUE(failed);
    // Both groups reached the observer before the throw, and the failure takes neither back.
    EXPECT_EQ(groups, 2);
}

}  // namespace
