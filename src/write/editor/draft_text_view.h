#pragma once
// The text view of the draft editor. Its document holds the draft's source character for
// character (Markdown or plain text, every image one U+FFFC with an image object format). Syntax
// marks stay in the text: the highlighter gives them the mark property and a look (hidden, an
// em-wide box, a bullet, a figure-wide blank), the view draws boxes, quote bars and the check's
// underlines, keeps the caret out of hidden marks, keeps typing out of hidden line prefixes and
// every image on a line of its own, and deletes a hidden mark as a whole.
//
// Every change goes one way (changeText): the host is asked first (shouldChange, the length
// limit), then the document changes in one undo step, and textChanged tells the host. The host
// may read the text out of the document (the view is a DraftTextReader, see tellEdits) rather
// than keep a copy of its own.

#include "drafts/markdown.h"
#include "model/draft_image.h"
#include "write/draft_text_reader.h"
#include "model/html_paste.h"
#include "platform/appearance.h"

#include <QCoro/QCoroTask>
#include <QPointer>
#include <QTextBlock>
#include <QTextEdit>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class DraftDocumentLayout;
class DraftHighlighter;
class DraftImagesModel;

// One issue of the draft's check, drawn as an underline.
struct DraftIssueMark {
    Markdown::Range range;
    bool isTone = false;
    bool isFocused = false;
    friend bool operator==(const DraftIssueMark&, const DraftIssueMark&) = default;
};

class DraftTextView : public QTextEdit, public DraftTextReader {
    Q_OBJECT
public:
    explicit DraftTextView(QWidget* parent = nullptr);
    ~DraftTextView() override;

    bool isMarkdown() const { return m_isMarkdown; }
    // Restyles the whole text when the flag changes.
    void setMarkdown(bool markdown);
    std::optional<QUuid> draftID;
    // The drafts' images: files, markers and display images. Without it images draw as
    // placeholders and a paste brings no new image.
    DraftImagesModel* images = nullptr;
    // A linked image's result when its view has gone or shows another draft by then: its entry
    // with its size, or none when it failed (its placeholder line should go).
    using LinkedImageAway =
        std::function<void(const QUuid& draft, const QString& imageID, const std::optional<DraftImage>& entry)>;
    LinkedImageAway onLinkedImageAway;

    // ---- Copy and paste ----
    // The clipboard type of a copied selection with images: its source text and image entries.
    static inline const QString fragmentType = QStringLiteral("application/x-com.tessivan.parlavent.draft-fragment");
    struct Fragment {
        QUuid draft;
        QString text;  // U+FFFC included
        std::vector<std::optional<DraftImage>> images;  // one per U+FFFC of `text`
        friend bool operator==(const Fragment&, const Fragment&) = default;
    };
    static QByteArray encodeFragment(const Fragment& fragment);
    static std::optional<Fragment> decodeFragment(const QByteArray& data);
    static constexpr qsizetype maxImages = 50;
    static constexpr qsizetype maxImageBytes = 10'485'760;
    // The clipboard content of a copy, a cut or a drag of the selection.
    std::unique_ptr<QMimeData> selectionContent() const;
    // The paste order: a fragment of a draft, image files or data, rich text or HTML as
    // Markdown, then plain text.
    void pasteContent(const QMimeData& content);
    // A fragment that still matches the content's plain text; its images' files are copied
    // when it comes from another draft.
    std::optional<Fragment> pasteFragment(const QMimeData& content);
    // Inserts text with image entries at the selection, each image on a line of its own.
    void insertWithImages(QString text, const std::vector<std::optional<DraftImage>>& entries);
    // Inserts text whose image lines take the given new images in order: prepared, stored and
    // counted against the limits; linked ones fetched afterwards.
    void insertImages(const QString& text, const QList<DraftPaste::Image>& pasted, int left);
    // Fetches a linked image and puts it in its placeholder (or removes the placeholder).
    static QCoro::Task<> fetchLinkedImage(QPointer<DraftTextView> view, QString imageID, QString link, QUuid draft);

    const std::vector<DraftIssueMark>& issueMarks() const { return m_issueMarks; }
    void setIssueMarks(std::vector<DraftIssueMark> marks);

    // The host's gate; see the class comment. The host hears of changes through textChanged.
    std::function<bool(Markdown::Range, const QString&)> shouldChange;
    // Return, Tab and Shift-Tab, offered to the host first; true when it handled the key.
    enum class TextCommand { insertNewline, insertTab, insertBacktab };
    std::function<bool(TextCommand)> doCommand;

    // The draft's source: the document's text with "\n" between paragraphs.
    QString text() const override;
    // The same, always read out of the document (never a copy kept earlier).
    QString documentText() const;
    qsizetype length() const { return textLength(); }
    qsizetype textLength() const override;
    QString textIn(Markdown::Range range) const override;
    qsizetype lineStartAt(qsizetype position) const override;

    // Whether the host reads the text out of the document itself (as a DraftTextReader): the view
    // then keeps no copy of it and tells each change as a range and its replacement (takeChanges),
    // which the host applies before the next one. Off: the view keeps its own copy in step. A load
    // (setText) turns it off.
    void tellEdits(bool on);
    bool tellsEdits() const { return m_tellsEdits; }
    // Whether the view holds this very text, unit for unit, as the last load took it.
    bool isLoadedFrom(const QString& text) const
    {
        return !m_tellsEdits && m_textValid && (m_text.isSharedWith(text) || m_text == text);
    }
    struct Edit {
        Markdown::Range range;
        QString replacement;
    };
    // The changes since the last call: each with only the units that really changed (a change of
    // formats alone is none) where the view knows what it replaced; several, or one it could not
    // place, as one that spans them all.
    std::vector<Edit> takeChanges();
    // Whether the text holds an image character (kept count of, not searched for).
    bool holdsImages() const;
    Markdown::Range selectedRange() const;
    void setSelectedRange(Markdown::Range range);
    // Replaces the whole text and gives every U+FFFC, in order, its image of `images` and the
    // draft's id (no undo step: the history is cleared).
    void setText(const QString& text, const std::vector<std::optional<DraftImage>>& images = {});

    // Changes the text the view's way: asks shouldChange, replaces, tells didChangeText. False
    // when refused or out of range. Every U+FFFC of the replacement gets the next of `entries`
    // (when given) as its image.
    // With `ownStep` the change is one undo step of its own, never merged with the typing
    // around it (the format commands, the check's fixes).
    bool changeText(Markdown::Range range, const QString& replacement,
                    const std::vector<std::optional<DraftImage>>* entries = nullptr, bool ownStep = false);
    // The link command's target placeholder, as it was selected: until the caret leaves it, it
    // takes every typing and paste, shows, and the caret may rest in it, however short it is.
    void holdLinkTarget(Markdown::Range target);
    // Text as the document holds it: every line break ("\r\n", "\r", U+2029 and the frame
    // marks the document breaks at) is one "\n".
    static QString documentForm(QString text);

    // Inserts typed text at the selection (or `replacement`), following the typing rules.
    void insertText(const QString& typed, std::optional<Markdown::Range> replacement = std::nullopt);
    void deleteBackward();
    void deleteForward();
    // Removes an image with its line break; true when it applied (even when refused).
    bool deleteImageLine(qsizetype location, qsizetype length);
    // Puts the image of a typing position on a line of its own; see insertText.
    void keepImageLine(qsizetype location, qsizetype length, const QString& typed);

    // The mark property at a position, from the styling (none when unmarked).
    std::optional<Markdown::Span::Style> markAt(qsizetype position) const;
    // The command of a key equivalent: Ctrl+B, I, K, Ctrl+Shift+X, Ctrl+Shift+7/8/9 and
    // Ctrl+Alt+1/2/3, digits by physical key.
    static std::optional<Markdown::Command> commandForKey(const QKeyEvent& event);

    // Ticks or clears the task box whose "[" is at `position`; false when none is there.
    bool toggleCheckbox(qsizetype position);

    // The room between the view's edges and its text.
    void setTextInsets(int horizontal, int vertical) { setViewportMargins(horizontal, vertical, horizontal, vertical); }

    void setColorScheme(ColorScheme scheme);
    ColorScheme colorScheme() const { return m_scheme; }

Q_SIGNALS:
    // The view is going, its document still whole.
    void goingAway();
    // A formatting key in a Markdown draft.
    void formatRequested(Markdown::Command command);
    // A pasted image was stored: the draft's images changed.
    void imagesChanged();
    // What a paste left out, in one message for the host to show.
    void imagesLeftOut(const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    // The placeholder of an empty draft in the muted colour of the current scheme.
    void followSchemeInPalette();
    // The held link target follows each change inside or before it; one across its edge ends it.
    void followLinkTarget(qsizetype position, qsizetype removed, qsizetype added);
    // The held link target shows its characters while it is typed: a hidden one would leave the
    // user typing blind.
    void showLinkTarget();
    void reportLeftOut(qsizetype leftOut, bool tooLarge, bool full, bool off = false);
    // The character of the first image attachment with this id.
    std::optional<qsizetype> imagePosition(const QString& imageID) const;
    void clickImage(qsizetype position);
    void selectionMoved();
    void followTextChange(qsizetype position, qsizetype removed, qsizetype added);
    void tell(Edit edit);
    // Units from the start that a load styles at once, and of a change the most styled at once;
    // the rest is styled as it shows.
    static constexpr qsizetype styledAhead = 8'000;
    // Every paragraph goes stale; the opening stretch and what shows are styled now.
    void restyleAll();
    void restyleChanged(qsizetype position, qsizetype added);
    void styleInView();
    QRectF visibleArea() const;
    // Sets the paragraphs' line heights and indents where they differ, joined to the last edit.
    void settleParagraphLooks(bool joinPreviousEdit);
    std::optional<Markdown::Range> markRunEndingAt(qsizetype position) const;
    std::optional<Markdown::Range> markRunStartingAt(qsizetype position) const;
    QChar characterAt(qsizetype position) const;

    bool m_isMarkdown = false;
    std::vector<DraftIssueMark> m_issueMarks;
    qsizetype m_lastCaret = 0;
    std::optional<QPalette> m_textSelection;
    ColorScheme m_scheme = ColorScheme::light;
    bool m_adjustingSelection = false;
    // While a change is under way, its intermediate carets move nothing.
    bool m_changing = false;
    std::optional<Markdown::Range> m_linkTarget;
    qsizetype m_dirtyFrom = -1;
    qsizetype m_dirtyTo = -1;
    std::unique_ptr<DraftHighlighter> m_highlighter;
    DraftDocumentLayout* m_layout = nullptr;  // owned by the document
    // While paragraph looks are set: block formats change, no text.
    bool m_settlingLooks = false;
    // While a whole text loads: it is styled once it is in.
    bool m_loading = false;
    // Counts the document's changes, so that a linked image's result can tell whether its paste
    // is still the last undo step (the result's own change does not count).
    quint64 m_editSerial = 0;
    quint64 m_pasteSerial = 0;
    bool m_quietEdit = false;
    // While the host reads the document: the changes it has not taken yet, the length as of the
    // last one told, and the change that changeText is making with the text it replaces (so that
    // only what really changes is told).
    bool m_tellsEdits = false;
    std::vector<Edit> m_edits;  // one at most: a second joins the first
    bool m_editsValid = true;
    qsizetype m_takenLength = 0;
    qsizetype m_toldLength = 0;
    struct Replacing {
        Markdown::Range range;
        QString replaced;
        qsizetype inserted = 0;
    };
    std::optional<Replacing> m_replacing;
    // While an image's format alone changes (its text stays).
    bool m_formatOnly = false;
    // The source text, kept in step with the document while the host does not read it.
    mutable QString m_text;
    mutable bool m_textValid = false;
    mutable bool m_imageCountValid = true;
    mutable qsizetype m_imageCount = 0;  // of the text
};
