#include "write/editor/draft_editor.h"

#include "common/icu_text.h"
#include "model/suggestion_request.h"
#include "write/draft_images.h"
#include "write/editor/draft_image_attachment.h"
#include "write/editor/draft_style.h"

#include <QApplication>

void DraftEditorController::replace(const Markdown::Edit& edit)
{
    if (!textView || textView->text().size() < edit.range.end())
        return;
    if (!textView->changeText(edit.range, edit.replacement, nullptr, true))
        return;
    textView->setSelectedRange(edit.selection);
    textView->ensureCursorVisible();
}

void DraftEditorController::apply(Markdown::Command command)
{
    if (!textView)
        return;
    const Markdown::Edit edit = Markdown::edit(command, textView->text(), textView->selectedRange());
    replace(edit);
    if (!textView)
        return;
    if (command.kind == Markdown::Command::link && textView->selectedRange() == edit.selection)
        textView->holdLinkTarget(edit.selection);
    textView->setFocus();
}

bool DraftEditorController::replaceText(Markdown::Range range, const QString& text)
{
    if (!textView || range.end() > textView->text().size())
        return false;
    return textView->changeText(range, text, nullptr, true);
}

void DraftEditorController::focus()
{
    if (textView)
        textView->setFocus();
}

DraftEditorCoordinator::DraftEditorCoordinator(const DraftEditor& editor, QObject* parent)
    : QObject(parent), beep([] { QApplication::beep(); }), m_bindings(editor.bindings), m_controller(editor.controller)
{
}

DraftTextView* DraftEditorCoordinator::makeView(const DraftEditor& editor, QWidget* parent)
{
    auto* view = new DraftTextView(parent);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->setAutoFillBackground(false);
    view->document()->setDocumentMargin(0);
    view->setTextInsets(26, 20);
    view->setLineWrapMode(QTextEdit::WidgetWidth);
    view->setFont(DraftStyle::bodyFont());
    view->document()->setDefaultFont(DraftStyle::bodyFont());
    view->draftID = editor.draftID;
    setImages(editor, view);
    if (editor.onImagesLeftOut)
        m_onImagesLeftOut = editor.onImagesLeftOut;
    view->onLinkedImageAway = editor.onLinkedImageAway;
    connect(view, &DraftTextView::imagesLeftOut, this, [this](const QString& message) { m_onImagesLeftOut(message); });
    connect(view, &DraftTextView::formatRequested, this, [controller = m_controller](Markdown::Command command) {
        if (controller)
            controller->apply(command);
    });
    connect(view, &DraftTextView::imagesChanged, this, [this, view = QPointer<DraftTextView>(view)] {
        if (view)
            m_bindings.setImages(imageEntries(*view->document()));
    });
    m_markdown = editor.markdown;
    view->setMarkdown(editor.markdown);
    m_view = view;
    load(editor);
    // Only now does the view report to the coordinator: the initial load reaches neither the model
    // nor the gate.
    view->shouldChange = [this](Markdown::Range range, const QString& replacement) { return shouldChange(range, replacement); };
    view->doCommand = [this](DraftTextView::TextCommand command) { return doCommand(command); };
    connect(view, &QTextEdit::textChanged, this, &DraftEditorCoordinator::textDidChange);
    connect(view, &QTextEdit::cursorPositionChanged, this, &DraftEditorCoordinator::selectionDidChange);
    connect(view, &QTextEdit::selectionChanged, this, &DraftEditorCoordinator::selectionDidChange);
    view->setObjectName(QStringLiteral("write.draft"));
    view->setAccessibleName(tr("Draft"));
    view->setAccessibleDescription(
        tr("Type or paste text, then choose Check draft. Press Ctrl-Return to check without leaving the text."));
    view->setToolTip(QString());
    if (m_controller)
        m_controller->textView = view;
    return view;
}

void DraftEditorCoordinator::setImages(const DraftEditor& editor, DraftTextView* view)
{
    if (m_images == editor.images)
        return;
    if (m_images)
        disconnect(m_images, nullptr, this, nullptr);
    m_images = editor.images;
    view->images = editor.images;
    // Any draft's images changing redraws: a fragment's images may have just arrived.
    if (m_images) {
        connect(m_images, &DraftImagesModel::imagesChanged, this, [this] {
            if (m_view)
                m_view->viewport()->update();
        });
    }
}

void DraftEditorCoordinator::load(const DraftEditor& editor)
{
    const QString text = editor.bindings.text();
    m_view->draftID = editor.draftID;
    std::vector<std::optional<DraftImage>> entries = alignImages(editor.bindings.images(), text);
    // A linked image stored after its editor had gone left its entry without a size: the file
    // has it, unless the image is still being fetched.
    bool sized = false;
    for (std::optional<DraftImage>& entry : entries) {
        if (!m_images || !entry || entry->width > 0 || m_images->isPreparing(entry->id, editor.draftID))
            continue;
        if (const std::optional<QSize> size = m_images->storedSize(entry->id, editor.draftID)) {
            entry->width = size->width();
            entry->height = size->height();
            sized = true;
        }
    }
    m_view->setText(text, entries);
    if (sized)
        m_bindings.setImages(entries);
}

void DraftEditorCoordinator::update(const DraftEditor& editor)
{
    m_onCutAtLimit = editor.onCutAtLimit ? editor.onCutAtLimit : [] {};
    m_onRefusedAtLimit = editor.onRefusedAtLimit ? editor.onRefusedAtLimit : [] {};
    m_onImagesLeftOut = editor.onImagesLeftOut ? editor.onImagesLeftOut : [](const QString&) {};
    if (!m_view)
        return;
    setImages(editor, m_view);
    m_controller = editor.controller;
    if (m_controller)
        m_controller->textView = m_view;
    m_bindings = editor.bindings;
    // What the view wrote back itself (the same string, its images) needs no comparing: a key in
    // a long draft costs no pass over it here.
    const QString viewText = m_view->text();
    const bool ownEdit = m_bindings.text().isSharedWith(viewText) && m_bindings.images() == m_writtenImages;
    bool reload = false;
    if (!ownEdit) {
        // The view holds every line break as "\n": a draft written with CR LF is the same text.
        const QString modelText = DraftTextView::documentForm(m_bindings.text());
        reload = viewText != modelText && !icu_text::canonicallyEqual(viewText, modelText);
        if (!reload && m_view->holdsImages())
            reload = imageEntries(*m_view->document()) != alignImages(m_bindings.images(), modelText);
    }
    if (reload) {
        m_isSyncing = true;
        load(editor);
        m_isSyncing = false;
    }
    if (m_markdown != editor.markdown) {
        m_markdown = editor.markdown;
        m_view->setMarkdown(editor.markdown);
    }
    m_view->setIssueMarks(editor.issues);
    applyHighlights(editor);
}

void DraftEditorCoordinator::applyHighlights(const DraftEditor& editor)
{
    // Extra selections are no part of the text: no edit, no undo step, no restyle.
    const qsizetype length = m_view->document()->characterCount() - 1;
    const ColorScheme scheme = m_view->colorScheme();
    QList<QTextEdit::ExtraSelection> tints;
    const auto tint = [&](Markdown::Range range, const QColor& colour) {
        if (range.end() > length)
            return;
        QTextEdit::ExtraSelection selection;
        selection.cursor = QTextCursor(m_view->document());
        selection.cursor.setPosition(int(range.location));
        selection.cursor.setPosition(int(range.end()), QTextCursor::KeepAnchor);
        selection.format.setBackground(colour);
        tints.append(selection);
    };
    for (const Markdown::Range range : editor.marked)
        tint(range, DraftStyle::editedRangeColor().resolve(scheme));
    for (const DraftIssueMark& issue : editor.issues) {
        if (issue.isFocused)
            tint(issue.range, (issue.isTone ? DraftStyle::toneIssueColor() : DraftStyle::grammarIssueColor()).resolve(scheme));
    }
    m_view->setExtraSelections(tints);
}

bool DraftEditorCoordinator::shouldChange(Markdown::Range range, const QString& replacement)
{
    if (replacement.size() <= range.length)
        return true;
    const qsizetype length = m_view ? m_view->document()->characterCount() - 1 : 0;
    const qsizetype room = DraftEditor::limit - (length - range.length);
    if (replacement.size() <= room)
        return true;
    const QString prefix = clipUTF16(replacement, std::max<qsizetype>(room, 0));
    if (!prefix.isEmpty() && m_view && m_view->changeText(range, prefix))
        m_view->setSelectedRange({range.location + prefix.size(), 0});
    if (replacement.size() < 2) {
        beep();
        m_onRefusedAtLimit();
    } else
        m_onCutAtLimit();
    return false;
}

bool DraftEditorCoordinator::doCommand(DraftTextView::TextCommand command)
{
    if (!m_markdown || !m_view)
        return false;
    const QString text = m_view->text();
    const Markdown::Range selection = m_view->selectedRange();
    std::optional<Markdown::Edit> edit;
    switch (command) {
    case DraftTextView::TextCommand::insertNewline: edit = Markdown::continueLine(text, selection); break;
    case DraftTextView::TextCommand::insertTab: edit = Markdown::indent(text, selection, false); break;
    case DraftTextView::TextCommand::insertBacktab: edit = Markdown::indent(text, selection, true); break;
    }
    if (!edit)
        return false;
    if (m_controller)
        m_controller->replace(*edit);
    return true;
}

void DraftEditorCoordinator::textDidChange()
{
    if (m_isSyncing || !m_view)
        return;
    const QString text = m_view->text();
    // Most drafts hold no image: the view's count of them spares the walk over the document.
    if (m_view->holdsImages() || !m_bindings.images().empty()) {
        const auto entries = imageEntries(*m_view->document());
        if (entries != m_bindings.images())
            m_bindings.setImages(entries);
    }
    m_bindings.setText(text);
    m_writtenImages = m_bindings.images();
}

void DraftEditorCoordinator::selectionDidChange()
{
    if (m_isSyncing || !m_view)
        return;
    const Markdown::Range selection = m_view->selectedRange();
    if (selection != m_bindings.selection())
        m_bindings.setSelection(selection);
}
