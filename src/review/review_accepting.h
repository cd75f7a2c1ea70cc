#pragma once
// The accept steps of one review: a row's fix written back (or copied where the text was read by
// copying), a row skipped, every fix accepted at once with its timed undo, and what accepting
// leaves: the selection as the accepted fixes changed it and the edits that move fixes arriving
// later. It changes the review's rows, its write-back and its kept answers; every change of its
// own emits `changed()`. Main thread only.

#include "capture/write_result.h"
#include "common/field_change.h"
#include "model/suggestion.h"
#include "review/accept_all_undo.h"
#include "review/accepted_fix_edit.h"

#include <QObject>
#include <QString>

#include <optional>
#include <vector>

class Announcer;
class Clock;
class ProfileAnswers;
class ReviewRows;
class ReviewStream;
class ReviewWriteBack;

// The popup's views read it as the review's `accepting`.
class ReviewAccepting : public QObject {
    Q_OBJECT
    Q_PROPERTY(int acceptedAllCount READ acceptedAllCount NOTIFY changed)
public:
    using AcceptedAll = AcceptAllUndo::AcceptedAll;

    // The parts of the review the steps work on; they outlive this object.
    struct Parts {
        ReviewRows& rows;
        ReviewWriteBack& writeBack;
        ProfileAnswers& answers;
        const ReviewStream& stream;
        Announcer* announcer = nullptr;
        Clock* clock = nullptr;  // the undo window
    };
    // What the review tells of the text at the time of a step.
    struct Context {
        bool mixed = false;           // the selection holds tables, images, code or lists
        bool wholeSelection = false;  // each row is a proposal for the whole selection
        std::optional<QString> appName;  // the other app, for the text of a refused write
    };

    ReviewAccepting(Parts parts, std::optional<SuggestionRange> selectedTextRange, QObject* parent = nullptr);
    ~ReviewAccepting() override;

    // The review keeps it current as its check begins and as it learns the other app's name.
    void setContext(const Context& context) { m_context = context; }

    // The user's steps, as the popup's cards and footer call them.
    Q_INVOKABLE void accept(int index);
    Q_INVOKABLE void skip(int index);
    Q_INVOKABLE void acceptAll();
    Q_INVOKABLE void undoAcceptAll();
    // A new check begins: the edits of the last one no longer move arriving fixes.
    void startCheck() { assign(m_acceptedEdits, {}); }

    const std::optional<SuggestionRange>& selectedTextRange() const { return m_selectedTextRange; }
    // Where the selection began when the review was made; none when it was not known.
    const std::optional<qint64>& selectionStart() const { return m_selectionStart; }
    const std::vector<AcceptedFixEdit>& acceptedEdits() const { return m_acceptedEdits; }
    bool hasAccepted() const { return m_hasAccepted; }
    const std::optional<AcceptedAll>& acceptedAll() const { return m_undo.acceptedAll(); }
    // The fixes the last Accept all wrote while its undo is offered; 0 without one.
    int acceptedAllCount() const { return acceptedAll() ? int(acceptedAll()->fixes.size()) : 0; }
    bool isAcceptingAll() const { return m_isAcceptingAll; }

Q_SIGNALS:
    void changed();
    // A proposal was accepted while others still arrive: the rest are not wanted.
    void proposalAccepted();
    // No row is left and none is arriving, after a step or when the undo window ended.
    void emptied();
    // An undo of Accept all stopped: the text changed since.
    void undoStopped();

private:
    template <typename T> void assign(T& field, const T& value)
    {
        if (assignChanged(field, value))
            Q_EMIT changed();
    }
    WriteResult write(const Suggestion& fix);
    void emptiedWhenDone();

    ReviewRows& m_rows;
    ReviewWriteBack& m_writeBack;
    ProfileAnswers& m_answers;
    const ReviewStream& m_stream;
    Announcer* m_announcer = nullptr;
    Context m_context;
    std::optional<SuggestionRange> m_selectedTextRange;
    const std::optional<qint64> m_selectionStart;
    std::vector<AcceptedFixEdit> m_acceptedEdits;
    bool m_hasAccepted = false;
    bool m_isAcceptingAll = false;
    // Last: it ends first, so no undo expiry reaches steps being destroyed.
    AcceptAllUndo m_undo;
};
