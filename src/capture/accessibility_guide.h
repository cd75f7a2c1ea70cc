#pragma once
// The small floating card that walks the user through turning accessibility on, shown by the
// Setup window's Accessibility and Help pages. On Linux there is no per-app switch and no settings
// window to follow: "access" is the desktop's accessibility switch, the card asks the desktop to
// turn it on for the user (where the desktop lets a program do so) or shows the desktop's own way,
// and it sits beside the Setup window. A step machine, ticking 30 times a second while the card is
// up, reads the trust model, moves on from "opening", offers help after 30 s of waiting, and closes
// itself 1.2 s after the grant or as soon as Setup stops waiting. Main thread only.

#include "capture/accessibility_onboarding.h"

#include <QObject>
#include <QRectF>
#include <QSizeF>
#include <QStringList>
#include <QTimer>

#include <memory>
#include <optional>
#include <utility>
#include <vector>

class AccessibilityGuideHost;
class Clock;
class QQmlEngine;

// The floating panel that hosts the card.
class GuidePanel {
public:
    virtual ~GuidePanel() = default;
    virtual bool isVisible() const = 0;
    // The card's size at the guide's width, as its content asks.
    virtual QSizeF fittingSize() const = 0;
    virtual QRectF frame() const = 0;
    virtual void setFrame(const QRectF& frame) = 0;
    // Fades the panel in over 0.15 s without a rise.
    virtual void fadeIn() = 0;
    // Fades the panel out over 0.1 s and orders it out, unless it is shown again meanwhile.
    virtual void fadeOutSoftly() = 0;
    // Fades the panel out over 0.1 s and closes it for good.
    virtual void dismiss() = 0;
};

class AccessibilityGuide final : public QObject {
    Q_OBJECT
    // What the card shows of the current step.
    Q_PROPERTY(QString stepName READ stepName NOTIFY stepChanged)
    Q_PROPERTY(QString title READ title NOTIFY stepChanged)
    Q_PROPERTY(QString mood READ mood NOTIFY stepChanged)
    Q_PROPERTY(bool showsArrow READ showsArrow NOTIFY stepChanged)
    Q_PROPERTY(QStringList lines READ lines NOTIFY stepChanged)
    Q_PROPERTY(QString command READ command NOTIFY stepChanged)
    Q_PROPERTY(QStringList buttons READ buttons NOTIFY stepChanged)
    Q_PROPERTY(qreal width READ width NOTIFY widthChanged)
public:
    enum class Step { opening, turnOn, notListed, alreadyOn, granted };
    Q_ENUM(Step)

    // The card's buttons and what they do.
    enum class Action { turnOnForUser, notListed, alreadyOn, back };
    struct Content {
        QString title;  // none for "opening", which shows its one line beside a spinner
        QString mood;  // the mascot's: "look", "think" or "happy"
        bool arrow = false;  // the bobbing arrow beside the title
        QStringList lines;  // body lines; inline Markdown
        QString command;  // a line to type in a terminal, shown apart
        std::vector<std::pair<QString, Action>> buttons;
    };
    static Content content(Step step);

    // The working state of one run of the guide; all zero at its start.
    struct Flow {
        Step step = Step::opening;
        double waited = 0;  // seconds in a waiting step
        double elapsed = 0;  // seconds since the step last changed
        int misses = 0;
        bool offeredAlreadyOn = false;
        friend bool operator==(const Flow&, const Flow&) = default;
    };

    // `cardWidth` is the card's width in points.
    AccessibilityGuide(Clock& clock, AccessibilityGuideHost& host, qreal cardWidth = 300, QObject* parent = nullptr);
    ~AccessibilityGuide() override;

    // Starts or restarts the guide unless access is on or the settings could not be opened.
    void show(AccessibilityOnboardingViewModel& access);
    // Ends the guide at once.
    Q_INVOKABLE void close();
    // The card's step buttons.
    void choose(Step step);
    // The card's "Turn On for Me": asks the desktop to turn its accessibility switch on.
    void turnOnForUser();
    // The card's button at `index` of `buttons`.
    Q_INVOKABLE void press(int index);

    Step step() const { return m_step; }
    QString stepName() const;
    QString title() const { return content(m_step).title; }
    QString mood() const { return content(m_step).mood; }
    bool showsArrow() const { return content(m_step).arrow; }
    QStringList lines() const { return content(m_step).lines; }
    QString command() const { return content(m_step).command; }
    QStringList buttons() const;
    qreal width() const { return m_width; }
    const Flow& flow() const { return m_flow; }
    bool isRunning() const { return m_ticker.isActive(); }
    bool isHiding() const { return m_isHiding; }
    GuidePanel* panel() const { return m_panel.get(); }
    AccessibilityOnboardingViewModel* access() const { return m_access; }

    // One step of the tracking loop (the loop calls it every 1/30 s).
    void tick();

    // The live panel: the card (AccessibilityGuideCard) in a frameless floating window; with a
    // status row model, the permission's status row under the card (AccessibilityGuideAlone).
    static std::unique_ptr<GuidePanel> quickPanel(QQmlEngine& engine, AccessibilityGuide& guide, QObject* statusRow = nullptr);

    static constexpr double arrivalDelay = 0.3;  // seconds before the "opening" card shows
    static constexpr double leastShowing = 0.5;  // seconds the "opening" card stays at least
    static constexpr double offerAfter = 30;  // seconds of waiting before "Already on?" is offered
    static constexpr double grantedShowing = 1.2;

Q_SIGNALS:
    void stepChanged();
    void widthChanged();

private:
    void publish();
    void place();
    void hideSoftly();

    Clock& m_clock;
    AccessibilityGuideHost& m_host;
    qreal m_cardWidth;
    Step m_step = Step::opening;
    Flow m_flow;
    qreal m_width;
    AccessibilityOnboardingViewModel* m_access = nullptr;
    std::unique_ptr<GuidePanel> m_panel;
    bool m_hasLayer = false;
    QTimer m_ticker;
    double m_lastTick = 0;
    bool m_isHiding = false;
};
