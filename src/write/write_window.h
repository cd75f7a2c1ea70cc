#pragma once
// The Write window: a Widgets window whose middle is the open draft's pane (the format bar, the
// banners, the draft's text view and the bar with the check, Copy and the length hint), with the
// sidebar on the leading side, the toolbar above and the review column on the trailing side while
// there is something to review. Each draft opened gets its own editor model (with its Auto-check
// engine), text view, editor coordinator and undo history. Escape ends a shown check, else asks
// the controller before closing; Ctrl+N makes a new draft and Ctrl+Return checks. Main thread only.

#include "common/task_scope.h"
#include "inline/paragraph_memory.h"
#include "write/draft_pane_model.h"
#include "write/editor/draft_editor.h"
#include "write/write_editor_model.h"
#include "write/write_review_column_model.h"
#include "write/write_view_model.h"
#include "write/write_window_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class Announcer;
class DraftChecking;
class FormatBar;
class PaneSlide;
class QBoxLayout;
class Pasteboard;
class QDialog;
class QQuickWidget;

class WriteWindow final : public QWidget {
    Q_OBJECT
public:
    // How the window checks its drafts.
    struct Checking {
        // Each draft's editor model, the review column's ways out and its profiles; none: an editor
        // model that shows the draft and does not check it, the column left as made, no profiles.
        DraftChecking* checks = nullptr;
        // Copies the whole draft; none: through `images` to `pasteboard` (text, HTML and RTF with
        // the pictures), or without them its text without the image lines.
        DraftPaneModel::Copy copy = {};
        Clock* clock = nullptr;  // required: how long "Copied" shows
        // The drafts' images (display, pasted images, upload state); none: placeholders only.
        DraftImagesModel* images = nullptr;
        Pasteboard* pasteboard = nullptr;
        // Speaks the window's opening and the check's progress; none: silent.
        Announcer* announcer = nullptr;
        // Records a linked image that arrives once its draft is no longer shown; it may run after
        // the window has gone, so it must not hold the window.
        DraftTextView::LinkedImageAway linkedImageAway = {};
    };

    WriteWindow(WriteWindowModel& model, Checking checking, QWidget* parent = nullptr);
    ~WriteWindow() override;

    WriteWindowModel& model() const { return m_model; }
    DraftTextView* textView() const { return m_view; }
    DraftEditorController& editorController() { return m_controller; }
    // The open draft's editor model, the draft pane's bar and the review column's model.
    ManualInputViewModel* editorModel() const { return m_editorModel.get(); }
    DraftPaneModel& pane() { return *m_pane; }
    WriteReviewColumnModel* column() const { return m_column; }
    // Whether the review column shows: a manual check is shown, or Auto-check has cards.
    bool showsReview() const;
    // The open draft's selection in UTF-16 units.
    Markdown::Range selection() const;

    // Puts the sidebar, the toolbar and the banners around the draft, over a view model the
    // window owns; the model it made.
    WriteViewModel* mountViews(WriteViewModel::Services services);
    WriteViewModel* viewModel() const { return m_viewModel; }
    // A view of the Parlavent module with the view model as its `model`, or with `properties`.
    // A view of the Write window's QML type; `parent` is the window unless given: a view moved to
    // another window after it is made shows nothing there, so a sheet's view is made in the sheet.
    QQuickWidget* makeView(const QString& type, QWidget* parent = nullptr);
    QQuickWidget* makeView(const QString& type, const QVariantMap& properties, QWidget* parent = nullptr);

    // Where the views go.
    QBoxLayout* sidebarPlace() const { return m_sidebarPlace; }
    QBoxLayout* abovePanePlace() const { return m_abovePanePlace; }
    QBoxLayout* reviewPlace() const { return m_reviewPlace; }

    // Set by the controller: asked before closing; none closes at once.
    std::function<bool()> shouldClose;

    // Escape: closes an open report, else ends the shown check, else closes the window.
    void escape();

Q_SIGNALS:
    // The window accepted its closing.
    void closing();
    // The window became the active one.
    void activated();
    // Check the draft or its selection (Ctrl+Return, which keeps the keys in the text).
    void checkRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    // The review column's keys go to its focused card first.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void openDraft(const Draft& draft);
    // Whether a control of the window with room on screen holds the keys (not a spacer, not none).
    bool holdsRealFocus() const;
    // The conflict sheet shows while the open draft has one and goes only once it is resolved.
    void followConflict();
    DraftEditor editor();
    void mountReviewColumn();
    // The editor follows the editor model's marks once per turn of the event loop.
    void scheduleEditorUpdate();
    void updateEditor();
    // After every change of the editor model: the review column, the card focus, the format bar.
    void followEditor();
    // Marks the card; `takeKeys` gives the column the keyboard too.
    void setFocusedCard(int index, bool takeKeys);
    void checkFromKeys();
    void orderTabStops();
    // The check's new state, or what is left of its suggestions, is spoken while it still holds.
    void announceState();
    void announceLeft(std::size_t before, std::size_t after);

    WriteWindowModel& m_model;
    Checking m_checking;
    DraftEditorController m_controller;
    ParagraphMemory m_typingMemory;
    QUuid m_draftID;
    bool m_markdown = true;
    std::unique_ptr<ManualInputViewModel> m_editorModel;
    // The check as last seen, for the card focus.
    std::optional<SuggestionsDisplayState> m_shownState;
    std::size_t m_shownCount = 0;
    // The check under way came from Ctrl+Return: its first card takes no keys.
    bool m_checkKeepsKeys = false;
    bool m_updateQueued = false;
    bool m_announcedOpening = false;
    DraftPaneModel* m_pane = nullptr;
    WriteReviewColumnModel* m_column = nullptr;
    FormatBar* m_formatBar = nullptr;
    QQuickWidget* m_reviewView = nullptr;
    PaneSlide* m_reviewSlide = nullptr;
    // The format bar and the banners; the bar under the text; the views around the pane.
    QQuickWidget* m_paneTop = nullptr;
    QQuickWidget* m_paneBar = nullptr;
    QQuickWidget* m_sidebar = nullptr;
    QQuickWidget* m_toolbar = nullptr;
    std::unique_ptr<DraftEditorCoordinator> m_coordinator;
    QPointer<DraftTextView> m_view;
    QBoxLayout* m_editorPlace = nullptr;
    QBoxLayout* m_sidebarPlace = nullptr;
    QBoxLayout* m_abovePanePlace = nullptr;
    QBoxLayout* m_reviewPlace = nullptr;
    WriteViewModel* m_viewModel = nullptr;
    QPointer<QDialog> m_conflictSheet;
    TaskScope m_copies;  // last: its copies end before the members they read
};
