/*
 * Drives the guide card with a step machine on a repeating timer. show() resets m_flow and starts
 * the timer; each tick() reads the trust model and the host, advances m_flow, then places, hides
 * or closes the panel. m_flow holds the working state and m_step the step the card's properties
 * read; publish() copies the first to the second and signals. Button presses change the same
 * m_flow, so the ticks carry on from the user's choice.
 */
#include "capture/accessibility_guide.h"

#include "capture/accessibility_guide_host.h"
#include "common/clock.h"

#include <QPointer>

#include <chrono>

namespace {

constexpr std::chrono::milliseconds guideTickInterval{33};  // 1/30 s
// Where the card sits: its bottom right corner this far in from the Setup window's right edge
// and up from its bottom.
constexpr qreal guideRightInset = 24;
constexpr qreal guideBottomInset = 56;

}  // namespace

AccessibilityGuide::AccessibilityGuide(Clock& clock, AccessibilityGuideHost& host, qreal cardWidth, QObject* parent)
    : QObject(parent), m_clock(clock), m_host(host), m_cardWidth(cardWidth), m_width(cardWidth)
{
    m_ticker.setTimerType(Qt::PreciseTimer);
    m_ticker.setInterval(guideTickInterval);
    connect(&m_ticker, &QTimer::timeout, this, &AccessibilityGuide::tick);
}

AccessibilityGuide::~AccessibilityGuide() = default;

AccessibilityGuide::Content AccessibilityGuide::content(Step step)
{
    switch (step) {
    case Step::opening: return {{}, {}, false, {tr("Opening Settings…")}, {}, {}};
    case Step::turnOn:
        return {tr("Turn on accessibility"),
                QStringLiteral("look"),
                true,
                {tr("Parlavent reads your text through the desktop’s accessibility support. It can turn it on for you.")},
                {},
                {{tr("Turn On for Me"), Action::turnOnForUser},
                 {tr("Not in Settings?"), Action::notListed},
                 {tr("Already on?"), Action::alreadyOn}}};
    case Step::notListed:
        return {tr("Turn it on yourself"),
                QStringLiteral("look"),
                true,
                {tr("Some desktops keep this switch out of Settings. Run this in a terminal:")},
                QStringLiteral("gsettings set org.gnome.desktop.interface toolkit-accessibility true"),
                {{tr("‹ Back"), Action::back}, {tr("Already on?"), Action::alreadyOn}}};
    case Step::alreadyOn:
        return {tr("Switch on, still waiting?"),
                QStringLiteral("think"),
                false,
                {tr("The desktop starts its accessibility support when you sign in."),
                 tr("1. Save your work, then sign out and back in."),
                 tr("2. Open **Parlavent** again.")},
                {},
                {{tr("‹ Back"), Action::back}}};
    case Step::granted:
        return {tr("Access is on"),
                QStringLiteral("happy"),
                false,
                {tr("Taking you back to Parlavent."), tr("Apps you opened before now may need a restart.")},
                {},
                {}};
    }
    return {};
}

QString AccessibilityGuide::stepName() const
{
    switch (m_step) {
    case Step::opening: return QStringLiteral("opening");
    case Step::turnOn: return QStringLiteral("turnOn");
    case Step::notListed: return QStringLiteral("notListed");
    case Step::alreadyOn: return QStringLiteral("alreadyOn");
    case Step::granted: return QStringLiteral("granted");
    }
    return {};
}

QStringList AccessibilityGuide::buttons() const
{
    QStringList titles;
    for (const auto& [title, action] : content(m_step).buttons)
        titles.append(title);
    return titles;
}

// The index counts in the list buttons() is built from, for the published step: on the turnOn card
// 0 asks the desktop and 1 goes to notListed. An index outside the list is ignored, so a press on
// the granted card, which has no buttons, does nothing.
void AccessibilityGuide::press(int index)
{
    const auto buttons = content(m_step).buttons;
    if (index < 0 || std::size_t(index) >= buttons.size())
        return;
    switch (buttons[std::size_t(index)].second) {
    case Action::turnOnForUser: turnOnForUser(); break;
    case Action::notListed: choose(Step::notListed); break;
    case Action::alreadyOn: choose(Step::alreadyOn); break;
    case Action::back: choose(Step::turnOn); break;
    }
}

void AccessibilityGuide::show(AccessibilityOnboardingViewModel& access)
{
    if (access.deepLinkFailed() || access.isGranted())
        return;
    m_access = &access;
    m_flow = Flow{};
    publish();
    // A restart while the guide is up keeps its layer and panel and just begins the flow again.
    // The callback holds a QPointer because the host may keep it longer than the guide lives.
    if (!m_hasLayer) {
        m_hasLayer = true;
        QPointer<AccessibilityGuide> guide(this);
        m_host.pushLayer([guide] {
            if (guide)
                guide->close();
        });
    }
    if (!m_panel)
        m_panel = m_host.makePanel(*this);
    // Zero marks that no tick has run, so the first one counts 0 s instead of the whole uptime.
    m_lastTick = 0;
    m_ticker.start();
}

void AccessibilityGuide::close()
{
    if (m_hasLayer) {
        // Cleared before the host is called, so a close() that comes back out of popLayer() does
        // not pop twice. The panel is moved out before dismiss() to the same end.
        m_hasLayer = false;
        m_host.popLayer();
    }
    m_ticker.stop();
    m_isHiding = false;
    if (m_panel) {
        std::unique_ptr<GuidePanel> panel = std::move(m_panel);
        panel->dismiss();
    }
}

void AccessibilityGuide::choose(Step step)
{
    m_flow.step = step;
    // waited is left alone: going back and forth between the cards does not restart the 30 s
    // count.
    m_flow.elapsed = 0;
    if (step == Step::alreadyOn)
        m_flow.offeredAlreadyOn = true;
    publish();
}

void AccessibilityGuide::turnOnForUser()
{
    if (m_access)
        m_access->requestAccess();
}

void AccessibilityGuide::publish()
{
    if (m_step == m_flow.step)
        return;
    m_step = m_flow.step;
    Q_EMIT stepChanged();
}

void AccessibilityGuide::tick()
{
    const double now = std::chrono::duration<double>(m_clock.uptime()).count();
    const double dt = m_lastTick == 0 ? 0 : now - m_lastTick;
    m_lastTick = now;

    const bool granted = m_access && m_access->isGranted();
    // Setup may stop waiting because access came on, so a grant is looked at first; otherwise the
    // guide could close before the granted card had its 1.2 s.
    if (!granted && !m_host.setupWaits()) {
        close();
        return;
    }
    const Step old = m_flow.step;
    if (granted && old != Step::granted) {
        m_flow.step = Step::granted;
        m_flow.elapsed = dt;
    } else {
        m_flow.elapsed += dt;
    }

    switch (m_flow.step) {
    case Step::turnOn:
    case Step::notListed:
    case Step::alreadyOn:
        // Nothing to follow on this desktop: the waiting card stays up beside Setup.
        m_flow.waited += dt;
        // waited adds up over all three waiting steps. The flag makes this a single offer per run:
        // a user who then goes back is not moved here again.
        if (m_flow.waited >= offerAfter && !m_flow.offeredAlreadyOn) {
            m_flow.step = Step::alreadyOn;
            m_flow.elapsed = 0;
            m_flow.offeredAlreadyOn = true;
        }
        publish();
        place();
        return;
    // The card is hidden up to 0.3 s, shown from 0.3 s to 0.8 s, and then gives way to turnOn.
    case Step::opening: {
        // The desktop had its moment to turn the switch on by itself; then the card shows the way.
        if (m_flow.elapsed >= arrivalDelay + leastShowing) {
            m_flow.step = Step::turnOn;
            m_flow.elapsed = 0;
        }
        const bool hidden = m_flow.step == Step::opening && m_flow.elapsed < arrivalDelay;
        publish();
        if (hidden)
            hideSoftly();
        else
            place();
        return;
    }
    case Step::granted:
        if (m_flow.elapsed >= grantedShowing) {
            publish();
            close();
            m_host.bringSetupForward();
            return;
        }
        publish();
        place();
        return;
    }
}

void AccessibilityGuide::place()
{
    if (!m_panel)
        return;
    const QSizeF fit = m_panel->fittingSize();
    std::optional<QRectF> anchor = m_host.setupFrame();
    if (!anchor)
        anchor = m_host.screenArea();
    const QRectF area = anchor.value_or(QRectF());
    // With Setup at (100, 100), 800 by 600, and a card of 300 by 200, the card's left is 900 - 24
    // - 300 = 576 and its top 700 - 56 - 200 = 444.
    const QRectF target(area.right() - guideRightInset - fit.width(), area.bottom() - guideBottomInset - fit.height(),
                        fit.width(), fit.height());
    if (m_width != m_cardWidth) {
        m_width = m_cardWidth;
        Q_EMIT widthChanged();
    }
    // A panel caught while fading out is faded in again where it stands; it is moved beforehand
    // only when nobody can see the jump.
    if (!m_panel->isVisible() || m_isHiding) {
        if (!m_panel->isVisible())
            m_panel->setFrame(target);
        m_isHiding = false;
        m_panel->fadeIn();
        return;
    }
    if (m_panel->frame() != target)
        m_panel->setFrame(target);
}

void AccessibilityGuide::hideSoftly()
{
    // Ticks call this repeatedly during the hidden part of opening, so m_isHiding lets just the
    // first call start the fade.
    if (!m_panel || !m_panel->isVisible() || m_isHiding)
        return;
    m_isHiding = true;
    m_panel->fadeOutSoftly();
}
