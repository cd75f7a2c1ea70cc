#include "support/common/run_task.h"
#include "support/inline/editor_session_fixture.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

QStringList sentTexts(const std::vector<InlineCheckRequest>& sent)
{
    QStringList texts;
    std::transform(sent.begin(), sent.end(), std::back_inserter(texts), [](const auto& request) { return request.text; });
    return texts;
}

InlineCheckReply editsOf(std::vector<InlineEdit> list)
{
    return EditorSessionFixture::edits(std::move(list));
}

}  // namespace

TEST(EditorSession, AttachReadsUpToTwentyThousandUnitsAndMakesWhatIsThereTheBaseline)
{
    for (const qsizetype size : {20000, 20001}) {
        EditorSessionFixture fixture(QString(size, u'a'));
        auto session = fixture.makeSession();
        session->attach(std::nullopt);
        EXPECT_EQ(session->isOversized(), size > 20000) << size;
        EXPECT_EQ(session->text().size(), size > 20000 ? 0 : size) << size;
    }

    // Secure input: nothing is read; the next readable change makes every paragraph baseline.
    EditorSessionFixture fixture(u"One.\nTwo."_qs);
    fixture.secure.enabled = true;
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    EXPECT_TRUE(session->isUnread());
    EXPECT_TRUE(session->text().isEmpty());
    fixture.secure.enabled = false;
    fixture.type(*session, u"One.\nTwo.\nThree."_qs);
    EXPECT_EQ(session->baseline(), (QSet<QString>{u"One."_qs, u"Two."_qs, u"Three."_qs}));
    fixture.clock.advance(2s);
    EXPECT_TRUE(fixture.sent.empty());
}

TEST(EditorSession, ARebuiltSessionCountsParagraphsWrittenInBetweenAsNew)
{
    EXPECT_EQ(EditorSession::baselineParagraphs(u"First.\nSecond.", u"First."_qs), (QSet<QString>{u"First."_qs}));
    // A paragraph of the previous text is gone: everything is baseline.
    EXPECT_EQ(EditorSession::baselineParagraphs(u"First.\nSecond.", u"Gone.\nFirst."_qs),
              (QSet<QString>{u"First."_qs, u"Second."_qs}));
}

// The app named the field focused only after the user had typed in it: the session reads the typed
// text as already there, and the text events that follow, for text it has read, tell otherwise.
TEST(EditorSession, TextTypedBeforeTheSessionBeganIsCheckedWhenItsEventsCome)
{
    EditorSessionFixture fixture(u"A grey day."_qs);
    fixture.field.setSelection({11, 0});
    auto session = fixture.makeSession();
    session->attach(u"The colour of the sky."_qs);
    ASSERT_EQ(session->baseline(), QSet<QString>{u"A grey day."_qs});
    session->textChanged();
    EXPECT_TRUE(session->baseline().isEmpty());
    fixture.clock.advance(1s);
    ASSERT_EQ(fixture.sent.size(), 1u);
    EXPECT_EQ(fixture.sent[0].text, u"A grey day."_qs);
}

// An editor that has loaded a file tells of its text once more, the caret where typing cannot have
// left it: what was there stays the baseline, and nothing is checked.
TEST(EditorSession, AnEventForTheTextReadWithTheCaretAwayFromAnEndKeepsTheBaseline)
{
    const QString loaded = u"Teh first.\nTeh second."_qs;
    for (const AXRange caret : {AXRange{0, 0}, AXRange{4, 0}, AXRange{4, 6}}) {
        SCOPED_TRACE(caret.location * 100 + caret.length);
        EditorSessionFixture fixture(loaded);
        fixture.field.setSelection(caret);
        auto session = fixture.makeSession();
        session->attach(std::nullopt);
        session->textChanged();
        EXPECT_EQ(session->baseline(), (QSet<QString>{u"Teh first."_qs, u"Teh second."_qs}));
        fixture.clock.advance(2s);
        EXPECT_TRUE(fixture.sent.empty());
    }
}

TEST(EditorSession, KeystrokesHalfASecondApartGiveOnePassOneSecondAfterTheLast)
{
    EditorSessionFixture fixture;
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    for (const QString& text : {u"T"_qs, u"Th"_qs, u"The"_qs}) {
        fixture.type(*session, text);
        fixture.clock.advance(500ms);
    }
    EXPECT_TRUE(fixture.sent.empty());
    fixture.clock.advance(499ms);
    EXPECT_TRUE(fixture.sent.empty());
    fixture.clock.advance(1ms);
    EXPECT_EQ(sentTexts(fixture.sent), QStringList{u"The"_qs});
    EXPECT_EQ(fixture.sent[0].steering.replacementScope(), ReplacementScope::sentence);
    EXPECT_EQ(fixture.sent[0].steering.variationCount(), 1);
    EXPECT_TRUE(session->checked().contains(u"The"_qs));
    EXPECT_FALSE(session->isChecking());
}

TEST(EditorSession, RateLimitsAndBusyAnswersHoldChecksForTheirTable)
{
    using CE = CloudCheckError;
    const struct {
        CE error;
        std::chrono::milliseconds held;
    } cases[] = {
        {CE::rateLimited(std::nullopt), 60s}, {CE::rateLimited(120s), 120s}, {CE::rateLimited(10s), 60s},
        {CE::busy(std::nullopt), 5s},         {CE::busy(200ms), 1s},         {CE::busy(300s), 60s},
    };
    for (const auto& each : cases) {
        EditorSessionFixture fixture;
        fixture.answerWith({EditorSessionFixture::failWith(each.error),
                            [](const InlineCheckRequest&) { return EditorSessionFixture::clean(); }});
        auto session = fixture.makeSession();
        session->attach(std::nullopt);
        fixture.type(*session, u"Text."_qs);
        fixture.clock.advance(1s);
        ASSERT_EQ(fixture.sent.size(), 1u);
        EXPECT_TRUE(session->failure().has_value());
        fixture.clock.advance(each.held - 1ms);
        EXPECT_EQ(fixture.sent.size(), 1u) << each.error.what() << " " << each.held.count();
        fixture.clock.advance(1ms);
        ASSERT_EQ(fixture.sent.size(), 2u) << each.error.what() << " " << each.held.count();
        EXPECT_EQ(fixture.sent[1].idempotencyKey, fixture.sent[0].idempotencyKey);
        EXPECT_FALSE(session->failure().has_value());
    }
}

TEST(EditorSession, ARateLimitInTheSecondOfFourParagraphsResendsItWithItsKeyAfterTheWait)
{
    EditorSessionFixture fixture;
    fixture.answerWith({[](const InlineCheckRequest&) { return EditorSessionFixture::clean(); },
                        EditorSessionFixture::failWith(CloudCheckError::rateLimited(std::nullopt)),
                        [](const InlineCheckRequest&) { return EditorSessionFixture::clean(); }});
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, u"One.\nTwo.\nThree.\nFour."_qs);
    fixture.clock.advance(1s);
    EXPECT_EQ(sentTexts(fixture.sent), (QStringList{u"One."_qs, u"Two."_qs}));
    // Another editor's ordinary pass waits too: the back-off is the process's.
    EXPECT_TRUE(fixture.shared.backoffUntil.has_value());
    fixture.clock.advance(60s);
    EXPECT_EQ(sentTexts(fixture.sent), (QStringList{u"One."_qs, u"Two."_qs, u"Two."_qs, u"Three."_qs, u"Four."_qs}));
    EXPECT_EQ(fixture.sent[2].idempotencyKey, fixture.sent[1].idempotencyKey);
}

TEST(EditorSession, CheckNowSendsAtOnceAndForcesWhatOrdinaryPassesLeaveAlone)
{
    EditorSessionFixture fixture(u"Base.\nGerman.\nChinese.\nFailed."_qs);
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    // Answers: the two language skips, then a failure for the last paragraph.
    fixture.answerWith({[](const InlineCheckRequest&) -> InlineCheckReply {
                            return InlineSkippedReply{InlineSkip::notEnglish, u"de"_qs};
                        },
                        [](const InlineCheckRequest&) -> InlineCheckReply {
                            return InlineSkippedReply{InlineSkip::unsupportedLanguage, u"zh"_qs};
                        },
                        EditorSessionFixture::failWith(CloudCheckError(CloudCheckError::Case::network))});
    fixture.type(*session, u"Base.\nGerman!\nChinese!\nFailed!"_qs);
    fixture.clock.advance(1s);
    EXPECT_EQ(sentTexts(fixture.sent), (QStringList{u"German!"_qs, u"Chinese!"_qs, u"Failed!"_qs}));
    EXPECT_TRUE(session->failed().contains(u"Failed!"_qs));
    EXPECT_EQ(session->shownLanguage(), (ParagraphLanguage{u"de"_qs, InlineSkip::notEnglish}));

    fixture.shared.backOffAfterRateLimit(fixture.clock.uptime(), std::nullopt);
    fixture.sent.clear();
    fixture.field.setSelection({20, 0});  // away from the fix to come, so that it shows
    session->selectionChanged();
    fixture.answerWith({[](const InlineCheckRequest& request) {
        return request.text == u"Base." ? editsOf({EditorSessionFixture::edit(0, u"Base"_qs, u"Bass"_qs)})
                                        : EditorSessionFixture::clean();
    }});
    session->checkNow();
    EXPECT_EQ(sentTexts(fixture.sent), (QStringList{u"Base."_qs, u"German!"_qs, u"Failed!"_qs}));
    EXPECT_TRUE(std::all_of(fixture.sent.begin(), fixture.sent.end(), [](const auto& request) { return request.force; }));
    EXPECT_TRUE(session->checkedNow());

    // A clean forced answer leaves checkedNow false.
    fixture.answerWith({[](const InlineCheckRequest&) { return EditorSessionFixture::clean(); }});
    session->checkNow();
    EXPECT_FALSE(session->checkedNow());
}

TEST(EditorSession, NoPassWhileTheServiceRequiresAnUpdateOrMarksAreHeldBack)
{
    EditorSessionFixture fixture;
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.updateRequired.outdated = true;
    fixture.type(*session, u"Text."_qs);
    fixture.clock.advance(1s);
    session->checkNow();
    EXPECT_TRUE(fixture.sent.empty());

    fixture.updateRequired.outdated = false;
    session->marksRun = [] { return false; };
    fixture.type(*session, u"Text, more."_qs);
    fixture.clock.advance(1s);
    EXPECT_TRUE(fixture.sent.empty());
    EXPECT_TRUE(session->baseline().contains(u"Text, more."_qs));
    session->marksRun = [] { return true; };
    fixture.clock.advance(5s);
    EXPECT_TRUE(fixture.sent.empty());
}

TEST(EditorSession, AnEditOfTheParagraphInFlightAbandonsItsRequestAndTheNextOneSupersedesIt)
{
    EditorSessionFixture fixture;
    fixture.serviceTakes = 2s;
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, u"Alpha.\nBeta."_qs);
    fixture.clock.advance(1s);
    ASSERT_EQ(fixture.sent.size(), 1u);
    EXPECT_TRUE(session->isChecking());
    // An edit elsewhere lets the pass go on.
    fixture.type(*session, u"Alpha.\nBeta!"_qs);
    EXPECT_TRUE(session->isChecking());
    // An edit of the paragraph in flight cancels it.
    fixture.type(*session, u"Alpha!\nBeta!"_qs);
    EXPECT_FALSE(session->isChecking());
    EXPECT_EQ(fixture.shared.supersededKeys(), std::vector<QUuid>{fixture.sent[0].idempotencyKey});
    fixture.clock.advance(1s);
    ASSERT_EQ(fixture.sent.size(), 2u);
    EXPECT_EQ(fixture.sent[1].supersedes, std::vector<QUuid>{fixture.sent[0].idempotencyKey});
    EXPECT_TRUE(fixture.shared.supersededKeys().empty());

    // Only the last five abandoned keys travel.
    SharedInlineChecks shared;
    std::vector<QUuid> keys;
    for (int i = 0; i < 7; ++i)
        shared.supersede(keys.emplace_back(QUuid::createUuid()));
    EXPECT_EQ(shared.takeSuperseded(), std::vector<QUuid>(keys.begin() + 2, keys.end()));
}

TEST(EditorSession, TheIndicatorShowsOnlyForPassesLongerThanAFewTenthsOfASecond)
{
    EditorSessionFixture fixture;
    fixture.serviceTakes = 200ms;
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, u"Short."_qs);
    fixture.clock.advance(1s);
    fixture.clock.advance(200ms);
    EXPECT_FALSE(session->isChecking());
    EXPECT_FALSE(session->showsChecking());

    fixture.serviceTakes = 1s;
    fixture.type(*session, u"Longer."_qs);
    fixture.clock.advance(1s);
    fixture.clock.advance(300ms);
    EXPECT_TRUE(session->showsChecking());
    fixture.clock.advance(700ms);
    EXPECT_FALSE(session->showsChecking());
}

TEST(EditorSession, IssuesFollowEditsAndComeBackFromMemory)
{
    EditorSessionFixture fixture;
    fixture.answerWith({[](const InlineCheckRequest&) {
        return editsOf({EditorSessionFixture::edit(0, u"Teh"_qs, u"The"_qs), EditorSessionFixture::edit(8, u"si"_qs, u"is"_qs)});
    }});
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, u"Teh cat si here."_qs);
    fixture.clock.advance(1s);
    ASSERT_EQ(session->allIssues().size(), 2u);
    // Typing after the first issue keeps it and moves the second.
    fixture.type(*session, u"Teh big cat si here."_qs);
    auto issues = session->allIssues();
    ASSERT_EQ(issues.size(), 2u);
    EXPECT_EQ(issues[1].range.location, 12);
    // Joining two paragraphs carries nothing.
    fixture.type(*session, u"Teh big cat si here.\nNext."_qs);
    fixture.type(*session, u"Teh big cat si here.Next."_qs);
    EXPECT_TRUE(session->allIssues().empty());
    // The paragraph comes back (undo in the app): its remembered answer shows at once.
    const auto sentBefore = fixture.sent.size();
    fixture.type(*session, u"Teh cat si here."_qs);
    EXPECT_EQ(session->allIssues().size(), 2u);
    fixture.clock.advance(2s);
    EXPECT_EQ(fixture.sent.size(), sentBefore);
}

// A sentence typed on at the end of a checked paragraph: the paragraph is checked again.
TEST(EditorSession, AParagraphTypedOnIsCheckedAgain)
{
    EditorSessionFixture fixture;
    fixture.answerWith({[](const InlineCheckRequest&) {
        return editsOf({EditorSessionFixture::edit(2, u"recieve"_qs, u"receive"_qs), EditorSessionFixture::edit(10, u"teh"_qs, u"the"_qs)});
    }});
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, u"I recieve teh letter."_qs);
    fixture.clock.advance(1s);
    ASSERT_EQ(session->allIssues().size(), 2u);
    ASSERT_EQ(fixture.sent.size(), 1u);
    fixture.type(*session, u"I recieve teh letter. See teh cat."_qs);
    fixture.clock.advance(2s);
    ASSERT_EQ(fixture.sent.size(), 2u);
    EXPECT_EQ(fixture.sent[1].text, u"I recieve teh letter. See teh cat."_qs);
}

// Back in a field whose text the app's memory holds (after a switch to another app, or in a new
// window of the editor): its issues are located on screen at once, with no request.
TEST(EditorSession, ASessionOverRememberedTextLocatesItsIssuesAtOnce)
{
    EditorSessionFixture fixture;
    fixture.answerWith({[](const InlineCheckRequest&) { return editsOf({EditorSessionFixture::edit(0, u"Teh"_qs, u"The"_qs)}); }});
    auto first = fixture.makeSession();
    first->attach(std::nullopt);
    fixture.type(*first, u"Teh cat is here."_qs);
    fixture.clock.advance(1s);
    ASSERT_EQ(first->allIssues().size(), 1u);
    first->detach();
    first.reset();

    auto again = fixture.makeSession();
    std::optional<EditorGeometry::Route> supported;
    QObject::connect(again.get(), &EditorSession::supported, [&](EditorGeometry::Route route, auto) { supported = route; });
    again->attach(std::nullopt);
    const auto issues = again->visibleIssues();
    ASSERT_EQ(issues.size(), 1u);
    const auto rects = again->geometry().rects(issues[0].range.location, issues[0].range.length, again->text(),
                                                QRectF(0, 0, 4000, 4000));
    ASSERT_TRUE(rects);
    EXPECT_EQ(rects->size(), 1u);
    EXPECT_TRUE(supported) << "the probe's second tier is told";
    fixture.clock.advance(2s);
    EXPECT_EQ(fixture.sent.size(), 1u);

    // Nothing remembered, nothing to locate: the route waits for the first pass.
    auto other = fixture.makeSession();
    fixture.field.setText(u"A new text."_qs);
    other->attach(std::nullopt);
    EXPECT_FALSE(other->geometry().route());
}

TEST(EditorSession, RepeatedParagraphsGetDerivedIdsAndTheWordBeingTypedIsNotUnderlined)
{
    EditorSessionFixture fixture;
    fixture.answerWith(
        {[](const InlineCheckRequest&) { return editsOf({EditorSessionFixture::edit(0, u"Teh"_qs, u"The"_qs)}); }});
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, u"Teh end.\nTeh end.\nTeh end."_qs);
    fixture.clock.advance(1s);
    EXPECT_EQ(fixture.sent.size(), 1u);  // one answer for equal paragraphs
    const auto issues = session->allIssues();
    ASSERT_EQ(issues.size(), 3u);
    EXPECT_EQ(issues[1].id, InlineIssue::derivedID(issues[0].id, 1));
    EXPECT_EQ(issues[2].id, InlineIssue::derivedID(issues[0].id, 2));
    EXPECT_NE(issues[1].id, issues[2].id);
    EXPECT_EQ(session->allIssues()[2].id, issues[2].id);

    // The "h" of the first word typed again: that word is not underlined while the caret stays
    // after the edit, and is once the caret moves, also into another misspelt word (a click on
    // its underline).
    fixture.field.setSelection({2, 0});
    fixture.type(*session, u"Te end.\nTeh end.\nTeh end."_qs);
    fixture.field.setSelection({3, 0});
    fixture.type(*session, u"Teh end.\nTeh end.\nTeh end."_qs);
    const struct {
        AXRange caret;
        std::size_t shown;
    } carets[] = {{{3, 0}, 2}, {{10, 0}, 3}, {{4, 0}, 3}, {{0, 3}, 3}, {{3, 0}, 2}};
    for (const auto& each : carets) {
        fixture.field.setSelection(each.caret);
        session->selectionChanged();
        EXPECT_EQ(session->visibleIssues().size(), each.shown) << each.caret.location << "," << each.caret.length;
    }
}

// The caret event that follows each typed key names the place the text change read: no redraw.
TEST(EditorSession, ACaretEventThatMovesNothingRedrawsNothing)
{
    EditorSessionFixture fixture(u"Teh end."_qs);
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.field.setSelection({4, 0});
    fixture.type(*session, u"Teh rend."_qs);
    const struct {
        AXRange caret;
        int redraws;
    } events[] = {{{4, 0}, 0}, {{5, 0}, 1}, {{5, 0}, 0}, {{0, 3}, 1}, {{0, 3}, 1}, {{5, 0}, 1}};
    for (const auto& event : events) {
        const int before = fixture.changes;
        fixture.field.setSelection(event.caret);
        session->selectionChanged();
        EXPECT_EQ(fixture.changes - before, event.redraws) << event.caret.location << "," << event.caret.length;
    }
}

// Words the user selected while the session was still being made (a return to the editor, its
// probe under way) settle as a selection made later does; one made in the same turn, no sooner.
TEST(EditorSession, ASelectionAlreadyMadeWhenTheSessionBeginsSettles)
{
    EditorSessionFixture fixture(u"Our plan is ready for the team."_qs);
    fixture.field.setSelection({4, 13});
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    EXPECT_FALSE(session->settledSelection());
    fixture.clock.advance(EditorSession::selectionSettles);
    ASSERT_TRUE(session->settledSelection());
    EXPECT_EQ(*session->settledSelection(), (SuggestionRange{4, 13}));

    // A bare caret at the start settles nothing.
    EditorSessionFixture caret(u"Our plan."_qs);
    caret.field.setSelection({3, 0});
    auto other = caret.makeSession();
    other->attach(std::nullopt);
    caret.clock.advance(1s);
    EXPECT_FALSE(other->settledSelection());
}

TEST(EditorSession, PersonalDictionaryWordsAreNotRespelt)
{
    const DictionaryMatcher matcher({u"Parlavent"_qs, u"Tessivan"_qs});
    const auto issue = [](const QString& original, const QString& replacement) {
        InlineIssue made;
        made.original = original;
        made.replacement = replacement;
        return made;
    };
    const struct {
        InlineIssue issue;
        bool shown;
    } cases[] = {
        {issue(u"parlavent"_qs, u"Parlavent"_qs), false},  // case only
        {issue(u"Parlavent"_qs, u"Tessivan"_qs), true},  // another dictionary word
        {issue(u"Parlavent"_qs, u"Parliament"_qs), false},  // a word outside the dictionary
        {issue(u"Parlavent Tessivan"_qs, u"Parliament"_qs), true},  // two words
        {issue(u"Teh"_qs, u"The"_qs), true},
    };
    for (const auto& each : cases)
        EXPECT_EQ(EditorSession::dictionaryFiltered({each.issue}, matcher, false).size(), each.shown ? 1u : 0u)
            << each.issue.original.toStdString() << " → " << each.issue.replacement.toStdString();
    EXPECT_TRUE(EditorSession::dictionaryFiltered({issue(u"Teh"_qs, u"The"_qs)}, matcher, true).empty());
}

TEST(EditorSession, AcceptingOneFixKeepsTheParagraphsOtherUnderlinesWithoutANewRequest)
{
    EditorSessionFixture fixture;
    fixture.answerWith({[](const InlineCheckRequest&) {
        return editsOf({EditorSessionFixture::edit(0, u"Teh"_qs, u"The"_qs),
                        EditorSessionFixture::edit(4, u"dogs"_qs, u"dog's"_qs),
                        EditorSessionFixture::edit(14, u"si"_qs, u"is"_qs)});
    }});
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, u"Teh dogs bone si here."_qs);
    fixture.clock.advance(1s);
    const auto issues = session->allIssues();
    ASSERT_EQ(issues.size(), 3u);
    const qint64 editsBefore = session->userEdits();

    EXPECT_EQ(runTask(session->accept(issues[1])), WriteResult::success());
    session->textChanged();  // the app's notice of the write
    EXPECT_EQ(fixture.field.text(), u"Teh dog's bone si here."_qs);
    const auto kept = session->allIssues();
    ASSERT_EQ(kept.size(), 2u);
    EXPECT_EQ(kept[0].range.location, 0);
    EXPECT_EQ(kept[1].range.location, 15);
    // Their cards show the words that stand beside them now.
    EXPECT_TRUE(kept[0].after.startsWith(u" dog's bone"_qs)) << kept[0].after.toStdString();
    fixture.clock.advance(2s);
    EXPECT_EQ(fixture.sent.size(), 1u);

    // An app that curls the apostrophe as it takes the write: still no user edit.
    fixture.curlyApostrophes = true;
    EXPECT_EQ(runTask(session->accept(kept[0])), WriteResult::success());
    session->textChanged();
    EXPECT_EQ(fixture.field.text(), u"The dog\u2019s bone si here."_qs);
    EXPECT_EQ(session->userEdits(), editsBefore);

    // The user typed meanwhile: stale, the underline goes and the paragraph is checked again.
    const auto sentBefore = fixture.sent.size();
    fixture.field.setText(u"The dog\u2019s bone so here."_qs);
    const auto last = session->allIssues();
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(runTask(session->accept(last[0])).kind(), WriteResult::Kind::stale);
    EXPECT_TRUE(session->allIssues().empty());
    session->textChanged();
    EXPECT_EQ(session->userEdits(), editsBefore + 1);
    fixture.clock.advance(1s);
    EXPECT_EQ(fixture.sent.size(), sentBefore + 1);
}

TEST(EditorSession, AcceptAllFindsTheTwinBehindTheFirstFixAndUndoPutsBothBack)
{
    EditorSessionFixture fixture;
    // "teh" at 0 and at 20; the fix is one unit longer, so the twin is at 21 once the first is in.
    const QString text = u"teh 567890123456789 teh end."_qs;
    fixture.answerWith({[](const InlineCheckRequest&) {
        return editsOf(
            {EditorSessionFixture::edit(0, u"teh"_qs, u"tehe"_qs), EditorSessionFixture::edit(20, u"teh"_qs, u"tehe"_qs)});
    }});
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, text);
    fixture.clock.advance(1s);
    const auto issues = session->allIssues();
    ASSERT_EQ(issues.size(), 2u);

    const auto result = runTask(session->acceptAll(issues));
    EXPECT_FALSE(result.failed);
    ASSERT_EQ(result.accepted.size(), 2u);
    EXPECT_EQ(result.accepted[0].location, 0);
    EXPECT_EQ(result.accepted[1].location, 21);
    EXPECT_EQ(fixture.field.text(), u"tehe 567890123456789 tehe end."_qs);

    fixture.writes.clear();
    EXPECT_EQ(runTask(session->undoAccepted(result.accepted)), 2);
    ASSERT_EQ(fixture.writes.size(), 2u);
    EXPECT_EQ(fixture.writes[0].location, 21);  // back to front
    EXPECT_EQ(fixture.field.text(), text);
    EXPECT_EQ(session->text(), text);
    // The old paragraph's answer comes back from memory.
    EXPECT_EQ(session->allIssues().size(), 2u);
}

TEST(EditorSession, SkippingAFixHidesEveryUnderlineWithTheSameFix)
{
    EditorSessionFixture fixture;
    fixture.answerWith({[](const InlineCheckRequest& request) {
        if (request.text.startsWith(u"Teh"))
            return editsOf({EditorSessionFixture::edit(0, u"Teh"_qs, u"The"_qs)});
        return editsOf(
            {EditorSessionFixture::edit(6, u"Teh"_qs, u"The"_qs), EditorSessionFixture::edit(6, u"Teh"_qs, u"Ten"_qs)});
    }});
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, u"Teh one.\nAgain Teh."_qs);
    fixture.clock.advance(1s);
    ASSERT_EQ(session->allIssues().size(), 3u);
    session->skip(session->allIssues()[0]);
    const auto left = session->allIssues();
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].replacement, u"Ten"_qs);
}

TEST(EditorSession, RegistrationNeedsTheTextNoticesAndFollowsTheWindow)
{
    EditorSessionFixture fixture(u"Text."_qs);
    int notices = 0;
    auto observer = fixture.desktop.createObserver(501, [&](const AXElement&, const QString&) { ++notices; });
    const auto post = [&](SimulatedElement& element, const QString& notification) {
        fixture.desktop.post(element, notification);
        fixture.desktop.flushNotifications();
    };
    auto session = fixture.makeSession();
    ASSERT_TRUE(session->registerWith(*observer));
    post(fixture.window, AXNotification::windowMoved);
    post(fixture.field, AXNotification::selectedTextChanged);
    EXPECT_EQ(notices, 2);
    session->detach();
    post(fixture.window, AXNotification::windowMoved);
    post(fixture.field, AXNotification::selectedTextChanged);
    EXPECT_EQ(notices, 2);

    fixture.desktop.failNotificationRegistration(AXError::cannotComplete, 1);
    auto refused = fixture.makeSession();
    EXPECT_FALSE(refused->registerWith(*observer));
    post(fixture.field, AXNotification::selectedTextChanged);
    EXPECT_EQ(notices, 2);
}

// An app whose calls ran out of time is left alone: its refreshes read nothing and draw nothing
// new. Once it answers again the field is read afresh, since what it told meanwhile went unread.
TEST(EditorSession, RefreshesLeaveAnAppThatDoesNotAnswerAloneAndReadAgainOnceItDoes)
{
    EditorSessionFixture fixture(u"A grey day."_qs);
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.clock.advance(EditorSession::refreshEvery);
    ASSERT_GT(fixture.changes, 0);

    fixture.desktop.holdBack(501, true);
    fixture.desktop.clearReads();
    const int changes = fixture.changes;
    fixture.field.setText(u"A grey day. Rain."_qs);  // told while held back: not heard
    fixture.clock.advance(4 * EditorSession::refreshEvery);
    EXPECT_TRUE(fixture.desktop.reads(fixture.field).isEmpty());
    EXPECT_EQ(fixture.changes, changes);
    EXPECT_EQ(session->text(), u"A grey day."_qs);

    fixture.desktop.holdBack(501, false);
    fixture.clock.advance(EditorSession::refreshEvery);
    EXPECT_EQ(session->text(), u"A grey day. Rain."_qs);
    EXPECT_GT(fixture.changes, changes);
}

// A slow app's places are asked without waiting: the answers that come in together redraw once.
TEST(EditorSession, PlacesAnsweredLaterRedrawOnce)
{
    EditorSessionFixture fixture;
    fixture.answerWith({[](const InlineCheckRequest&) {
        return editsOf({EditorSessionFixture::edit(0, u"Teh"_qs, u"The"_qs), EditorSessionFixture::edit(9, u"Teh"_qs, u"The"_qs)});
    }});
    auto session = fixture.makeSession();
    session->attach(std::nullopt);
    fixture.type(*session, u"Teh cat. Teh dog."_qs);
    fixture.clock.advance(1s);
    const auto issues = session->visibleIssues();
    ASSERT_EQ(issues.size(), 2u);
    fixture.desktop.askWithoutWaiting(true);
    session->geometry().forgetPlaces();
    const QRectF everywhere(0, 0, 4000, 4000);
    for (const InlineIssue& issue : issues)
        EXPECT_FALSE(session->geometry().rects(issue.range.location, issue.range.length, session->text(), everywhere));
    EXPECT_EQ(fixture.desktop.questionsOut(), 2u);
    const int before = fixture.changes;
    fixture.desktop.answerQuestions();
    QCoreApplication::processEvents();
    EXPECT_EQ(fixture.changes - before, 1);
    for (const InlineIssue& issue : issues)
        EXPECT_TRUE(session->geometry().rects(issue.range.location, issue.range.length, session->text(), everywhere));
}
