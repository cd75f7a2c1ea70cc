#include "capture/selection_reader.h"

#include "support/capture/front_app_desk.h"
#include "support/common/log_capture.h"

#include <gtest/gtest.h>

namespace {

constexpr qint64 readerAppPid = 42;

class SelectionReaderTest : public ::testing::Test {
protected:
    FrontAppDesk desk;
    std::vector<std::chrono::milliseconds> blockingSleeps;
    SelectionReader reader{desk.desktop, desk.workspace, readerAppPid,
                           [this](std::chrono::milliseconds duration) { blockingSleeps.push_back(duration); }};
    SimulatedElement& notes = desk.launch(501, QStringLiteral("Notes"), QStringLiteral("org.example.Notes"));
    SimulatedElement& field =
        desk.desktop.addTextArea(desk.windowOf(notes), QStringLiteral("say hello there"), {110, 140, 500, 300});

    void SetUp() override { desk.bringForward(field); }
};

TEST_F(SelectionReaderTest, ReadsAnEditableSelectionWithItsRangeAndBounds)
{
    field.setSelection({4, 5});
    LogCapture log;
    const auto read = reader.readContext(true);
    ASSERT_TRUE(read.context);
    const SelectionContext& context = *read.context;
    EXPECT_EQ(context.text, QStringLiteral("hello"));
    EXPECT_EQ(context.element, field.element());
    EXPECT_EQ(context.selectedTextRange, (AXRange{4, 5}));
    // The simulated grid: 8 points a unit, 16 a line, from the field's top left.
    EXPECT_EQ(context.selectionBounds, QRectF(110 + 4 * 8, 140, 5 * 8, 16));
    EXPECT_EQ(context.selectionRect, context.selectionBounds);
    EXPECT_TRUE(context.canWriteBack);
    EXPECT_FALSE(context.isReadOnly);
    EXPECT_FALSE(context.viaServices || context.viaCopy);
    EXPECT_EQ(read.focus, field.element());
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("readContext: 5 UTF-16 units selected, write-back possible")));
}

// The range is read again to see that the selection held still, unless the port cut the selected
// text from the range it read: then the lengths are the check.
TEST_F(SelectionReaderTest, TheRangeIsReadAgainOnlyWhereTheTextIsAReadOfItsOwn)
{
    for (const bool cuts : {false, true}) {
        SCOPED_TRACE(cuts);
        desk.desktop.setCutsSelectedTextFromRange(cuts);
        field.setSelection({4, 5});
        desk.desktop.clearReads();
        ASSERT_TRUE(reader.readContext(true).context);
        EXPECT_EQ(desk.desktop.reads(field).count(AXAttribute::selectedTextRange), cuts ? 1 : 2);

        field.set(AXAttribute::selectedText, QStringLiteral("hell"));
        EXPECT_FALSE(reader.readContext(true).context);
        field.unset(AXAttribute::selectedText);
    }
}

// An editor places a range in time that grows with its length: a long selection has only a line's
// worth at each end measured, and its bounds run from the first to the last.
TEST_F(SelectionReaderTest, ALongSelectionIsPlacedByItsEnds)
{
    const QString line(100, QLatin1Char('a'));
    field.setText(line + u'\n' + line + u'\n' + line);
    std::vector<AXRange> asked;
    field.onParameterized(AXParameterizedAttribute::boundsForRange, [&](const AXValue& parameter) {
        const AXRange range = *parameter.get<AXRange>();
        asked.push_back(range);
        return AXValue(QRectF(double(range.location), 10, double(range.length), 16));
    });
    field.setSelection({10, 280});
    const auto read = reader.readContext(true);
    ASSERT_TRUE(read.context);
    EXPECT_EQ(asked, (std::vector<AXRange>{{10, 64}, {226, 64}}));
    EXPECT_EQ(read.context->selectionBounds, QRectF(10, 10, 280, 16));

    asked.clear();
    field.setSelection({10, 128});  // short enough to be measured whole
    ASSERT_TRUE(reader.readContext(true).context);
    EXPECT_EQ(asked, (std::vector<AXRange>{{10, 128}}));
}

TEST_F(SelectionReaderTest, NonBmpTextBeforeTheSelectionCountsInUtf16Units)
{
    field.setText(QStringLiteral("😀 𝒳 fine text"));
    field.setSelection({6, 4});
    const auto read = reader.readContext(true);
    ASSERT_TRUE(read.context);
    EXPECT_EQ(read.context->text, QStringLiteral("fine"));
    EXPECT_EQ(read.context->selectedTextRange, (AXRange{6, 4}));
}

TEST_F(SelectionReaderTest, WriteBackNeedsSettableRangeAndTextAndNoChromiumNode)
{
    field.setSelection({4, 5});
    field.setSettable(AXAttribute::selectedText, false);
    auto read = reader.readContext(true);
    ASSERT_TRUE(read.context);
    EXPECT_FALSE(read.context->canWriteBack);

    auto& browser = desk.launch(601, QStringLiteral("Chat"), QStringLiteral("org.example.Chat"), true);
    auto& box = desk.desktop.addTextField(desk.windowOf(browser), QStringLiteral("say hello"), {10, 10, 300, 20});
    box.setSelection({4, 5});
    desk.bringForward(box);
    LogCapture log;
    read = reader.readContext(true);
    ASSERT_TRUE(read.context);
    EXPECT_FALSE(read.context->canWriteBack);
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("readContext: 5 UTF-16 units selected, write-back impossible")));
    EXPECT_TRUE(desk.desktop.manualAccessibilityEnabled(601));
    EXPECT_EQ(blockingSleeps, std::vector{std::chrono::milliseconds(250)}) << "only right after switching it on";
}

TEST_F(SelectionReaderTest, AFailedManualAccessibilitySwitchIsTriedAgain)
{
    auto& browser = desk.launch(601, QStringLiteral("Chat"), QStringLiteral("org.example.Chat"), true);
    auto& box = desk.desktop.addTextField(desk.windowOf(browser), QStringLiteral("say hello"), {10, 10, 300, 20});
    box.setSelection({4, 5});
    desk.bringForward(box);
    browser.failSetting(AXAttribute::manualAccessibility, AXError::cannotComplete);
    reader.readContext(true);
    EXPECT_FALSE(desk.desktop.manualAccessibilityEnabled(601));
    EXPECT_TRUE(blockingSleeps.empty());

    browser.failSetting(AXAttribute::manualAccessibility, AXError::success);
    reader.readContext(true);
    EXPECT_TRUE(desk.desktop.manualAccessibilityEnabled(601));
    EXPECT_EQ(blockingSleeps, std::vector{std::chrono::milliseconds(250)});
}

TEST_F(SelectionReaderTest, MissesSayWhyNothingWasRead)
{
    struct Case {
        const char* name;
        std::function<void()> arrange;
        std::optional<DraftArrival> miss;
        QString logLine;
    };
    const std::vector<Case> cases{
        {"caret only",
         [&] {
             field.setSelection({7, 0});
         },
         DraftArrival::nothingSelected(), QStringLiteral("readContext: empty selection")},
        {"range and text disagree",
         [&] {
             field.setSelection({4, 3});
             field.set(AXAttribute::selectedText, QStringLiteral("hell"));
         },
         DraftArrival::unreadable(QStringLiteral("Notes")),
         QStringLiteral("readContext: selection changed while capturing context")},
        {"secure field",
         [&] {
             field.unset(AXAttribute::selectedText);
             field.setSelection({0, 3});
             field.setSubrole(AXRole::secureTextField);
         },
         DraftArrival::excluded(std::nullopt), QStringLiteral("readContext: the focused field is secure -- nothing read")},
        {"nothing readable",
         [&] {
             field.unset(AXAttribute::subrole);
             field.fail(AXAttribute::selectedText, AXError::cannotComplete);
             field.fail(AXParameterizedAttribute::stringForRange, AXError::cannotComplete);
             field.fail(AXAttribute::value, AXError::cannotComplete);
             field.setSelection({0, 3});
         },
         DraftArrival::unreadable(QStringLiteral("Notes")),
         QStringLiteral("readContext: the focused element exposes no readable selection")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        LogCapture log;
        const auto read = reader.readContext(true);
        EXPECT_FALSE(read.context);
        EXPECT_EQ(read.miss, c.miss);
        EXPECT_TRUE(log.contains(QtInfoMsg, c.logLine));
    }
}

// A caret in text the user cannot edit (a document shown read-only) tells that nothing is selected
// anywhere in it; in an editable field the selection may lie outside it.
TEST_F(SelectionReaderTest, ACaretInReadOnlyTextSaysNothingIsSelectedThere)
{
    field.setSelection({7, 0});
    EXPECT_FALSE(reader.readContext(true).nothingSelectedInReadOnlyText);
    field.setSettable(AXAttribute::value, false).setSettable(AXAttribute::selectedText, false);
    const auto read = reader.readContext(true);
    EXPECT_EQ(read.miss, DraftArrival::nothingSelected());
    EXPECT_TRUE(read.nothingSelectedInReadOnlyText);
}

TEST_F(SelectionReaderTest, ExcludedAppsAndThisAppAreNeverRead)
{
    field.setSelection({0, 3});
    desk.launch(readerAppPid, QStringLiteral("Parlavent"), QStringLiteral("com.tessivan.parlavent"));
    desk.desktop.clearReads();
    EXPECT_EQ(reader.readContext(true).miss, DraftArrival::ownWindow());

    auto& vault = desk.launch(701, QStringLiteral("KeePassXC"), QStringLiteral("org.keepassxc.KeePassXC"));
    EXPECT_EQ(reader.readContext(true).miss, DraftArrival::excluded(QStringLiteral("KeePassXC")));
    EXPECT_TRUE(desk.desktop.reads(vault).isEmpty());
    EXPECT_TRUE(desk.desktop.reads(field).isEmpty());

    desk.workspace.active.reset();
    EXPECT_EQ(reader.readContext(true).miss, DraftArrival::nothingSelected());
}

TEST_F(SelectionReaderTest, ChromiumAppThatExposesNothingAsksForARestart)
{
    auto& chat = desk.desktop.addApp(801, QStringLiteral("Chat"), true);
    desk.workspace.active = desk.workspace.launch({801, QStringLiteral("chat"), QStringLiteral("Chat"), {}});
    desk.desktop.focusApp(chat);
    EXPECT_EQ(reader.readContext(true).miss, DraftArrival::unreadable(QStringLiteral("Chat"), true));

    // Chromium shows its windows, empty, until it restarts with its accessibility on.
    auto& window = desk.desktop.addWindow(chat, QStringLiteral("Chat"), {0, 0, 800, 600});
    EXPECT_EQ(reader.readContext(true).miss, DraftArrival::unreadable(QStringLiteral("Chat"), true));
    desk.desktop.addElement(window, AXRole::group);
    EXPECT_EQ(reader.readContext(true).miss, DraftArrival::unreadable(QStringLiteral("Chat"))) << "content shows: no restart";
}

TEST_F(SelectionReaderTest, FallsBackToTheRangeTextThenTheValue)
{
    field.setSelection({4, 5});
    field.fail(AXAttribute::selectedText, AXError::cannotComplete);
    EXPECT_EQ(reader.readSelectedText(field.element()), QStringLiteral("hello"));

    field.fail(AXParameterizedAttribute::stringForRange, AXError::cannotComplete);
    EXPECT_EQ(reader.readSelectedText(field.element()), QStringLiteral("hello"));

    // A range that splits a surrogate pair of the value is refused.
    field.setText(QStringLiteral("a😀b"));
    field.setSelection({2, 2});
    LogCapture log;
    EXPECT_EQ(reader.readSelectedText(field.element()), std::nullopt);
    EXPECT_TRUE(log.contains(QtInfoMsg, QStringLiteral("readContext: selected range fallback failed (range 2+2)")));
}

class WebSelectionTest : public SelectionReaderTest {
protected:
    SimulatedElement& page = desk.desktop.addElement(desk.windowOf(notes), AXRole::webArea, {0, 50, 800, 600});
    SimulatedElement& paragraph = desk.desktop.addElement(page, AXRole::group, {10, 60, 700, 40});

    void SetUp() override
    {
        page.setText(QStringLiteral("Intro \uFFFC end"));
        page.setEditable(false);
        paragraph.setText(QStringLiteral("A linked \uFFFC sentence."));
        paragraph.setEditable(false);
        desk.bringForward(page);
    }
};

TEST_F(WebSelectionTest, AWebSelectionIsReadOnlyAndLeavesEmbeddedObjectsOut)
{
    // The selection lives in a node below the web area; the node's U+FFFC stands for a link.
    paragraph.setSelection({2, 17});
    desk.desktop.focus(paragraph);
    const auto web = reader.readWebAreaSelection(paragraph.element());
    ASSERT_TRUE(web);
    EXPECT_EQ(web->text, QStringLiteral("linked  sentence"));
    EXPECT_EQ(web->webArea, page.element());
    const auto context = reader.readOnlyWebSelection(*web);
    EXPECT_EQ(context.element, page.element());
    EXPECT_TRUE(context.isReadOnly);
    EXPECT_FALSE(context.canWriteBack);
    EXPECT_FALSE(context.selectedTextRange);
    EXPECT_TRUE(context.selectionBounds);
    EXPECT_EQ(context.selectionRect, context.selectionBounds);
}

TEST_F(WebSelectionTest, WhitespaceOnlyIsNoSelectionAndBoundsFallBackToTheFrame)
{
    page.setSelection({5, 3});  // " \uFFFC "
    EXPECT_FALSE(reader.readWebAreaSelection(page.element()));

    page.setSelection({0, 5});
    page.fail(AXParameterizedAttribute::boundsForRange, AXError::noValue);
    const auto web = reader.readWebAreaSelection(page.element());
    ASSERT_TRUE(web);
    EXPECT_EQ(reader.readOnlyWebSelection(*web).selectionRect, QRectF(0, 50, 800, 600));
}

TEST_F(SelectionReaderTest, SurroundingTextAsksForSixHundredUnitsEachSide)
{
    QString text(100, QLatin1Char('x'));
    text += QStringLiteral("The cat sat. It purred loudly. Then slept.");
    field.setText(text);
    std::vector<AXRange> asked;
    field.onParameterized(AXParameterizedAttribute::stringForRange, [&](const AXValue& parameter) -> AXResult<AXValue> {
        asked.push_back(*parameter.get<AXRange>());
        return AXValue(text.mid(asked.back().location, asked.back().length));
    });
    SelectionContext context{.text = QStringLiteral("purred"), .element = field.element(), .selectedTextRange = AXRange{116, 6}};
    const auto around = reader.surroundingText(context);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], (AXRange{0, 116 + 6 + 600}));
    EXPECT_EQ(around, QStringLiteral("It purred loudly."));

    context.viaCopy = true;
    EXPECT_EQ(reader.surroundingText(context), std::nullopt);
}

}  // namespace
