#pragma once
// The draft editor's host: makes the text view, keeps it in step with the Write window's editor
// model (reloading only when the text or the images really differ), writes the user's edits
// back as ranges and their replacements (the model reads the text out of the view's document and
// keeps no copy of it; a key copies no whole text), keeps the draft within 100,000 UTF-16 units, turns Return, Tab and Shift-Tab into list
// edits in Markdown drafts, and tints edited ranges and focused issues. DraftEditorController is
// the handle through which code outside the editor edits the text, with undo.

#include "drafts/markdown.h"
#include "model/draft_image.h"
#include "write/draft_images.h"
#include "write/editor/draft_text_view.h"

#include <QObject>
#include <QPointer>
#include <QUuid>

#include <functional>
#include <optional>
#include <vector>

class DraftEditorController final : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The editor's text view; the latest editor made with this controller takes it over.
    QPointer<DraftTextView> textView;

    // Replaces the edit's range and selects the edit's selection; nothing when the text view is
    // gone, the range passes the text's end or the change is refused.
    void replace(const Markdown::Edit& edit);
    // The command's edit over the current text and selection, then the keyboard focus.
    void apply(Markdown::Command command);
    // Replaces the range without touching the selection; true when it did.
    bool replaceText(Markdown::Range range, const QString& text);
    void focus();
};

// The editor model as the editor sees it: the values it follows and the edits it writes back.
// The text is read as a DraftTextReader.
class DraftEditorPort : public DraftTextReader {
public:
    using Images = std::vector<std::optional<DraftImage>>;

    // Counts the changes of the text, whoever made them: the editor compares its text with the
    // model's only after a change it did not write itself.
    virtual quint64 textRevision() const = 0;
    // A whole new text (a change the view could not tell as a range).
    virtual void setText(const QString& text) = 0;
    // One edit of the view: `range` of the text becomes `replacement`.
    virtual void editText(Markdown::Range range, const QString& replacement) = 0;
    // From now on the editor's document holds the text unit for unit and tells every change of it
    // as editText (already made there): the model may read the text there and keep no copy. None:
    // the document is going or reloads; a model that read it keeps a copy of its own again.
    virtual void readTextFrom(const DraftTextReader* document) { (void)document; }
    virtual const Images& images() const = 0;
    virtual void setImages(const Images& images) = 0;
    virtual Markdown::Range selection() const = 0;
    virtual void setSelection(Markdown::Range range) = 0;

protected:
    DraftEditorPort() = default;
    DraftEditorPort(const DraftEditorPort&) = default;
    DraftEditorPort& operator=(const DraftEditorPort&) = default;
};

// The editor's inputs, given again on every update.
struct DraftEditor {
    static constexpr qsizetype limit = 100'000;

    // The editor model; it outlives the coordinator.
    DraftEditorPort* port = nullptr;
    QUuid draftID;
    bool markdown = true;
    std::vector<Markdown::Range> marked;
    std::vector<DraftIssueMark> issues;
    DraftEditorController* controller = nullptr;
    // The drafts' images (display, new images, upload state); none: images stay placeholders.
    DraftImagesModel* images = nullptr;
    // Where a linked image's result goes once its editor has gone (the saved draft).
    DraftTextView::LinkedImageAway onLinkedImageAway = {};
};

class DraftEditorCoordinator final : public QObject {
    Q_OBJECT
public:
    explicit DraftEditorCoordinator(const DraftEditor& editor, QObject* parent = nullptr);
    ~DraftEditorCoordinator() override;

    // Makes the text view (owned by `parent`), loads it and only then starts following it.
    DraftTextView* makeView(const DraftEditor& editor, QWidget* parent = nullptr);
    void update(const DraftEditor& editor);

    // The length limit for a change the text view asks about (see the class comment).
    bool shouldChange(Markdown::Range range, const QString& replacement);
    // Return, Tab and Shift-Tab in Markdown drafts.
    bool doCommand(DraftTextView::TextCommand command);

    bool isSyncing() const { return m_isSyncing; }
    // The system beep; tests replace it.
    std::function<void()> beep;

Q_SIGNALS:
    // A change cut to fit the limit.
    void cutAtLimit();
    // A key refused at the limit, after the beep (which a desktop often leaves silent).
    void refusedAtLimit();
    // What a paste left out, as one message (DraftArrival::imagesLeftOut).
    void imagesLeftOut(const QString& message);

private:
    void setImages(const DraftEditor& editor, DraftTextView* view);
    void load(const DraftEditor& editor);
    void textDidChange();
    void selectionDidChange();
    void applyHighlights(const DraftEditor& editor);
    // The model reads the text out of the view from now on; then no longer (it takes a copy).
    void lend();
    void takeBack();

    DraftEditorPort* m_port = nullptr;
    bool m_markdown = false;
    bool m_isSyncing = false;
    // While the view's change is written back: what the model says meanwhile is that change.
    bool m_writingBack = false;
    QPointer<DraftEditorController> m_controller;
    QPointer<DraftImagesModel> m_images;
    QPointer<DraftTextView> m_view;
    // The images and the text's revision as the view last wrote them back.
    std::vector<std::optional<DraftImage>> m_writtenImages;
    quint64 m_writtenRevision = 0;
};
