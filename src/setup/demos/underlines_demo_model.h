#pragma once
// The Auto-check demo: a mail with one misspelt word underlined. A click on the word opens the
// inline issues card with its fix (a fresh issue each time); Accept puts the correction in and
// completes the demo, Skip and close only close the card. The issue is a fixed sample: nothing is
// checked. Main thread only.

#include "inline/inline_issue.h"
#include "setup/demos/setup_demo_state.h"

#include <optional>

class UnderlinesDemoModel : public SetupDemoState {
    Q_OBJECT
    Q_PROPERTY(bool fixed READ fixed NOTIFY changed)
    Q_PROPERTY(bool cardOpen READ cardOpen NOTIFY changed)
    Q_PROPERTY(QString issueID READ issueID NOTIFY changed)
    Q_PROPERTY(QString before READ before CONSTANT)
    Q_PROPERTY(QString word READ word CONSTANT)
    Q_PROPERTY(QString correction READ correction CONSTANT)
    Q_PROPERTY(QString after READ after CONSTANT)
    Q_PROPERTY(QString categoryName READ categoryName CONSTANT)
public:
    explicit UnderlinesDemoModel(QObject* parent = nullptr) : SetupDemoState(parent) {}

    static QString before();
    static QString word();
    static QString correction();
    static QString after();
    // The sample issue under the word, with the given identifier.
    static InlineIssue sampleIssue(const QUuid& id);

    bool fixed() const { return m_fixed; }
    bool cardOpen() const { return m_card.has_value(); }
    // The issue the open card shows.
    const std::optional<InlineIssue>& card() const { return m_card; }
    QString issueID() const { return m_card ? m_card->id.toString(QUuid::WithoutBraces) : QString(); }
    QString categoryName() const;

    // A click on the underlined word: a new card replaces any open one.
    Q_INVOKABLE void openCard();
    // The card's Accept: the word is corrected and the demo done.
    Q_INVOKABLE void accept();
    // The card's Skip and close.
    Q_INVOKABLE void closeCard();
    // The card's read-aloud: the sentence as the fix makes it.
    Q_INVOKABLE void readFixAloud() const;

Q_SIGNALS:
    void changed();

private:
    bool m_fixed = false;
    std::optional<InlineIssue> m_card;
};
