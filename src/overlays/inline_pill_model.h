#pragma once
// What the rewrite pill beside a selection shows and does: its four actions (Ask, Rewrite,
// Translate, Read aloud), whether the shared speaker is reading anything (the pill then offers
// Stop and dims the rest), and whether it is busy (nothing reacts). The overlay controller says
// which segments show, hears their presses and follows the speaker. Main thread only.

#include <QObject>

class InlinePillModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool canAsk READ canAsk CONSTANT)
    Q_PROPERTY(bool canRewrite READ canRewrite CONSTANT)
    Q_PROPERTY(bool speaking READ speaking NOTIFY speakingChanged)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
public:
    // Translate and Read aloud always show; Ask and Rewrite where offered.
    struct Segments {
        bool ask = true;
        bool rewrite = true;
    };

    explicit InlinePillModel(Segments segments, QObject* parent = nullptr) : QObject(parent), m_segments(segments) {}

    bool canAsk() const { return m_segments.ask; }
    bool canRewrite() const { return m_segments.rewrite; }
    bool speaking() const { return m_speaking; }
    bool busy() const { return m_busy; }
    void setSpeaking(bool speaking);
    void setBusy(bool busy);

    // A press of a segment that shows, while the pill is not busy, asks for its action.
    Q_INVOKABLE void ask()
    {
        if (m_segments.ask && !m_busy)
            Q_EMIT askRequested();
    }
    Q_INVOKABLE void rewrite()
    {
        if (m_segments.rewrite && !m_busy)
            Q_EMIT rewriteRequested();
    }
    Q_INVOKABLE void translate()
    {
        if (!m_busy)
            Q_EMIT translateRequested();
    }
    Q_INVOKABLE void speak()
    {
        if (!m_busy)
            Q_EMIT speakRequested();
    }

Q_SIGNALS:
    void speakingChanged();
    void busyChanged();
    void askRequested();
    void rewriteRequested();
    void translateRequested();
    void speakRequested();

private:
    Segments m_segments;
    bool m_speaking = false;
    bool m_busy = false;
};
