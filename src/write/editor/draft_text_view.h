#pragma once
// The text view of the draft editor. Its document holds the draft's source character for
// character (Markdown or plain text, every image one U+FFFC with an image object format). Syntax
// marks stay in the text: the highlighter gives them the mark property and a look (hidden, an
// em-wide box, a bullet, a figure-wide blank), the view draws boxes, quote bars and the check's
// underlines, keeps the caret out of hidden marks, keeps typing out of hidden line prefixes and
// every image on a line of its own, and deletes a hidden mark as a whole.
//
// Every change goes one way (changeText): the host is asked first (shouldChange, the length
// limit), then the document changes in one undo step, and textChanged tells the host.

#include "drafts/markdown.h"
#include "model/draft_image.h"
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

class DraftTextView : public QTextEdit {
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
    QString text() const;
    // The same, read out of the document even when the view follows a source.
    QString documentText() const;
    qsizetype length() const { return textLength(); }

    // The host's own string of the text (the editor model's), which the view then follows instead
    // of keeping a copy: the caller makes sure it holds the document's text unit for unit, and
    // applies every change the view tells (takeChanges) before the next one. Nothing: the view
    // keeps its own copy. A load (setText) ends the following.
    void setSource(const QString* source);
    bool followsSource() const { return m_source != nullptr; }
    // Whether the view holds this very text, as the last load took it.
    bool isLoadedFrom(const QString& text) const
    {
        return !m_source && m_textValid && (m_text.isSharedWith(text) || m_text == text);
    }
    struct Edit {
        Markdown::Range range;
        QString replacement;
    };
    // The changes since the last call for the source, in order; the whole text instead when one
    // could not be told as a range.
    struct Changes {
        std::vector<Edit> edits;
        std::optional<QString> whole;
    };
    Changes takeChanges();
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
    qsizetype textLength() const;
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
    // The followed source and the changes it has not taken yet (see followTextChange).
    const QString* m_source = nullptr;
    std::vector<Edit> m_edits;
    bool m_editsValid = true;
    // The source text, kept in step with the document when no source is followed.
    mutable QString m_text;
    mutable bool m_textValid = false;
    mutable qsizetype m_imageCount = 0;  // of the text
};
