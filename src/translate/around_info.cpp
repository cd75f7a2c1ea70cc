/*
 * Runs the hover card from four flags: pointer over the button, pointer over the card, open and
 * pinned. A hover change goes through reconsider, which opens the card at once or starts a delayed
 * close, and closeIfLeft checks the flags again when the delay ends. Closing goes through setOpen,
 * which also drops the pin.
 */
#include "translate/around_info.h"

#include "ui/motion.h"

#include <QCoreApplication>

namespace {

struct AroundInfoTexts {
    Q_DECLARE_TR_FUNCTIONS(AroundInfo)
};

// The explanation without its "**" marks; the bold run's bounds go to `boldFrom` and `boldTo`.
QString unmarkedExplainer(const QString& marked, qsizetype& boldFrom, qsizetype& boldTo)
{
    boldFrom = marked.indexOf(QStringLiteral("**"));
    boldTo = boldFrom < 0 ? -1 : marked.indexOf(QStringLiteral("**"), boldFrom + 2);
    // Without a complete pair of marks the text stays as it is, and −1 tells explainerStyled that
    // there is no bold run.
    if (boldFrom < 0 || boldTo < 0) {
        boldFrom = boldTo = -1;
        return marked;
    }
    QString plain = marked;
    // The later mark goes first so that boldFrom still fits the earlier one. In "**ab** c" the
    // marks are at 0 and 4; the plain "ab c" has its bold run from 0 to 2.
    plain.remove(boldTo, 2);
    plain.remove(boldFrom, 2);
    boldTo -= 2;
    return plain;
}

}  // namespace

AroundInfo::AroundInfo(bool isOn, QObject* parent) : AroundInfo(isOn, motion::uiClock(), parent) {}

AroundInfo::AroundInfo(bool isOn, Clock& clock, QObject* parent)
    : QObject(parent), m_isOn(isOn), m_closing(clock, closeDelay, [this] { closeIfLeft(); })
{
}

QString AroundInfo::explainer(bool isOn)
{
    return isOn ? AroundInfoTexts::tr("**Surrounding context on**: sends the full sentence for better accuracy.")
                : AroundInfoTexts::tr("**Surrounding context off**: only the words you select are sent.");
}

QString AroundInfo::summary()
{
    static const QString text = AroundInfoTexts::tr("Sends the full sentence for better accuracy.");
    return text;
}

void AroundInfo::setOverButton(bool over)
{
    if (over == m_overButton)
        return;
    m_overButton = over;
    Q_EMIT stateChanged();
    reconsider();
}

void AroundInfo::setOverCard(bool over)
{
    if (over == m_overCard)
        return;
    m_overCard = over;
    Q_EMIT stateChanged();
    reconsider();
}

void AroundInfo::setOpen(bool open)
{
    if (open == m_isOpen)
        return;
    m_isOpen = open;
    if (!open)
        m_pinned = false;
    Q_EMIT stateChanged();
}

void AroundInfo::reconsider()
{
    // Dropping the pending close lets the pointer cross from the button to the card within the
    // delay without the card closing.
    m_closing.cancel();
    if (m_overButton || m_overCard) {
        setOpen(true);
        return;
    }
    if (m_pinned)
        return;
    m_closing.trigger();
}

void AroundInfo::closeIfLeft()
{
    // A click pins the card without cancelling a close already under way, so the pin is tested
    // here too.
    if (!m_overButton && !m_overCard && !m_pinned)
        setOpen(false);
}

void AroundInfo::click()
{
    m_pinned = true;
    // Sent here because setOpen stays silent when hovering has already opened the card.
    Q_EMIT stateChanged();
    setOpen(true);
}

void AroundInfo::changeInSettings()
{
    setOpen(false);
    Q_EMIT settingsRequested();
}

QString AroundInfo::accessibleLabel() const
{
    return m_isOn ? AroundInfoTexts::tr("Surrounding context: on") : AroundInfoTexts::tr("Surrounding context: off");
}

QString AroundInfo::explainerText() const
{
    qsizetype from = 0;
    qsizetype to = 0;
    return unmarkedExplainer(explainer(m_isOn), from, to);
}

QString AroundInfo::explainerStyled() const
{
    qsizetype from = 0;
    qsizetype to = 0;
    const QString plain = unmarkedExplainer(explainer(m_isOn), from, to);
    if (from < 0)
        return plain.toHtmlEscaped();
    // The parts are escaped separately, so the bold tags remain markup while characters in the
    // text cannot become any.
    return plain.first(from).toHtmlEscaped() + QStringLiteral("<b>") + plain.sliced(from, to - from).toHtmlEscaped()
        + QStringLiteral("</b>") + plain.sliced(to).toHtmlEscaped();
}
