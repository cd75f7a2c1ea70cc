#pragma once
// The draft pane's bottom bar as its view reads it: the check button (or its look-alike while
// there is nothing to check), the copy button and its "Copied" confirmation, the length hint, and
// the notice that replaces the bar when the text to check is over one check's size. Everything is
// read from the open draft's editor model; the pane keeps only whether "Copied" shows.
// Main thread only.

#include "common/task_scope.h"
#include "write/write_editor_model.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <functional>

class Clock;

class DraftPaneModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool hasText READ hasText NOTIFY changed)
    Q_PROPERTY(bool canCheck READ canCheck NOTIFY changed)
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    Q_PROPERTY(QString checkTitle READ checkTitle NOTIFY changed)
    Q_PROPERTY(QString checkHelp READ checkHelp NOTIFY changed)
    Q_PROPERTY(bool copied READ copied NOTIFY copiedChanged)
    Q_PROPERTY(QString lengthHint READ lengthHint NOTIFY changed)
    Q_PROPERTY(QString lengthHintLabel READ lengthHintLabel NOTIFY changed)
    Q_PROPERTY(bool isOverLimit READ isOverLimit NOTIFY changed)
    Q_PROPERTY(QString overLimitLine READ overLimitLine NOTIFY changed)
    Q_PROPERTY(int checkFirstLength READ checkFirstLength NOTIFY changed)
    Q_PROPERTY(QString checkFirstTitle READ checkFirstTitle NOTIFY changed)
    Q_PROPERTY(QString selectLessText READ selectLessText NOTIFY changed)
public:
    static constexpr std::chrono::seconds copiedTime{2};

    // Puts the whole draft on the clipboard; the default copies the text without its image lines.
    using Copy = std::function<void(const QString& text, const DraftImages& images)>;

    DraftPaneModel(Clock& clock, Copy copy = {}, QObject* parent = nullptr);

    // The open draft's editor model; none while no draft is loaded.
    void setDraft(ManualInputViewModel* draft);
    ManualInputViewModel* draft() const { return m_draft; }

    bool hasText() const;
    // The text to check holds more than white space.
    bool canCheck() const;
    bool busy() const;
    QString checkTitle() const;
    QString checkHelp() const;
    bool copied() const { return m_copied; }
    QString lengthHint() const;
    QString lengthHintLabel() const;
    bool isOverLimit() const;
    QString overLimitLine() const;
    int checkFirstLength() const;
    QString checkFirstTitle() const;
    QString selectLessText() const;

    // The window's check (the button and Ctrl+Return): the text to check, unless there is none, a
    // check runs or it is over the limit.
    Q_INVOKABLE void check();
    // Checks `length` units from the selection's start, or from the start of the draft.
    Q_INVOKABLE void checkFirst(int length);
    // Copies the whole draft, also while a selection is usable; "Copied" shows for two seconds
    // after each copy.
    Q_INVOKABLE void copy();

Q_SIGNALS:
    void changed();
    void copiedChanged();

private:
    ManualInputViewModel::Count count() const;
    void setCopied(bool copied);
    QCoro::Task<> resetCopied(std::stop_token token);

    Clock& m_clock;
    Copy m_copy;
    QPointer<ManualInputViewModel> m_draft;
    QMetaObject::Connection m_draftChanged;
    bool m_copied = false;
    TaskScope m_copies;  // last: its tasks end before the fields they touch
};
