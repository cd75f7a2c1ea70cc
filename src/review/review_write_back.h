#pragma once
// How one review puts a fix in place: into the element at the selection through the
// accessibility writer, or, for text read by copying, onto the clipboard: the whole text as fixed
// so far, or for a selection of mixed content the fix alone, with a note of where to paste it.
// Every observed field emits `changed()` when its value changes. Main thread only.

#include "capture/write_result.h"
#include "common/field_change.h"
#include "model/suggestion.h"
#include "platform/accessibility.h"
#include "review/review_view_texts.h"

#include <QObject>

#include <functional>
#include <optional>

class Pasteboard;

// The popup's views read it as the review's `writeBack`.
class ReviewWriteBack : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString copiedNoteText READ copiedNoteText NOTIFY changed)
public:
    // Writes one fix into the element at the selection (the accessibility writer); runs to
    // completion on the main thread.
    using WriteFix = std::function<WriteResult(const Suggestion& fix, const AXElement& element,
                                               const std::optional<SuggestionRange>& selection)>;

    ReviewWriteBack(WriteFix writeFix, Pasteboard* pasteboard, AXElement element, QObject* parent = nullptr);
    ~ReviewWriteBack() override;

    // The fix written at the selection, or copied while the text was read by copying; `mixed`
    // copies the fix alone.
    WriteResult write(const Suggestion& fix, const std::optional<SuggestionRange>& selection, bool mixed);
    WriteResult copyFixedText(const Suggestion& suggestion, bool mixed);
    // Puts the text as it now stands back on the clipboard, when it was read by copying.
    void copyAgain();
    // What a row whose fix could not be put in place shows: a refused write (by `appName`), or a
    // failed copy.
    ReviewCardProblem writeProblem(const std::optional<QString>& appName) const;

    const AXElement& element() const { return m_element; }
    // The text read by copying, with the fixes copied so far; none when fixes are written.
    const std::optional<QString>& clipboardText() const { return m_clipboardText; }
    void setClipboardText(const std::optional<QString>& text)
    {
        if (assignChanged(m_clipboardText, text))
            Q_EMIT changed();
    }
    const std::optional<QString>& copiedNote() const { return m_copiedNote; }
    QString copiedNoteText() const { return m_copiedNote.value_or(QString()); }
    void setCopiedNote(const std::optional<QString>& note)
    {
        if (assignChanged(m_copiedNote, note))
            Q_EMIT changed();
    }

Q_SIGNALS:
    void changed();

private:
    WriteFix m_writeFix;
    Pasteboard* m_pasteboard = nullptr;
    const AXElement m_element;
    std::optional<QString> m_clipboardText;
    std::optional<QString> m_copiedNote;
};
