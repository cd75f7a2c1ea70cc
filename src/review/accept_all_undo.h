#pragma once
// The last Accept all of a review while it can be undone: the fixes it wrote, each as it stood just
// before its write, and the review as it was before them. The window closes when `undoTime` has
// passed (`expired()`), or when the review closes it. Every change emits `changed()`. Main thread
// only.

#include "common/task_scope.h"
#include "model/suggestion.h"
#include "review/accepted_fix_edit.h"
#include "review/profile_answers.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <chrono>
#include <optional>
#include <vector>

class Clock;

class AcceptAllUndo : public QObject {
    Q_OBJECT
public:
    // The last accept all, while it can be undone.
    struct AcceptedAll {
        struct Before {
            std::vector<Suggestion> suggestions;
            std::vector<QUuid> rowIDs;
            std::optional<SuggestionRange> selectedTextRange;
            std::optional<QString> clipboardText;
            std::vector<AcceptedFixEdit> acceptedEdits;
            bool hasAccepted = false;
            QSet<QUuid> staleRowIDs;
            QSet<QUuid> writeErrorRowIDs;
            QHash<QUuid, ProfileAnswers::Answer> answers;
            std::optional<std::vector<Suggestion>> comparisonBase;
            friend bool operator==(const Before&, const Before&) = default;
        };
        std::vector<Suggestion> fixes;  // as each stood just before its write
        Before before;
        friend bool operator==(const AcceptedAll&, const AcceptedAll&) = default;
    };

    static constexpr std::chrono::milliseconds undoTime{5000};

    explicit AcceptAllUndo(Clock* clock, QObject* parent = nullptr);
    ~AcceptAllUndo() override;

    // The Accept all that can be undone; none once the window closed.
    const std::optional<AcceptedAll>& acceptedAll() const { return m_acceptedAll; }
    // Opens the window on `record`, for `undoTime`.
    void open(AcceptedAll record);
    // Closes the window early; nothing is left to undo.
    void close();

Q_SIGNALS:
    void changed();
    // The window closed because its time ran out.
    void expired();

private:
    Clock* m_clock = nullptr;
    std::optional<AcceptedAll> m_acceptedAll;
    // Last: it ends first, so no expiry reaches a record being destroyed.
    TaskScope m_undoExpiry;
};
