// One card's translation runs: a newer run supersedes the one before (its late replies dropped,
// the last good result kept on show meanwhile), and a failure after some variations keeps them.
#include "translate/translation_run.h"

#include "support/common/loop_until.h"
#include "support/translate/scripted_translations.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using test_support::loopUntil;
using Case = TranslationState::Case;

TEST(TranslationRun, ANewerRunSupersedesTheOneBeforeAndKeepsTheLastResultOnShow)
{
    ScriptedTranslations script;
    // Replies come later instead of within run(), which is what makes it possible to start a third
    // run before the second has its answer.
    script.later = true;
    // One reply per run, in order. "Stale" belongs to the second run and must never become the
    // result.
    script.replies = {translatedAs({QStringLiteral("Hello all")}), translatedAs({QStringLiteral("Stale")}),
                      translatedAs({QStringLiteral("Hi everyone")})};
    TranslationRun run(script.function(), {});
    QSignalSpy ended(&run, &TranslationRun::ended);
    run.beginLoading();
    run.run({});
    ASSERT_TRUE(loopUntil([&] { return run.state().kind == Case::ready; }));

    // The second run is superseded before its reply arrives; the result stays on show meanwhile.
    run.beginLoading();
    run.run({});
    // While a run is loading, kept() holds the last good result for the card. Asserted first
    // because the next line dereferences it.
    ASSERT_TRUE(run.kept());
    EXPECT_EQ(run.kept()->translations, std::vector<QString>{QStringLiteral("Hello all")});
    // No waiting between the second run and this one: letting the loop turn would let "Stale"
    // arrive as a valid result.
    run.beginLoading();
    run.run({});
    ASSERT_TRUE(loopUntil([&] { return run.state().kind == Case::ready; }));
    EXPECT_EQ(run.state().result->translations, std::vector<QString>{QStringLiteral("Hi everyone")});
    EXPECT_FALSE(run.kept());
    EXPECT_TRUE(run.arrived().isEmpty());
    // Three runs but two signals: the first and the third ended, while the superseded one stays
    // silent even though the script was called for it too.
    EXPECT_EQ(ended.count(), 2);
    EXPECT_EQ(script.calls, 3);
}

TEST(TranslationRun, AFailureAfterSomeVariationsKeepsThemAsBrokenOff)
{
    // Passes on one variation and then fails, so the run has something to keep when the error
    // reaches it.
    TranslateCall streamsThenFails = [](TranslationRequest, QUuid, TranslateClient::OnArrival onArrival,
                                        std::stop_token) -> QCoro::Task<TranslationResult> {
        onArrival(QStringLiteral("Hello all"));
        throw TranslateError(TranslateError::Case::failed);
        // Never reached, but without a co_return the lambda would not be a coroutine and the error
        // would leave the call itself instead of going through the task.
        co_return TranslationResult{};
    };
    int fallbacks = 0;
    TranslationRun run(streamsThenFails,
                       [&](TranslationState failure, TranslationRequest, std::stop_token) -> QCoro::Task<TranslationState> {
                           ++fallbacks;
                           // Hands the failure back unchanged, so the fallback is asked once and
                           // has nothing better to offer.
                           co_return failure;
                       });
    QSignalSpy brokeOff(&run, &TranslationRun::brokeOffChanged);
    QSignalSpy ended(&run, &TranslationRun::ended);
    run.beginLoading();
    run.run({});
    // Waits for brokeOff() and not for a ready or failed state, because the state stays at loading
    // here.
    ASSERT_TRUE(loopUntil([&] { return run.brokeOff(); }));
    EXPECT_EQ(fallbacks, 1);
    EXPECT_EQ(brokeOff.count(), 1);
    EXPECT_EQ(run.arrived(), QStringList{QStringLiteral("Hello all")});
    EXPECT_EQ(run.state().kind, Case::loading);
    // Breaking off is announced by its own signal. A listener that waits only for ended() hears
    // nothing of this run.
    EXPECT_EQ(ended.count(), 0);
}
