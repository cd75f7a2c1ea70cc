/*
 * Decides when to ask for a continuation of the followed field's line, shows it as ghost text and
 * turns tapped keys into writes. Field changes enter through update, which shrinks or discards
 * what shows, or starts askAfterPause; its reply fills m_shown, is drawn, and then the key tap
 * starts. handleKey writes a part through the environment, and the change the field reports
 * afterwards brings the rest back at the new caret. m_asking numbers the asks so that a stale
 * reply is dropped, and m_writing holds back updates and keys until writeDone.
 */
#include "overlays/prediction_controller.h"

#include "common/clock.h"
#include "common/logging.h"
#include "inline/inline_settings.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLocale>

#include <cmath>

PARLAVENT_LOGGER(lcPredictions, "InlineAssistant")

namespace {

struct PredictionControllerTexts {
    Q_DECLARE_TR_FUNCTIONS(Predictions)
};

const QColor lightGhost(62, 230, 255);
const QColor darkGhost(10, 111, 132);
constexpr double ghostAlpha = 0.6;
constexpr qreal roomWithoutFrame = 400;

}  // namespace

PredictionController::PredictionController(PredictionServices services)
    : m_services(std::move(services)), m_keys(m_services.keys), m_pending(lcPredictions), m_writes(lcPredictions)
{
    m_keys.onKey = [this](PredictionKeyTap::Key key) { return handleKey(key); };
}

PredictionController::~PredictionController()
{
    // The tap's callback captures this object, so it is stopped before the members go.
    m_keys.stop();
}

void PredictionController::update(const PredictionField& field)
{
    if (!m_field || m_field->session != field.session) {
        hide(false);
        m_dropped = 0;
        m_escapes = 0;
        m_quietEnds.reset();
        m_seen.reset();
        m_waitEnds.reset();
    }
    m_field = field;
    m_writtenUnread = 0;
    // The new field is stored even during a write, but not acted on: the write's own change must
    // not count as typing or as a discard.
    if (m_writing)
        return;
    // A composition that the field's text does not show began under the prediction: the input
    // method's text goes where the prediction stands.
    if (m_shown && field.composing) {
        hide(false);
        return;
    }
    const auto& caret = field.caret;
    // A repeated report with the same text and caret leaves the prediction and a waiting ask
    // alone.
    if (m_seen && m_seen->text == field.text && m_seen->caret && caret && caret->length == 0 && caret->location == *m_seen->caret)
        return;
    // The first change looked at in a field never counts as typing.
    const bool typed = m_seen && m_seen->text != field.text;
    m_seen = Seen{field.text, caret ? std::optional(caret->location) : std::nullopt};
    // Only typing moves the end of the pause. A caret move 400 ms after a keystroke starts a new
    // ask below, which waits just the remaining 600 ms.
    if (typed)
        m_waitEnds = m_services.clock.uptime() + typingPause;

    if (!caret) {
        hide(m_shown.has_value());
        return;
    }
    if (caret->location > field.text.size())
        return;
    const qint64 at = caret->location;
    // A selection, or a caret between the two halves of a surrogate pair, gives no place to
    // continue the text from.
    if (caret->length != 0 || (at > 0 && at < field.text.size() && field.text[at].isLowSurrogate())) {
        hide(m_shown.has_value());
        return;
    }
    const QString before = field.text.left(at);
    const QString after = field.text.mid(at);

    if (m_shown) {
        // With base "see you " and full "tomorrow at noon", typing "to" leaves "morrow at noon".
        // Typing "x" instead, or deleting into the base, falls through to the discard.
        if (before.startsWith(m_shown->base)) {
            const QString typedSince = before.mid(m_shown->base.size());
            if (m_shown->full.startsWith(typedSince)) {
                const QString remainder = m_shown->full.mid(typedSince.size());
                if (remainder.isEmpty()) {
                    hide(false);
                } else {
                    m_shown->rest = remainder;
                    if (!draw(remainder, at, field.text))
                        hide(false);
                }
                return;
            }
        }
        hide(true);
    }

    m_pending.cancelAll();
    // The new number also outdates an ask already sent, whose reply may still arrive.
    ++m_asking;
    // Without recent typing nothing is asked, so moving the caret around a resting field sends no
    // request.
    if (!m_waitEnds || *m_waitEnds <= m_services.clock.uptime())
        return;
    if (!gatesPass(field) || !wantsPrediction(before, after))
        return;
    m_pending.start([this, waitEnds = *m_waitEnds, line = predictionLine(before), before, generation = m_asking](
                        std::stop_token token) { return askAfterPause(waitEnds, line, before, generation, token); });
}

// Checked before asking and again on the reply, since settings, Esc presses or open windows may
// have changed in between.
bool PredictionController::gatesPass(const PredictionField& field) const
{
    return m_services.settings.predictionsActive(field.appID, m_services.clock.now()) && !field.clientRefused && !field.oversized
        && !m_services.environment.secureInputOn() && !field.composing && m_escapes < escapesBeforeOff && !isQuiet()
        && m_services.environment.onlyPillsOpen();
}

QCoro::Task<> PredictionController::askAfterPause(std::chrono::milliseconds waitEnds, QString line, QString before,
                                                  qint64 generation, std::stop_token token)
{
    const auto wait = waitEnds - m_services.clock.uptime();
    if (wait > std::chrono::milliseconds(0))
        co_await m_services.clock.sleep(wait, token);
    // Taken after the pause, so that replyLimit measures the service alone.
    const auto askStarted = m_services.clock.uptime();
    PredictRequest request{
        .text = suffixUTF16(line, 1000),
        .before = predictionBeforeText(before.left(before.size() - line.size())),
        .steering = m_services.environment.steering(),
        .languages = m_services.environment.languages(),
        .hostedOn = m_services.environment.hostedOn(),
        .ownKeyOn = m_services.environment.ownKeyOn(),
    };
    const PredictReply reply = co_await m_services.environment.ask(std::move(request));
    // A change or a hide since the ask makes its reply worthless; so does a late one.
    if (reply.kind != PredictReply::Kind::words || reply.words.isEmpty() || m_asking != generation)
        co_return;
    if (m_services.clock.uptime() - askStarted > replyLimit || !m_field || !gatesPass(*m_field))
        co_return;
    // update can store a new field without raising m_asking, as when it returns early, so the text
    // before the caret is compared too.
    const auto& caret = m_field->caret;
    if (!caret || caret->length != 0 || caret->location > m_field->text.size() || m_field->text.left(caret->location) != before)
        co_return;
    m_shown = Shown{before, reply.words, reply.words};
    if (!draw(reply.words, caret->location, m_field->text)) {
        m_shown.reset();
        co_return;
    }
    // The keys are taken only once the ghost is drawn, so Tab stays with the app until there is
    // something to accept.
    if (!m_keys.start()) {
        hide(false);
        co_return;
    }
    const QString words = reply.words;
    // The check compares the full text, so it still holds after part of the prediction was typed.
    m_services.environment.announce(PredictionControllerTexts::tr("Suggestion: %1").arg(words),
                                    [this, words] { return m_shown && m_shown->full == words; });
}

// If a character were 10 wide, "tomorrow at noon" in a room of 115 would give "tomorrow at". A
// first word that is too wide gives an empty text, which draw reports as a failure.
QString PredictionController::fitText(const QString& text, const QFont& font, qreal room)
{
    const QFontMetricsF metrics(font);
    if (metrics.horizontalAdvance(text) <= room)
        return text;
    QString taken;
    bool first = true;
    for (const QString& word : text.split(u' ')) {
        const QString candidate = first ? word : taken + u' ' + word;
        if (metrics.horizontalAdvance(candidate) > room)
            break;
        taken = candidate;
        first = false;
    }
    return taken.trimmed();
}

QFont PredictionController::ghostFont(const EditorGeometry::CaretSpot& spot)
{
    if (spot.font)
        return *spot.font;
    // Sizes are in screen points, as the spot is: Qt's own points are larger than the screen's.
    QFont font;
    font.setPixelSize(int(std::max(std::round(spot.rect.height() * 0.78), 9.0)));
    return font;
}

EditorGeometry::CaretSpot PredictionController::spotInPoints(EditorGeometry::CaretSpot spot, const QList<PanelScreen>& screens)
{
    const QRectF pixels = spot.rect;
    spot.rect = panelPointsFromAccessibility(pixels, screens);
    // The field's font is sized to its line on the screen, in the screen's pixels.
    if (spot.font && spot.font->pixelSize() > 0 && pixels.height() > 0)
        spot.font->setPixelSize(std::max(1, qRound(spot.font->pixelSize() * spot.rect.height() / pixels.height())));
    return spot;
}

QColor PredictionController::ghostColour(const std::optional<QColor>& textColour, bool darkAppearance)
{
    bool light = darkAppearance;
    if (textColour && textColour->isValid()) {
        const QColor rgb = textColour->toRgb();
        // The weights add up to 1: white gives 1 and the light ghost, pure red 0.2126 and the dark
        // one.
        light = 0.2126 * rgb.redF() + 0.7152 * rgb.greenF() + 0.0722 * rgb.blueF() > 0.5;
    }
    QColor colour = light ? lightGhost : darkGhost;
    colour.setAlphaF(ghostAlpha);
    return colour;
}

bool PredictionController::draw(const QString& text, qint64 caret, const QString& sessionText)
{
    const auto spot = m_services.environment.caretSpot(caret, sessionText);
    if (!spot)
        return false;
    const QFont font = ghostFont(*spot);
    const auto visible = m_services.environment.visibleFrame();
    const qreal limit = visible ? visible->right() : spot->rect.right() + roomWithoutFrame;
    // Only the drawing is cut to the room; m_shown keeps the words that did not fit.
    const QString fitted = fitText(text, font, limit - spot->rect.right());
    if (fitted.isEmpty())
        return false;
    const QFontMetricsF metrics(font);
    const qreal width = std::ceil(metrics.horizontalAdvance(fitted));
    const qreal height = std::max(spot->rect.height(), std::ceil(metrics.height()));
    m_services.view.show(fitted, font, ghostColour(spot->colour, m_services.environment.darkAppearance()),
                         QRectF(spot->rect.right(), spot->rect.center().y() - height / 2, width, height));
    return true;
}

void PredictionController::hide(bool dismissed)
{
    m_heldKey.reset();
    m_pending.cancelAll();
    ++m_asking;
    m_keys.stop();
    if (m_services.view.isVisible())
        m_services.view.hide();
    // With nothing showing, the counters stay as they are, whatever `dismissed` says.
    if (!m_shown)
        return;
    m_shown.reset();
    if (!dismissed) {
        m_dropped = 0;
        return;
    }
    // The third discard in a row starts the pause and clears the count, so another pause takes
    // three more. A hide that is not a discard breaks the row.
    if (++m_dropped >= discardsBeforeQuiet) {
        m_quietEnds = m_services.clock.uptime() + quietFor;
        m_dropped = 0;
        Q_EMIT quieted();
    } else if (m_escapes == escapesBeforeOff) {
        Q_EMIT quieted();
    }
}

bool PredictionController::handleKey(PredictionKeyTap::Key key)
{
    if (m_writing) {
        // One key is kept during a write, the latest, and writeDone replays it.
        m_heldKey = key;
        return true;
    }
    const auto location = m_shown && m_field ? m_services.environment.liveCaret() : std::nullopt;
    if (!location) {
        hide(false);
        return true;
    }
    // A caret beyond the text read and our writes since stands after text the field has not told
    // of yet: the grab of this very key took the focus from a GTK window for a moment, and the
    // input method wrote out the composition it held. A composition the field does not count in
    // its caret is told by the input method itself. Tab, Shift+Tab and Escape then belong to the
    // composition: the prediction goes and the input method gets the key, as it would without us.
    if (key != PredictionKeyTap::Key::pass
        && (*location > m_field->text.size() + m_writtenUnread || m_services.environment.composing())) {
        // With 20 units read and 5 written since, a caret at 25 is ours; one at 26 is not.
        hide(false);
        return false;
    }
    QString text;
    switch (key) {
    case PredictionKeyTap::Key::word: text = PredictReply::firstWord(m_shown->rest); break;
    case PredictionKeyTap::Key::all: text = m_shown->rest; break;
    case PredictionKeyTap::Key::pass:
        hide(false);
        m_services.environment.postTab();
        return true;
    case PredictionKeyTap::Key::drop:
        ++m_escapes;
        hide(true);
        return true;
    }
    // Cut by length, so `text` has to be a prefix of the rest.
    const QString remainder = m_shown->rest.mid(text.size());
    m_dropped = 0;
    if (remainder.isEmpty())
        hide(false);
    else
        m_shown->rest = remainder;
    m_writing = true;
    // The ghost would stand at the old caret during the write; m_shown stays, for update to draw
    // the rest.
    if (m_services.view.isVisible())
        m_services.view.hide();
    // Runs in its own scope, because hide cancels m_pending and must not cut off a write.
    m_writes.start([this, location = *location, text, session = m_field->session](std::stop_token token) -> QCoro::Task<> {
        const bool written = co_await m_services.environment.write(location, text);
        throwIfCancelled(token);
        if (written)
            m_writtenUnread += text.size();
        writeDone(written, session);
    });
    return true;
}

void PredictionController::writeDone(bool written, const void* session)
{
    // Cleared first, or the replayed key would only be held again.
    m_writing = false;
    if (!written || !m_field || m_field->session != session) {
        hide(false);
        return;
    }
    // The insertion's own change is not typing; the rest is drawn again after the new caret then.
    m_seen.reset();
    // Taken out before it is handled, since handling it may start another write that holds a key
    // of its own.
    if (const auto held = std::exchange(m_heldKey, std::nullopt))
        handleKey(*held);
}

bool PredictionController::isQuiet() const
{
    return m_quietEnds && *m_quietEnds > m_services.clock.uptime();
}

std::optional<QString> PredictionController::quietNote() const
{
    if (isQuiet()) {
        // The pause ends on the uptime clock, so what is left of it is added to the time of day:
        // 240 seconds left at 14:00 shows 14:04.
        const QDateTime until = m_services.clock.now().addMSecs((*m_quietEnds - m_services.clock.uptime()).count());
        return PredictionControllerTexts::tr("Predictions are paused here until %1")
            .arg(QLocale().toString(until.toLocalTime().time(), QLocale::ShortFormat));
    }
    if (m_escapes >= escapesBeforeOff)
        return PredictionControllerTexts::tr("Predictions are off in this field");
    return std::nullopt;
}
