#pragma once
// The Write window: a Widgets window whose middle is the open draft's text view, with places
// around it where the views mount (the sidebar on the leading side, the toolbar and the banners
// above the draft, the review column on the trailing side). Each draft opened gets its own text
// view, editor coordinator and undo history. Escape and the close button ask the controller
// first; Ctrl+N makes a new draft and Ctrl+Return asks for a check. Main thread only.

#include "write/editor/draft_editor.h"
#include "write/write_view_model.h"
#include "write/write_window_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QBoxLayout;
class QDialog;
class QQuickWidget;

class WriteWindow final : public QWidget {
    Q_OBJECT
public:
    explicit WriteWindow(WriteWindowModel& model, QWidget* parent = nullptr);
    ~WriteWindow() override;

    WriteWindowModel& model() const { return m_model; }
    DraftTextView* textView() const { return m_view; }
    DraftEditorController& editorController() { return m_controller; }
    // The open draft's selection in UTF-16 units.
    Markdown::Range selection() const { return m_selection; }

    // Puts the sidebar, the toolbar and the banners around the draft, over a view model the
    // window owns; the model it made.
    WriteViewModel* mountViews(WriteViewModel::Services services);
    WriteViewModel* viewModel() const { return m_viewModel; }
    // A view of the Parlavent module with the view model as its `model`.
    QQuickWidget* makeView(const QString& type);

    // Where the views go.
    QBoxLayout* sidebarPlace() const { return m_sidebarPlace; }
    QBoxLayout* abovePanePlace() const { return m_abovePanePlace; }
    QBoxLayout* reviewPlace() const { return m_reviewPlace; }

    // Set by the controller: asked before closing, told once closed, told on activation.
    std::function<bool()> shouldClose;
    std::function<void()> willClose;
    std::function<void()> becameActive;

Q_SIGNALS:
    // Ctrl+Return: check the draft or its selection.
    void checkRequested();

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void openDraft(const Draft& draft);
    // The conflict sheet shows while the open draft has one and goes only once it is resolved.
    void followConflict();
    DraftEditor editor();

    WriteWindowModel& m_model;
    DraftEditorController m_controller;
    // The open draft as the editor holds it.
    QUuid m_draftID;
    QString m_text;
    DraftImages m_images;
    Markdown::Range m_selection;
    bool m_markdown = true;
    std::unique_ptr<DraftEditorCoordinator> m_coordinator;
    QPointer<DraftTextView> m_view;
    QBoxLayout* m_editorPlace = nullptr;
    QBoxLayout* m_sidebarPlace = nullptr;
    QBoxLayout* m_abovePanePlace = nullptr;
    QBoxLayout* m_reviewPlace = nullptr;
    WriteViewModel* m_viewModel = nullptr;
    QPointer<QDialog> m_conflictSheet;
};
