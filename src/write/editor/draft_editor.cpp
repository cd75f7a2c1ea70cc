#include "write/editor/draft_editor.h"

#include "common/icu_text.h"
#include "model/suggestion_request.h"
#include "write/draft_images.h"
#include "write/editor/draft_image_attachment.h"
#include "write/editor/draft_style.h"

#include <QApplication>
#include <QScopedValueRollback>

void DraftEditorController::replace(const Markdown::Edit& edit)
{
    if (!textView || textView->length() < edit.range.end())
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
    if (!textView || range.end() > textView->length())
        return false;
    return textView->changeText(range, text, nullptr, true);
}

void DraftEditorController::focus()
{
    if (textView)
        textView->setFocus();
}

DraftEditorCoordinator::DraftEditorCoordinator(const DraftEditor& editor, QObject* parent)
    : QObject(parent), beep([] { QApplication::beep(); }), m_port(editor.port), m_controller(editor.controller)
{
}

DraftEditorCoordinator::~DraftEditorCoordinator()
{
    // The view may outlive the coordinator, the model it lent its text to too.
    takeBack();
}

void DraftEditorCoordinator::lend()
{
    if (!m_view || m_view->tellsEdits())
        return;
    m_view->tellEdits(true);
    m_port->readTextFrom(m_view);
}

void DraftEditorCoordinator::takeBack()
{
    if (!m_view || !m_view->tellsEdits())
        return;
    m_port->readTextFrom(nullptr);
    m_view->tellEdits(false);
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
    view->onLinkedImageAway = editor.onLinkedImageAway;
    connect(view, &DraftTextView::imagesLeftOut, this, &DraftEditorCoordinator::imagesLeftOut);
    connect(view, &DraftTextView::formatRequested, this, [controller = m_controller](Markdown::Command command) {
        if (controller)
            controller->apply(command);
    });
    connect(view, &DraftTextView::imagesChanged, this, [this, view = QPointer<DraftTextView>(view)] {
        if (view)
            m_port->setImages(imageEntries(*view->document()));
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
    // The model that reads the view's text takes a copy of it before the view goes.
    connect(view, &DraftTextView::goingAway, this, &DraftEditorCoordinator::takeBack);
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
    const QString text = m_port->text();
    m_view->draftID = editor.draftID;
    std::vector<std::optional<DraftImage>> entries = alignImages(m_port->images(), text);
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
    takeBack();
    m_view->setText(text, entries);
    // The model reads the text out of the view when the view took it as it came.
    if (m_view->isLoadedFrom(text))
        lend();
    if (sized)
        m_port->setImages(entries);
    m_writtenRevision = m_port->textRevision();
}

void DraftEditorCoordinator::update(const DraftEditor& editor)
{
    if (!m_view)
        return;
    setImages(editor, m_view);
    m_controller = editor.controller;
    if (m_controller)
        m_controller->textView = m_view;
    if (editor.port != m_port) {
        takeBack();
        m_port = editor.port;
        m_writtenRevision = ~m_port->textRevision();
    }
    // What the view wrote back itself (the text's revision, its images) needs no comparing: a key
    // in a long draft costs no pass over it here.
    const bool ownEdit = m_writingBack || (m_port->textRevision() == m_writtenRevision && m_port->images() == m_writtenImages);
    bool reload = false;
    if (!ownEdit) {
        // The view holds every line break as "\n": a draft written with CR LF is the same text.
        const QString viewText = m_view->documentText();
        const QString portText = m_port->text();
        const QString modelText = DraftTextView::documentForm(portText);
        const bool same = viewText == modelText;
        reload = !same && !icu_text::canonicallyEqual(viewText, modelText);
        if (!reload && m_view->holdsImages())
            reload = imageEntries(*m_view->document()) != alignImages(m_port->images(), modelText);
        // Only the very text the view holds can be read out of it.
        if (!reload && same && modelText.isSharedWith(portText))
            lend();
        else if (!reload)
            takeBack();
        m_writtenRevision = m_port->textRevision();
        m_writtenImages = m_port->images();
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
        Q_EMIT refusedAtLimit();
    } else
        Q_EMIT cutAtLimit();
    return false;
}

bool DraftEditorCoordinator::doCommand(DraftTextView::TextCommand command)
{
    if (!m_markdown || !m_view)
        return false;
    const std::optional<Markdown::Edit> edit = [&]() -> std::optional<Markdown::Edit> {
        const QString text = m_view->text();
        const Markdown::Range selection = m_view->selectedRange();
        switch (command) {
        case DraftTextView::TextCommand::insertNewline: return Markdown::continueLine(text, selection);
        case DraftTextView::TextCommand::insertTab: return Markdown::indent(text, selection, false);
        case DraftTextView::TextCommand::insertBacktab: return Markdown::indent(text, selection, true);
        }
        return std::nullopt;
    }();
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
    const QScopedValueRollback writing(m_writingBack, true);
    // A change of the model that the view has not followed yet (its update is queued): the model
    // holds a text of its own again, and the view's whole text goes to it instead, as typed.
    if (m_view->tellsEdits() && m_port->textRevision() != m_writtenRevision)
        m_view->tellEdits(false);
    // Most drafts hold no image: the view's count of them spares the walk over the document.
    if (m_view->holdsImages() || !m_port->images().empty()) {
        const auto entries = imageEntries(*m_view->document());
        if (entries != m_port->images())
            m_port->setImages(entries);
    }
    if (m_view->tellsEdits()) {
        for (const DraftTextView::Edit& edit : m_view->takeChanges())
            m_port->editText(edit.range, edit.replacement);
        // Should a model's own copy ever part from the view's text, the whole text goes.
        if (m_port->textLength() != m_view->length()) {
            takeBack();
            m_port->setText(m_view->documentText());
        }
    } else {
        const QString text = m_view->text();
        m_port->setText(text);
        // The model took the view's text as it is: from here on it reads it out of the view.
        if (m_port->text().isSharedWith(text))
            lend();
    }
    m_writtenImages = m_port->images();
    m_writtenRevision = m_port->textRevision();
}

void DraftEditorCoordinator::selectionDidChange()
{
    if (m_isSyncing || !m_view)
        return;
    const Markdown::Range selection = m_view->selectedRange();
    if (selection != m_port->selection())
        m_port->setSelection(selection);
}
