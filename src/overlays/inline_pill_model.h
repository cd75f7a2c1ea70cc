#pragma once
// What the rewrite pill beside a selection shows and does: its four actions (Ask, Rewrite,
// Translate, Read aloud), whether the shared speaker is reading anything (the pill then offers
// Stop and dims the rest), and whether it is busy (nothing reacts). The overlay controller sets
// the actions and follows the speaker. Main thread only.

#include <QObject>

#include <functional>

class InlinePillModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canAsk READ canAsk CONSTANT)
    Q_PROPERTY(bool canRewrite READ canRewrite CONSTANT)
    Q_PROPERTY(bool speaking READ speaking NOTIFY speakingChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // Absent actions (none) leave their segments out.
    struct Actions {
        std::function<void()> ask;
        std::function<void()> rewrite;
        std::function<void()> translate = [] {};
        std::function<void()> speak = [] {};
    };

    explicit InlinePillModel(Actions actions, QObject* parent = nullptr) : QObject(parent), m_actions(std::move(actions)) {}

    bool canAsk() const { return bool(m_actions.ask); }
    bool canRewrite() const { return bool(m_actions.rewrite); }
    bool speaking() const { return m_speaking; }
    bool busy() const { return m_busy; }
    void setSpeaking(bool speaking);
    void setBusy(bool busy);

    Q_INVOKABLE void ask() { run(m_actions.ask); }
    Q_INVOKABLE void rewrite() { run(m_actions.rewrite); }
    Q_INVOKABLE void translate() { run(m_actions.translate); }
    Q_INVOKABLE void speak() { run(m_actions.speak); }

Q_SIGNALS:
    void speakingChanged();
    void busyChanged();

private:
    void run(const std::function<void()>& action) const
    {
        if (action && !m_busy)
            action();
    }

    Actions m_actions;
    bool m_speaking = false;
    bool m_busy = false;
};
