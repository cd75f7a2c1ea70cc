/*
 * Tests the marks that Auto-check puts on a draft while it is typed. An edit goes in through
 * textDidChange; after a pause on the manual clock the changed paragraphs go one by one through
 * the service to a fake inline check, and its edits come back as issues, which filters then narrow
 * to the cards shown. The paragraph memory and the shared backoff belong to the fixture, so they
 * pass from one marks object to the next within a test. Time moves only when a test advances the
 * clock, so each pause and hold can be checked to the millisecond.
 */
#include "write/auto_check.h"

#include "inline/shared_inline_checks.h"
#include "support/common/held_replies.h"
#include "support/common/manual_clock.h"
#include "support/write/settable_draft_check_service.h"
#include "write/write_editor_model.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace std::chrono_literals;
using Outcome = EditorSession::InlineCheckOutcome;
using test_support::HeldReplies;

// The inline check: records each request and answers with an edit for every misspelling it
// knows in the paragraph, unless the test scripted another outcome or holds the reply.
class FakeInlineLeg {
public:
    std::vector<InlineCheckRequest> requests;
    QHash<QString, QString> fixes{{QStringLiteral("teh"), QStringLiteral("the")},
                                  {QStringLiteral("wrod"), QStringLiteral("word")},
                                  {QStringLiteral("a"), QStringLiteral("an")}};
    std::vector<Outcome> scripted;  // answered first, in order
    HeldReplies held;  // answers wait while held.holds

    // The request and the token are taken by value because the coroutine can stay suspended while
    // replies are held, and a reference could dangle by then.
    QCoro::Task<Outcome> respond(InlineCheckRequest request, std::stop_token token)
    {
        // Recorded before the wait, so a test can count a request whose answer is still held.
        requests.push_back(request);
        co_await held.wait(token);
        // The outcome is chosen after the wait, so what counts is the script and the fixes at the
        // time of answering, not of asking.
        if (!scripted.empty()) {
            Outcome outcome = scripted.front();
            scripted.erase(scripted.begin());
            co_return outcome;
        }
        Outcome outcome = EditorSession::Answered{InlineEditsReply{editsFor(request.text), QStringLiteral("req"), std::nullopt}};
        co_return outcome;
    }
    std::vector<QString> sentTexts() const
    {
        std::vector<QString> texts;
        for (const auto& request : requests)
            texts.push_back(request.text);
        return texts;
    }

private:
    std::vector<InlineEdit> editsFor(const QString& paragraph) const
    {
        std::vector<InlineEdit> edits;
        const QStringList words = paragraph.split(QLatin1Char(' '));
        qint64 at = 0;
        for (const QString& word : words) {
            // One closing full stop is left out of the lookup and of the edit: "wrod." matches
            // "wrod" and gets a range of 4, not 5.
            const QString bare = word.endsWith(QLatin1Char('.')) ? word.chopped(1) : word;
            // The lookup minds case, so "Teh" and a capital "A" get no edit. Several tests rely on
            // this when they count issues.
            if (fixes.contains(bare))
                edits.push_back({{at, bare.size()}, bare, fixes.value(bare), SuggestionCategory::grammar, std::nullopt, true});
            // The 1 is for the space that split took out. In "teh cat a wrod dog" the words start
            // at 0, 4, 8, 10 and 15.
            at += word.size() + 1;
        }
        return edits;
    }
};

const CheckSources sourcesOfTheService{CheckSources::Cloud{QStringLiteral("Parlavent"), {}, {}, true, false, std::nullopt}};

// Each test gets a fresh fixture, so the memory and the backoff start empty. The marks hold
// pointers to these members and must not outlive them; the tests keep them in locals, which go
// first.
class AutoCheckTest : public testing::Test {
protected:
    ManualClock clock;
    SharedInlineChecks shared;
    ParagraphMemory memory;
    FakeInlineLeg leg;
    QStringList dictionaryWords;
    SettableDraftCheckService service{
        [this](InlineCheckRequest request, std::stop_token token) { return leg.respond(std::move(request), std::move(token)); }};
    // A reference into the service, so it has to be declared after it; setting it changes what the
    // service reports.
    bool& outdated = service.outdated;

    AutoCheckTest() { service.answeredSources = sourcesOfTheService; }

    DraftTypingMarksServices services()
    {
        DraftTypingMarksServices services;
        services.clock = &clock;
        services.shared = &shared;
        services.memory = &memory;
        services.service = &service;
        services.profile = [] { return WritingProfile(); };
        // The matcher is built anew from the word list at each call, so a test edits
        // dictionaryWords and then refreshes the marks to have it take effect.
        services.dictionary = [this] { return DictionaryMatcher(dictionaryWords); };
        services.preferredLanguages = [] { return QStringList{QStringLiteral("en")}; };
        return services;
    }

    // A sample is checked as soon as it is made, while another draft waits for an edit. Passing
    // false for on starts with Auto-check switched off.
    std::unique_ptr<DraftTypingMarks> make(const QString& text, bool isSample = false, bool on = true)
    {
        return std::make_unique<DraftTypingMarks>(text, isSample, on, services());
    }

    // The editor model of a draft with Auto-check, as the Write model builds it.
    std::unique_ptr<ManualInputViewModel> editor(const QString& text, bool isSample = false)
    {
        ManualInputServices manual;
        manual.profile = [](const std::optional<QUuid>&) { return WritingProfile(); };
        manual.clock = &clock;
        // The store's matcher change refreshes the marks in the app; here the test does.
        manual.addToDictionary = [this](const QString& word) {
            dictionaryWords << word;
            return DictionaryStore::AddOutcome::added;
        };
        manual.removeFromDictionary = [this](const QString& word) { dictionaryWords.removeAll(word); };
        auto model = std::make_unique<ManualInputViewModel>(text, std::move(manual));
        model->setTypingMarks(make(text, isSample));
        return model;
    }

    // Writes each issue as its original text and its offset in the whole draft, not in its
    // paragraph, such as "wrod@26".
    static std::vector<QString> originals(const std::vector<InlineIssue>& issues)
    {
        std::vector<QString> texts;
        for (const auto& issue : issues)
            texts.push_back(QStringLiteral("%1@%2").arg(issue.original).arg(issue.range.location));
        return texts;
    }
};

TEST_F(AutoCheckTest, AnOpenedDraftWaitsForEditsAndEachEditRestartsThePause)
{
    auto marks = make(QStringLiteral("Teh first.\nThe second."));
    // Neither paragraph has been checked, yet time alone sends nothing.
    clock.advance(5s);
    EXPECT_TRUE(leg.requests.empty());

    marks->textDidChange(QStringLiteral("Teh first.\nThe second one."));
    clock.advance(900ms);
    marks->textDidChange(QStringLiteral("Teh first.\nThe second one wrod."));
    // The second edit came 900 ms after the first and started the pause again: 999 ms later
    // nothing is out, and 1 ms more makes the full second.
    clock.advance(999ms);
    EXPECT_TRUE(leg.requests.empty());
    clock.advance(1ms);
    // Only the edited paragraph goes. It starts at 11, after "Teh first." and its line break, and
    // "wrod" is 15 into it, which gives 26.
    EXPECT_EQ(leg.sentTexts(), (std::vector<QString>{QStringLiteral("The second one wrod.")}));
    EXPECT_EQ(originals(marks->allIssues()), (std::vector<QString>{QStringLiteral("wrod@26")}));
    EXPECT_EQ(marks->cards().sources().cloud->provider, QStringLiteral("Parlavent"));
    EXPECT_FALSE(marks->hasPending());
}

TEST_F(AutoCheckTest, ASampleIsCheckedWholeAndTheMemorySparesRequests)
{
    auto sample = make(QStringLiteral("Teh one.\nA wrod two.\nThree."), true);
    // One request for each paragraph, in order, without the clock moving.
    EXPECT_EQ(leg.sentTexts(),
              (std::vector<QString>{QStringLiteral("Teh one."), QStringLiteral("A wrod two."), QStringLiteral("Three.")}));
    // Another draft with a remembered paragraph shows its issues at once, sending nothing.
    auto other = make(QStringLiteral("A wrod two."));
    EXPECT_EQ(leg.requests.size(), 3u);
    EXPECT_EQ(originals(other->allIssues()), (std::vector<QString>{QStringLiteral("wrod@2")}));
}

TEST_F(AutoCheckTest, OnAndOff)
{
    auto marks = make(QStringLiteral("Fine."), false, false);
    marks->textDidChange(QStringLiteral("Fine wrod."));
    clock.advance(2s);
    EXPECT_TRUE(leg.requests.empty());
    // Text edited while switched off is still followed, so switching on has a changed paragraph to
    // send and does not wait for the pause.
    marks->setOn(true);
    EXPECT_EQ(leg.requests.size(), 1u);  // at once
    marks->textDidChange(QStringLiteral("Fine wrod teh."));
    // Switched off before the second is out, so the pending check for "teh" is dropped.
    marks->setOn(false);
    clock.advance(2s);
    EXPECT_EQ(leg.requests.size(), 1u);
    // The one mark is "wrod", carried through the edit behind it; "teh" was never checked.
    EXPECT_EQ(marks->allIssues().size(), 1u);  // the shown marks stay
}

TEST_F(AutoCheckTest, RefusalsHoldChecksAndRetryWithTheSameKey)
{
    // A rate limit holds for at least 60 s, so 10 s becomes 60 s while 90 s stands. A busy service
    // holds for 5 s when it names no time and for at least 1 s when it does, so 500 ms becomes 1
    // s.
    struct Case {
        Outcome refusal;
        std::chrono::milliseconds hold;
    } cases[] = {
        {EditorSession::RateLimited{{}, 10s}, 60s},
        {EditorSession::RateLimited{{}, 90s}, 90s},
        {EditorSession::Busy{{}, std::nullopt}, 5s},
        {EditorSession::Busy{{}, 500ms}, 1s},
    };
    for (const auto& c : cases) {
        leg.requests.clear();
        shared.backoffUntil.reset();
        // Without a fresh memory the answer from the case before would settle "Start wrod." and
        // nothing would be sent. Assigning in place keeps the pointer given to the marks valid.
        memory = ParagraphMemory();
        // Only the first request is refused; the retry finds the script empty and gets the usual
        // edit for "wrod".
        leg.scripted = {c.refusal};
        auto marks = make(QStringLiteral("Start."));
        marks->textDidChange(QStringLiteral("Start wrod."));
        clock.advance(1s);
        ASSERT_EQ(leg.requests.size(), 1u) << c.hold.count();
        // The hold runs from the refusal: for the first case nothing goes out at 59,999 ms and the
        // retry goes at 60,000.
        clock.advance(c.hold - 1ms);
        EXPECT_EQ(leg.requests.size(), 1u) << c.hold.count();
        clock.advance(1ms);
        ASSERT_EQ(leg.requests.size(), 2u) << c.hold.count();
        // The repeated key lets the service know the retry as the same request.
        EXPECT_EQ(leg.requests[1].idempotencyKey, leg.requests[0].idempotencyKey);
        EXPECT_EQ(marks->allIssues().size(), 1u);
    }
}

TEST_F(AutoCheckTest, ACancelledRequestGivesUpItsKey)
{
    auto marks = make(QStringLiteral("One.\nTwo."));
    leg.held.holds = true;
    marks->textDidChange(QStringLiteral("One wrod.\nTwo."));
    clock.advance(1s);
    // Only the edited first paragraph is out; "Two." was never changed, so it is not sent.
    ASSERT_EQ(leg.requests.size(), 1u);
    const QUuid first = leg.requests[0].idempotencyKey;
    marks->textDidChange(QStringLiteral("One wrod.\nTwo teh."));  // cancels the pass in flight
    leg.held.holds = false;
    clock.advance(1s);
    // The held request and then one for each of the two edited paragraphs. The first paragraph
    // goes again because its answer never came.
    ASSERT_EQ(leg.requests.size(), 3u);
    EXPECT_EQ(leg.requests[1].text, QStringLiteral("One wrod."));
    EXPECT_NE(leg.requests[1].idempotencyKey, first);
    // The new request names the key it replaces, while the second paragraph had no earlier request
    // and names none.
    EXPECT_EQ(leg.requests[1].supersedes, std::vector<QUuid>{first});
    EXPECT_TRUE(leg.requests[2].supersedes.empty());
    // A later answer for the cancelled request changes nothing.
    leg.held.release();
    EXPECT_EQ(marks->allIssues().size(), 2u);
}

TEST_F(AutoCheckTest, FailuresAndAnswersForChangedParagraphs)
{
    leg.scripted = {EditorSession::Dropped{}};
    auto marks = make(QStringLiteral("Start."));
    marks->textDidChange(QStringLiteral("Start wrod."));
    clock.advance(1s);
    // A dropped check is remembered by the paragraph's text, which is why the edit that follows,
    // adding only a trailing space, does not send it again.
    EXPECT_TRUE(marks->failed().contains(QStringLiteral("Start wrod.")));
    marks->textDidChange(QStringLiteral("Start wrod. "));  // the same paragraph text: not again
    clock.advance(1s);
    EXPECT_EQ(leg.requests.size(), 1u);

    // An edit while a paragraph's request is out drops its answer; the new text goes after the
    // pause.
    leg.held.holds = true;
    marks->textDidChange(QStringLiteral("Start teh."));
    clock.advance(1s);
    marks->textDidChange(QStringLiteral("Start teh now."));
    // Holding ends before the release so that the request for the new text, a second later, is
    // answered directly.
    leg.held.holds = false;
    leg.held.release();
    // The released answer was for "Start teh.", which is no longer in the draft, so its issue must
    // not appear.
    EXPECT_TRUE(marks->allIssues().empty());
    clock.advance(1s);
    EXPECT_EQ(leg.sentTexts().back(), QStringLiteral("Start teh now."));
    EXPECT_EQ(originals(marks->allIssues()), (std::vector<QString>{QStringLiteral("teh@6")}));
}

TEST_F(AutoCheckTest, ParagraphsSettledWithoutIssues)
{
    // Longer than one check takes: never sent, no marks.
    const QString tooLong =
        QStringLiteral("Start wrod ") + QString(6000, QLatin1Char('x')).replace(QStringLiteral("xx"), QStringLiteral("x "));
    auto marks = make(QStringLiteral("Start."));
    // The text is 11 + 6000 = 6011 characters and contains "wrod", so a check would have left a
    // mark.
    marks->textDidChange(tooLong);
    clock.advance(1s);
    EXPECT_TRUE(leg.requests.empty());
    // Paragraphs are kept by their trimmed text, and this one ends in a space.
    EXPECT_TRUE(marks->checked().contains(tooLong.trimmed()));
    EXPECT_TRUE(marks->allIssues().empty());

    // An answer in the skipped form settles the paragraph; the memory keeps why.
    leg.scripted = {EditorSession::Answered{InlineSkippedReply{InlineSkip::unsupportedLanguage, QStringLiteral("la")}}};
    marks->textDidChange(QStringLiteral("Lorem wrod ipsum."));
    clock.advance(1s);
    ASSERT_EQ(leg.requests.size(), 1u);
    EXPECT_TRUE(marks->checked().contains(QStringLiteral("Lorem wrod ipsum.")));
    EXPECT_TRUE(marks->allIssues().empty());
    // An answer is recalled by the paragraph and the steering it was sent with, so the steering is
    // taken from the request itself.
    const auto remembered = memory.recall(QStringLiteral("Lorem wrod ipsum."), leg.requests[0].steering, {});
    ASSERT_TRUE(remembered);
    EXPECT_EQ(remembered->language, (ParagraphLanguage{QStringLiteral("la"), InlineSkip::unsupportedLanguage}));
}

TEST_F(AutoCheckTest, EditsCarryIssuesInsideTheirParagraph)
{
    // This first draft only serves to put the answer for "teh cat a wrod dog" into the shared
    // memory for the cases below.
    auto marks = make(QStringLiteral("x"), true);
    marks->textDidChange(QStringLiteral("teh cat a wrod dog"));
    clock.advance(1s);
    marks->setOn(false);
    ASSERT_EQ(originals(marks->allIssues()),
              (std::vector<QString>{QStringLiteral("teh@0"), QStringLiteral("a@8"), QStringLiteral("wrod@10")}));
    // In the first case "big " adds 4 characters before "a" and "wrod", which move from 8 to 12
    // and from 10 to 14.
    struct Case {
        QString edited;
        std::vector<QString> issues;
    } cases[] = {
        // Typing between issues: the one before stays, the ones after move.
        {QStringLiteral("teh big cat a wrod dog"), {QStringLiteral("teh@0"), QStringLiteral("a@12"), QStringLiteral("wrod@14")}},
        // Typing inside one drops it alone.
        {QStringLiteral("teh cat a wrxod dog"), {QStringLiteral("teh@0"), QStringLiteral("a@8")}},
        // Typing at the end keeps them all.
        {QStringLiteral("teh cat a wrod dog!"), {QStringLiteral("teh@0"), QStringLiteral("a@8"), QStringLiteral("wrod@10")}},
        // Splitting the paragraph carries nothing.
        {QStringLiteral("teh cat\na wrod dog"), {}},
    };
    for (const auto& c : cases) {
        // The copy is switched off: it opens with the remembered issues, and no new check can
        // replace what the edit carried over.
        auto copy = make(QStringLiteral("teh cat a wrod dog"), false, false);
        copy->textDidChange(c.edited);
        EXPECT_EQ(originals(copy->allIssues()), c.issues) << c.edited.toStdString();
    }
}

TEST_F(AutoCheckTest, PastTheLimitNothingShowsAndComingBackSendsNothing)
{
    auto marks = make(QStringLiteral("Start wrod."), true);
    ASSERT_EQ(marks->allIssues().size(), 1u);
    // 12 characters for the first line and its break, then 20,000 more: 20,012 in all.
    const QString big = QStringLiteral("Start wrod.\n") + QString(20000, QLatin1Char('b'));
    marks->textDidChange(big);
    // Nothing of it is kept, so the editor's next key changes its string in place.
    EXPECT_TRUE(big.isDetached());
    clock.advance(2s);
    EXPECT_TRUE(marks->allIssues().empty());
    EXPECT_TRUE(marks->results().isEmpty());
    marks->textDidChange(QStringLiteral("Start wrod.\nNew teh."));
    clock.advance(2s);
    // The one request is the sample's own. Returning below the limit counts as opening the draft,
    // not as an edit, so "New teh." is not sent and its "teh" stays unmarked.
    EXPECT_EQ(leg.requests.size(), 1u);
    // The memory still holds the first paragraph's answer.
    EXPECT_EQ(originals(marks->allIssues()), (std::vector<QString>{QStringLiteral("wrod@6")}));
}

TEST_F(AutoCheckTest, FiltersAndTheCaretHideIssues)
{
    // The fixes must be set before the draft is made, since a sample is checked at once.
    leg.fixes = {{QStringLiteral("Parlavent"), QStringLiteral("Parlament")},
                 {QStringLiteral("colour"), QStringLiteral("Colour")},
                 {QStringLiteral("wrod"), QStringLiteral("word")},
                 {QStringLiteral("**bold**"), QStringLiteral("bold")}};
    auto marks = make(QStringLiteral("Parlavent colour wrod **bold** end"), true);
    ASSERT_EQ(marks->allIssues().size(), 4u);
    // "wrod" covers 17 to 21, so a caret at 21 touches its end, while the last case selects the
    // whole word. With Markdown on, the edit that would only strip the asterisks is hidden.
    struct Case {
        QStringList dictionary;
        bool markdown;
        std::optional<SuggestionRange> caret;
        std::vector<QString> cards;
    } cases[] = {
        {{}, false, std::nullopt, {"Parlavent@0", "colour@10", "wrod@17", "**bold**@22"}},
        // A dictionary word is not flagged, nor is a change of its case.
        {{"Parlavent", "colour"}, false, std::nullopt, {"wrod@17", "**bold**@22"}},
        // A choice between two dictionary words still is.
        {{"Parlavent", "Parlament"}, false, std::nullopt, {"Parlavent@0", "colour@10", "wrod@17", "**bold**@22"}},
        {{}, true, std::nullopt, {"Parlavent@0", "colour@10", "wrod@17"}},
        // The caret touching an issue's end hides its card; a selection hides nothing.
        {{}, false, SuggestionRange{21, 0}, {"Parlavent@0", "colour@10", "**bold**@22"}},
        {{}, false, SuggestionRange{17, 4}, {"Parlavent@0", "colour@10", "wrod@17", "**bold**@22"}},
    };
    for (const auto& c : cases) {
        dictionaryWords = c.dictionary;
        marks->setMarkdown(c.markdown);
        marks->setCaret(c.caret);
        // Nothing tells the marks that the word list changed, so each case refreshes them before
        // reading the cards.
        marks->refreshMarks();
        EXPECT_EQ(originals(marks->cards().issues()), c.cards) << c.dictionary.join(',').toStdString();
    }
    outdated = true;
    marks->refreshMarks();
    EXPECT_TRUE(marks->allIssues().empty());
    outdated = false;
    marks->refreshMarks();
    // Clearing the flag and refreshing does not bring back the marks that were removed.
    EXPECT_TRUE(marks->allIssues().empty());
}

TEST_F(AutoCheckTest, SkippingRemovesThePairEverywhereForGood)
{
    auto marks = make(QStringLiteral("teh one.\nAnd teh two."), true);
    ASSERT_EQ(marks->allIssues().size(), 2u);
    // The skip is for the pair of original and replacement, so the same issue in the other
    // paragraph goes with it.
    marks->skip(marks->allIssues()[0]);
    EXPECT_TRUE(marks->allIssues().empty());
    marks->textDidChange(QStringLiteral("teh one.\nAnd teh three."));
    clock.advance(1s);
    // Two requests from the sample and one for the edited paragraph. Its answer brings the skipped
    // pair again, and the pair stays hidden.
    EXPECT_EQ(leg.requests.size(), 3u);
    EXPECT_TRUE(marks->allIssues().empty());
}

TEST_F(AutoCheckTest, AcceptingInOneOfTwoEqualParagraphsLeavesTheOther)
{
    for (const int accepted : {0, 1}) {
        auto model = editor(QStringLiteral("I saw a owl.\nI saw a owl."), true);
        DraftTypingMarks& marks = *model->typingMarks();
        // The second paragraph starts at 13, so its "a" is at 13 + 6 = 19.
        ASSERT_EQ(originals(marks.allIssues()), (std::vector<QString>{QStringLiteral("a@6"), QStringLiteral("a@19")}));
        // Equal paragraphs get equal answers, so the ids have to differ for accept to tell which
        // copy is meant.
        EXPECT_NE(marks.allIssues()[0].id, marks.allIssues()[1].id);
        // "an" is one character longer than "a": accepting in the first paragraph moves the other
        // issue from 19 to 20, while accepting in the second leaves the first at 6.
        marks.cards().accept(marks.allIssues()[std::size_t(accepted)]);
        const QString expected =
            accepted == 0 ? QStringLiteral("I saw an owl.\nI saw a owl.") : QStringLiteral("I saw a owl.\nI saw an owl.");
        EXPECT_EQ(model->text(), expected);
        // The other copy keeps its issue; the accepted one is gone although "an" still holds "a".
        EXPECT_EQ(originals(marks.allIssues()),
                  (std::vector<QString>{accepted == 0 ? QStringLiteral("a@20") : QStringLiteral("a@6")}));
        marks.cards().accept(marks.allIssues()[0]);
        EXPECT_EQ(model->text(), QStringLiteral("I saw an owl.\nI saw an owl."));
    }
}

TEST_F(AutoCheckTest, AcceptingAfterTheTextChangedChecksTheParagraphAgain)
{
    auto model = editor(QStringLiteral("Start."));
    model->setText(QStringLiteral("Start wrod."));
    clock.advance(1s);
    DraftTypingMarks& marks = *model->typingMarks();
    InlineIssue issue = marks.allIssues().at(0);
    issue.original = QStringLiteral("word");  // what the card shows no longer reads there
    marks.cards().accept(issue);
    // The replacement goes in only if the text at the range still reads as the issue's original;
    // here it does not, so the draft stays as it was and its paragraph is sent again after the
    // pause.
    EXPECT_EQ(model->text(), QStringLiteral("Start wrod."));
    clock.advance(1s);
    EXPECT_EQ(leg.requests.size(), 2u);

    // With no manual check shown, the editor underlines the cards.
    model->setSelection({0, 0});
    EXPECT_EQ(model->issueMarks(std::nullopt), (std::vector<DraftIssueMark>{{{6, 4}, false, false}}));
    EXPECT_TRUE(model->showsTypingCards());
}

TEST_F(AutoCheckTest, AWordAddedFromACardTakesItsIssuesAwayUntilUndone)
{
    auto model = editor(QStringLiteral("A wrod here.\nAnd wrod there, teh end."), true);
    DraftTypingMarks& marks = *model->typingMarks();
    ASSERT_EQ(marks.allIssues().size(), 3u);
    // The card is for the second paragraph's "wrod", but the word is now in the dictionary, so the
    // one in the first paragraph goes too.
    marks.cards().addToDictionary(marks.allIssues()[1]);
    marks.refreshMarks();
    // The second paragraph starts at 13 and "teh" is 16 into it, which gives 29.
    EXPECT_EQ(originals(marks.allIssues()), (std::vector<QString>{QStringLiteral("teh@29")}));
    ASSERT_TRUE(marks.cards().added());
    EXPECT_EQ(marks.cards().added()->word, QStringLiteral("wrod"));
    EXPECT_TRUE(model->showsTypingCards());
    // Undoing takes the word out of the list again, and a refresh brings all three issues back
    // without the clock moving.
    marks.cards().undoAdd();
    marks.refreshMarks();
    EXPECT_EQ(marks.allIssues().size(), 3u);
    EXPECT_FALSE(marks.cards().added());
}

}  // namespace
