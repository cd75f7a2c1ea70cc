// While a draft is open its text lives in the editor: every way the draft or its text leaves the
// Write model (the save, the sync's list, a search, Copy, deleting, switching, closing the window)
// reads exactly what was typed, edits deep in a long draft included, and no blank check takes
// for empty a draft whose text the editor holds. The sidebar's list keeps only the open draft's
// start, and its title and line still come out as the whole text gives them.

#include "support/write/write_window_services.h"
#include "write/draft_rows_model.h"
#include "write/write_window.h"

#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

class WriteOpenTextTest : public testing::Test {
public:  // the readers below reach in
    QTemporaryDir dir;
    DraftStore store{dir.path() + QStringLiteral("/Drafts")};
    InMemoryDefaults defaults;
    ManualClock clock;
    RecordingDraftSync sync;
    WriteWindowModel model{store, defaults, clock, &sync};
    QString copied;
    std::unique_ptr<WriteWindow> window;

    void openWindow()
    {
        window = std::make_unique<WriteWindow>(
            model, WriteWindow::Checking{.copy = [this](const QString& text, const DraftImages&) { copied = text; }, .clock = &clock});
        window->show();
        QCoreApplication::processEvents();
    }
    void SetUp() override { openWindow(); }

    std::optional<Draft> saved(const QUuid& id) const
    {
        for (const Draft& draft : store.list(clock.now()))
            if (draft.id == id)
                return draft;
        return std::nullopt;
    }
    static std::optional<Draft> find(const std::vector<Draft>& drafts, const QUuid& id)
    {
        for (const Draft& draft : drafts)
            if (draft.id == id)
                return draft;
        return std::nullopt;
    }

    // A saved draft of many lines and another one, the long one open and edited by range at its
    // start, its middle and its end (past what the sidebar keeps of it): the text as typed.
    QString openEditedDraft()
    {
        QString text = QStringLiteral("# Notes\n");
        for (int line = 0; line < 400; ++line)
            text += QStringLiteral("Line %1 of the draft, with words enough to fill a preview.\n").arg(line);
        model.newDraftWithText(QStringLiteral("Another draft"));
        model.newDraftWithText(text);
        DraftTextView* view = window->textView();
        EXPECT_TRUE(view->changeText({2, 5}, QStringLiteral("Field notes"), nullptr, true));
        EXPECT_TRUE(view->changeText({text.size() / 2, 4}, QStringLiteral("middle"), nullptr, true));
        view->setFocus();
        view->setSelectedRange({view->text().size(), 0});
        QTest::keyClicks(view, QStringLiteral("zanzibar"));
        QTest::keyClick(view, Qt::Key_Backspace);
        QCoreApplication::processEvents();
        QString typed = text;
        typed.replace(2, 5, QStringLiteral("Field notes"));
        typed.replace(text.size() / 2, 4, QStringLiteral("middle"));
        typed += QStringLiteral("zanziba");
        EXPECT_EQ(view->text(), typed);
        return typed;
    }
};

TEST_F(WriteOpenTextTest, EveryReaderOfTheOpenDraftReadsTheTypedText)
{
    using Reader = std::function<QString(WriteOpenTextTest&, const QUuid&)>;
    const struct {
        const char* name;
        Reader read;
    } readers[] = {
        {"the save", [](WriteOpenTextTest& t, const QUuid& id) {
             EXPECT_TRUE(t.model.saveUnsaved());
             return t.saved(id).value_or(Draft{}).text;
         }},
        {"the open draft", [](WriteOpenTextTest& t, const QUuid&) { return t.model.currentDraft().text; }},
        {"the sync's list", [](WriteOpenTextTest& t, const QUuid& id) { return find(t.model.drafts(), id).value_or(Draft{}).text; }},
        {"the window's list", [](WriteOpenTextTest& t, const QUuid& id) { return find(t.model.draftList(), id).value_or(Draft{}).text; }},
        {"a search for the last word typed", [](WriteOpenTextTest& t, const QUuid& id) {
             t.model.setQuery(QStringLiteral("zanziba"));
             const std::vector<draft_dates::Section> sections = t.model.sections(t.clock.now(), QTimeZone::utc());
             return sections.empty() ? QString() : find(sections.front().drafts, id).value_or(Draft{}).text;
         }},
        {"Copy", [](WriteOpenTextTest& t, const QUuid&) {
             t.window->pane().copy();
             return t.copied;
         }},
        {"deleting it into the trash", [](WriteOpenTextTest& t, const QUuid& id) {
             t.model.deleteDraft(id);
             const std::optional<TrashedDraft> trashed = t.store.trashedDraft(id, t.clock.now());
             return trashed ? trashed->draft.text : QString();
         }},
        {"switching away and back", [](WriteOpenTextTest& t, const QUuid& id) {
             const QUuid other = t.model.draftList().back().id;
             t.model.select(other);
             EXPECT_EQ(t.model.currentID(), other);
             t.model.select(id);
             EXPECT_EQ(t.window->textView()->text(), t.model.currentDraft().text);
             return t.model.currentDraft().text;
         }},
        {"a new draft opened", [](WriteOpenTextTest& t, const QUuid& id) {
             t.model.newDraft();
             EXPECT_NE(t.model.currentID(), id);
             return t.saved(id).value_or(Draft{}).text;
         }},
        {"closing the window and opening it again", [](WriteOpenTextTest& t, const QUuid& id) {
             t.window.reset();
             const QString frozen = find(t.model.drafts(), id).value_or(Draft{}).text;
             t.openWindow();
             EXPECT_EQ(t.window->textView()->text(), frozen);
             return t.model.currentDraft().text;
         }},
        {"closing the window's save", [](WriteOpenTextTest& t, const QUuid& id) {
             EXPECT_TRUE(t.model.flushOnClose());
             t.window.reset();
             return t.saved(id).value_or(Draft{}).text;
         }},
    };
    for (const auto& reader : readers) {
        SCOPED_TRACE(reader.name);
        const QString typed = openEditedDraft();
        const QUuid id = model.currentID();
        ASSERT_TRUE(model.holdsOpenText());
        EXPECT_EQ(reader.read(*this, id), typed);
        model.setQuery({});
        if (!window)
            openWindow();
    }
}

TEST_F(WriteOpenTextTest, TheSidebarKeepsOnlyTheOpenDraftsStartAndItsRowReadsAsTheWholeText)
{
    const QString typed = openEditedDraft();
    const Draft& listed = model.sidebarDrafts().front();
    ASSERT_EQ(listed.id, model.currentID());
    EXPECT_LT(listed.text.size(), typed.size() / 4);
    EXPECT_FALSE(listed.text.isSharedWith(window->editorModel()->text()));
    const Draft whole = model.currentDraft();
    EXPECT_EQ(Draft::firstDisplayLine(listed), Draft::firstDisplayLine(whole));
    EXPECT_EQ(Draft::previewStart(listed, DraftRowsModel::lineLimit), Draft::previewStart(whole, DraftRowsModel::lineLimit));
}

TEST_F(WriteOpenTextTest, NoBlankCheckRemovesAnOpenDraftWhoseTextTheEditorHolds)
{
    // Text typed into the fresh draft, far below blank lines the sidebar's start may stop before.
    DraftTextView* view = window->textView();
    view->setFocus();
    ASSERT_TRUE(view->changeText({0, 0}, QString(50, u'\n'), nullptr, true));
    view->setSelectedRange({50, 0});
    QTest::keyClicks(view, QStringLiteral("kept"));
    QCoreApplication::processEvents();
    const QUuid id = model.currentID();
    EXPECT_EQ(model.hasText(), 1);
    ASSERT_TRUE(model.saveUnsaved());
    EXPECT_EQ(saved(id).value_or(Draft{}).text.trimmed(), QStringLiteral("kept"));
    // Opening a new draft flushes the open one: dropped only when blank.
    model.newDraft();
    EXPECT_NE(model.currentID(), id);
    ASSERT_TRUE(find(model.draftList(), id).has_value());
    EXPECT_EQ(find(model.draftList(), id)->text.trimmed(), QStringLiteral("kept"));
    EXPECT_TRUE(saved(id).has_value());
}

}  // namespace
