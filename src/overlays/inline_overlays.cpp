/*
 * Draws underlines, a badge and a selection pill over another app's text field and turns clicks on
 * them into requests sent as signals. refresh() is the centre: it reads the session's geometry,
 * updates the badge model, places the badge, and redraws underlines and pill when the signature of
 * what was drawn last has changed. Resetting m_drawn is therefore how other code forces a full
 * redraw. Drags, withdrawal and other overlays interrupt this flow through m_dragged,
 * m_withdrawing and m_pillWaits. Geometry is read in the reader's accessibility coordinates and
 * converted by toPoints() before it reaches a panel.
 */
#include "overlays/inline_overlays.h"

#include "capture/ax_attributes.h"
#include "cloud/check_sources.h"
#include "common/logging.h"
#include "inline/editor_session.h"
#include "model/language_names.h"
#include "model/language_tags.h"
#include "overlays/overlay_panel.h"
#include "overlays/overlay_spots.h"
#include "overlays/overlay_tool_tip.h"
#include "platform/language_recognizer.h"
#include "platform/mouse_monitor.h"
#include "platform/secure_event_input.h"
#include "platform/window_compositing.h"
#include "review/update_required.h"
#include "speech/speaker.h"
#include "ui/motion.h"
#include "ui/owned_menus.h"
#include "ui/qml_engine.h"

#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMenu>
#include <QQmlComponent>
#include <QQuickItem>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <cmath>

PARLAVENT_LOGGER(lcInlineOverlays, "InlineOverlays")

namespace {

using Kind = InlineBadgeModel::Kind;

QRectF toPoints(const QRectF& rect, const QList<PanelScreen>& screens)
{
    return panelPointsFromAccessibility(rect, screens);
}

// The visible frame of the first screen that meets the editor, else of the main one.
std::optional<QRectF> screenFrame(const QRectF& editor, const QList<PanelScreen>& screens)
{
    // The first match wins, so an editor that spans two screens belongs to the one listed first,
    // however little of it lies there.
    for (const PanelScreen& screen : screens)
        if (screen.frame.intersects(editor))
            return screen.visible;
    if (!screens.isEmpty())
        return screens.first().visible;
    return std::nullopt;
}

bool isSignIn(const std::optional<QString>& failure)
{
    return failure && CheckSources::failureAction(*failure) == CheckSources::FailureAction::signIn;
}

void addItems(QMenu& menu, const std::vector<BadgeMenuItem>& items, const std::function<void(BadgeMenuItem::Action)>& run)
{
    for (const BadgeMenuItem& item : items) {
        // Separators are told by their empty title, so this test comes before the others; an item
        // without a title cannot carry a submenu or an action.
        if (item.isSeparator()) {
            menu.addSeparator();
            continue;
        }
        if (!item.submenu.empty()) {
            QMenu* submenu = menu.addMenu(item.title);
            addItems(*submenu, item.submenu, run);
            continue;
        }
        QAction* action = menu.addAction(item.title);
        action->setEnabled(item.enabled);
        if (!item.identifier.isEmpty())
            action->setObjectName(item.identifier);
        // The callback is copied into the connection, because the menu lives on after this
        // function and its caller have returned. Items without an action stay unconnected, so
        // choosing one does nothing.
        if (item.action != BadgeMenuItem::Action::none)
            QObject::connect(action, &QAction::triggered, &menu, [run, chosen = item.action] { run(chosen); });
    }
}

// The line under a fragment: 1.2 points thick, its middle 0.5 points above the fragment's bottom.
// A window cut to its lines is cut along whole points, and what the cut keeps but the line leaves
// unpainted shows black: there the line fills the whole row of points that holds its middle.
QRectF underlineOf(const QRectF& fragment, bool wholePoints)
{
    // For a fragment that ends at y 100 the middle is 99.5 and the line runs from 98.9 to 100.1.
    const double middle = fragment.bottom() - 0.5;
    if (!wholePoints)
        return {fragment.left(), middle - 0.6, fragment.width(), 1.2};
    // A fragment from x 10.3 to 50.2 becomes a row from 10 to 51, so no painted end is lost. The
    // width is at least one point, which keeps an empty fragment visible.
    const double left = std::floor(fragment.left());
    return {left, std::floor(middle), std::max(1.0, std::ceil(fragment.right()) - left), 1};
}

}  // namespace

InlineOverlays::InlineOverlays(InlineOverlaysServices services, QObject* parent)
    : QObject(parent), m_services(std::move(services)), m_underlines(std::make_unique<OverlayPanel>(false)),
      m_badge(std::make_unique<OverlayPanel>(true)), m_pill(std::make_unique<OverlayPanel>(true)),
      m_tips(std::make_unique<OverlayToolTip>()),
      m_pillModel({.ask = m_services.offersAsk, .rewrite = true})
{
    connect(&m_pillModel, &InlinePillModel::askRequested, this, &InlineOverlays::askAboutSelection);
    connect(&m_pillModel, &InlinePillModel::rewriteRequested, this, [this] { openRewrite(false); });
    connect(&m_pillModel, &InlinePillModel::translateRequested, this, [this] { openRewrite(true); });
    connect(&m_pillModel, &InlinePillModel::speakRequested, this, &InlineOverlays::speakSelection);
    m_underlines->setTitle(QCoreApplication::translate("InlineOverlays", "Parlavent underlines"));
    m_badge->setTitle(QCoreApplication::translate("InlineOverlays", "Parlavent badge"));
    m_pill->setTitle(QCoreApplication::translate("InlineOverlays", "Parlavent rewrite pill"));
    m_underlineView = loadOverlayView(*m_underlines, u"UnderlineLayer"_qs, {});
    // The views receive plain pointers to members of this object, which ties their lifetime to it:
    // the destructor deletes them first.
    m_badgeView = loadOverlayView(*m_badge, u"InlineBadgeView"_qs,
                                  {{u"badge"_qs, QVariant::fromValue<QObject*>(&m_badgeModel)},
                                   {u"grip"_qs, QVariant::fromValue<QObject*>(&m_badgeGrip)},
                                   {u"tips"_qs, QVariant::fromValue<QObject*>(m_tips.get())}});
    m_pillView = loadOverlayView(
        *m_pill, u"InlinePillView"_qs,
        {{u"pill"_qs, QVariant::fromValue<QObject*>(&m_pillModel)}, {u"grip"_qs, QVariant::fromValue<QObject*>(&m_pillGrip)}});
    wireGrip(Floating::badge);
    wireGrip(Floating::pill);
    m_badge->setDrag(&m_badgeDrag);
    m_pill->setDrag(&m_pillDrag);
    // The badge's content lays out after its model changes: its panel follows the new size.
    if (m_badgeView) {
        connect(m_badgeView, &QQuickItem::implicitWidthChanged, this, &InlineOverlays::placeBadge);
        connect(m_badgeView, &QQuickItem::implicitHeightChanged, this, &InlineOverlays::placeBadge);
    }
    // The pill's content changes width while the speaker reads (Stop): the panel keeps its left.
    // The grip's room changes the view's size but not what it shows.
    if (m_pillView)
        connect(m_pillView, &QQuickItem::implicitWidthChanged, this, [this] {
            // showPill() records the size it has laid out in m_pillSize. Comparing with it stops
            // this slot from placing the pill again when just the grip's room has changed the
            // view's width.
            const QSizeF size = visualSize(Floating::pill);
            if (!m_pill->isVisible() || m_dragged == Floating::pill || size == m_pillSize)
                return;
            showPill(overlay_placement::panelFrame(QRectF(pillRect().topLeft(), size), spaceOf(Floating::pill)));
        });
    connect(&m_badgeModel, &InlineBadgeModel::clicked, this, &InlineOverlays::badgeClicked);
    connect(&m_badgeModel, &InlineBadgeModel::menuRequested, this, &InlineOverlays::showBadgeMenu);
}

InlineOverlays::~InlineOverlays()
{
    // An application-wide override cursor set by a drag would outlast this object, so a drag still
    // under way gives it back here.
    if (m_dragged)
        QGuiApplication::restoreOverrideCursor();
    // The views go before the models, grips and tooltip they are bound to, because members are
    // destroyed after this body has run.
    delete m_underlineView;
    delete m_badgeView;
    delete m_pillView;
}

// The grip's room widens the panel on the left, its lift room grows it all round.
void InlineOverlays::wireGrip(Floating which)
{
    OverlayGrip& grip = gripOf(which);
    connect(&grip, &OverlayGrip::roomChanged, this, [this, which, &grip] {
        // A hidden panel needs no change here, since its frame is worked out from the current room
        // when it is shown next.
        OverlayPanel& panel = panelOf(which);
        if (!panel.isVisible())
            return;
        // The frame is changed relative to what it is, so this relies on one signal for one real
        // change. Gaining room moves the left side 12 points out and losing it moves the side
        // back, while the right side, and with it the visible badge or pill, stays put.
        const double strip = grip.hasRoom() ? inline_layout::gripStrip : -inline_layout::gripStrip;
        panel.setFrame(QRectF(panel.frame()).adjusted(-strip, 0, 0, 0));
        fitView(which);
    });
    connect(&grip, &OverlayGrip::liftRoomChanged, this, [this, which, &grip] {
        OverlayPanel& panel = panelOf(which);
        if (!panel.isVisible())
            return;
        // The margin is added on all four sides, so the centre does not move when the room for the
        // lifted view comes or goes.
        const double lift = grip.hasLiftRoom() ? overlay_placement::liftMargin : -overlay_placement::liftMargin;
        panel.setFrame(QRectF(panel.frame()).adjusted(-lift, -lift, lift, lift));
        fitView(which);
    });
}

void InlineOverlays::follow(EditorSession* session)
{
    // The session is stored before hideAll() runs, so nothing called on the way still sees the old
    // one. A new session draws nothing here: the next refresh() does.
    m_session = session;
    if (session == nullptr) {
        hideAll();
        return;
    }
    // A card that takes the keys (Ask's) ends the app's session; the one that begins on the way
    // back has seen no gesture, yet the pill belongs over the same words.
    if (m_pillWaits && m_pillWaitsFor)
        session->resumeSelection(m_pillWaitsFor->range, m_pillWaitsFor->text);
}

bool InlineOverlays::clientRefused() const
{
    // Without an update service the client counts as accepted.
    return m_services.updateRequired != nullptr && m_services.updateRequired->isOutdated();
}

std::optional<QString> InlineOverlays::statusText(const std::optional<QString>& sessionFailure) const
{
    return badge_menu::statusText(clientRefused(), m_services.secureInput.isEnabled(), sessionFailure);
}

void InlineOverlays::refresh(EditorSession& session)
{
    // A refresh during the withdrawal would overwrite the withdrawn state and bring the underlines
    // back before the pause is over.
    if (m_withdrawing)
        return;
    // A password field or a grab of the keyboard by another app: nothing of ours shows over it.
    if (session.isOversized() || m_services.secureInput.isEnabled()) {
        hideAll();
        return;
    }
    const QList<PanelScreen> screens = m_services.environment.screens();
    const std::optional<QRectF> editorRead = session.geometry().frame();
    const std::optional<QRectF> visibleRead = editorRead ? session.geometry().visibleFrame() : std::nullopt;
    // No frame for the field, or no visible part of it, leaves nothing to place against. hideAll()
    // also clears the signature, so the overlays are drawn afresh once the field can be read
    // again.
    if (!visibleRead) {
        hideAll();
        return;
    }
    const QRectF editor = toPoints(*editorRead, screens);
    const QRectF visible = toPoints(*visibleRead, screens);
    const std::vector<InlineIssue> issues = session.visibleIssues();
    updateBadgeModel(session, issues);

    // The signature gathers what underlines and pill depend on. Anything else that should move
    // them, such as a changed spot, has to reset m_drawn, or the comparison below skips the
    // redraw.
    Signature signature{session.text(), {}, session.settledSelection(), editor, visible, std::nullopt, session.marksRun()};
    for (const InlineIssue& issue : issues)
        signature.issues.push_back(issue.id);
    // The text and the frames stay equal while the field scrolls; the place of the first issue's
    // first word shows that its content has moved.
    if (!issues.empty())
        signature.anchor = anchorRect(issues.front(), session, screens);

    std::vector<QRectF> clips;
    for (const QRectF& clip : session.geometry().clipFrames())
        clips.push_back(toPoints(clip, screens));
    // Set before the badge and the pill are placed, since both take their screen and clips from
    // here. Without a known screen the field's visible part serves as the bounds.
    m_badgeAround =
        BadgeAround{m_services.environment.appID(), editor, screenFrame(editor, screens).value_or(visible), std::move(clips)};
    // This comes before the signature is compared, so the badge follows each refresh that gets
    // this far, even when the underlines and the pill are left alone.
    placeBadge();

    // The pill held back while another overlay was open comes back once only pills are open.
    if (m_pillWaits && m_services.environment.onlyPillsOpen()) {
        m_pillWaits = false;
        m_pillWaitsFor.reset();
        // Closing another overlay changes nothing in the signature, so it is cleared to let
        // placePill() run.
        m_drawn.reset();
    }
    if (m_drawn == signature)
        return;
    m_drawn = std::move(signature);
    placeUnderlines(issues, session, *visibleRead, screens);
    placePill(session, *visibleRead, screens);
    // The pass's reads ran out of budget: the next refresh draws again, the rest included.
    if (session.geometry().passCut())
        m_drawn.reset();
    if (m_placesLeft) {
        m_drawn.reset();
        // One queued turn is enough: refreshes that arrive before it runs find the flag set and
        // add no second one.
        if (!std::exchange(m_placingQueued, true)) {
            QMetaObject::invokeMethod(
                this,
                [this, placing = &session] {
                    // The flag falls before the refresh, so that refresh can queue the next turn
                    // if places are still missing. The captured session pointer is just compared,
                    // not followed, because that session may be gone by now; the work goes to
                    // m_session.
                    m_placingQueued = false;
                    if (m_session != placing)
                        return;
                    AXReadBatch batch(m_services.accessibility);
                    refresh(*m_session);
                },
                Qt::QueuedConnection);
        }
    }
    qCDebug(lcInlineOverlays).nospace() << "Overlays: " << issues.size() << " issues, "
                                        << (m_underlines->isVisible() ? m_marks.size() : 0) << " fragments, badge "
                                        << m_badge->frame() << ", pill " << m_pill->isVisible();
}

void InlineOverlays::updateBadgeModel(EditorSession& session, const std::vector<InlineIssue>& issues)
{
    m_badgeModel.setAppName(m_services.environment.appName());
    if (!issues.empty())
        m_badgeModel.setState(InlineBadgeModel::State::issues(int(issues.size())));
    else
        m_badgeModel.setState({session.showsChecking() ? Kind::checking : Kind::focused, 0});
    m_badgeModel.setFailure(statusText(session.failure()));
    // The dot shows when signing in would help: not for a refused client, whose status text comes
    // first, and not after the user has put signing in off.
    m_badgeModel.setSignInDot(!clientRefused() && isSignIn(session.failure()) && !m_services.environment.signInDeferred());
    const std::optional<ParagraphLanguage> paragraph = session.caretParagraphLanguage();
    std::optional<QString> shown;
    if (paragraph && paragraph->language) {
        // Languages are compared by their base code: a pt-BR paragraph shows no language to a user
        // whose first language is pt. Without a usable preference the user's language is taken as
        // English.
        const QString own = firstLanguage(QString(), m_services.environment.preferredLanguages()).value_or(u"en"_qs);
        if (baseLanguageCode(*paragraph->language) != baseLanguageCode(own))
            shown = paragraph->language;
    }
    m_badgeModel.setLanguage(shown);
    // Set apart from the language shown, so a paragraph can be marked as skipped even when its
    // language is the user's own.
    m_badgeModel.setLanguageSkipped(paragraph && paragraph->skip.has_value());
}

std::optional<QRectF> InlineOverlays::anchorRect(const InlineIssue& issue, EditorSession& session,
                                                 const QList<PanelScreen>& screens)
{
    const auto runs = EditorGeometry::wordRuns(issue.range.location, issue.range.length, session.text());
    if (runs.empty())
        return std::nullopt;
    // A practically endless visible area keeps the anchor known when the issue has scrolled out of
    // view; clipped to the field it would vanish, and movement out there would go unnoticed.
    const QRectF unlimited(-1e9, -1e9, 2e9, 2e9);
    const auto rects = session.geometry().rects(runs.front().location, runs.front().length, session.text(), unlimited);
    if (!rects || rects->empty())
        return std::nullopt;
    return toPoints(rects->front(), screens);
}

void InlineOverlays::placeUnderlines(const std::vector<InlineIssue>& issues, EditorSession& session, const QRectF& visible,
                                     const QList<PanelScreen>& screens)
{
    ++m_underlinePlacements;
    m_marked.clear();
    // A switch to a field with many issues would read every place in one turn: those known are
    // drawn, the unknown ones nearest the caret (in view, most likely) are read now, the rest in
    // the turns that follow.
    EditorGeometry& geometry = session.geometry();
    const qint64 caret = session.caret() ? session.caret()->location : 0;
    std::vector<std::size_t> unknown;
    for (std::size_t i = 0; i < issues.size(); ++i)
        if (!geometry.answersAtOnce(issues[i].range.location, issues[i].range.length))
            unknown.push_back(i);
    // Distance runs from the caret to the nearer end of the issue. With the caret at 50, an issue
    // that starts at 60 is 10 away, one over 30 to 35 is 15 away, and one over 48 to 52 gives 0
    // because the caret is inside it.
    const auto distance = [&](std::size_t i) {
        const auto& range = issues[i].range;
        return range.location > caret ? range.location - caret : std::max<qint64>(0, caret - range.location - range.length);
    };
    std::stable_sort(unknown.begin(), unknown.end(), [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });
    m_placesLeft = unknown.size() > std::size_t(placesReadPerTurn);
    // The first placesReadPerTurn entries of the sorted list are read in this pass and the others
    // are marked for later. m_placesLeft tells refresh() to queue another turn.
    std::vector<bool> later(issues.size(), false);
    for (std::size_t i = placesReadPerTurn; i < unknown.size(); ++i)
        later[unknown[i]] = true;
    std::vector<Mark> onScreen;
    for (std::size_t i = 0; i < issues.size(); ++i) {
        const InlineIssue& issue = issues[i];
        // Those left for later stay where they were seen last, if anywhere.
        const auto rects = later[i] ? geometry.keptRects(issue.range.location, issue.range.length, visible)
                                    : geometry.rects(issue.range.location, issue.range.length, session.text(), visible);
        for (const QRectF& rect : rects.value_or(std::vector<QRectF>{})) {
            const QRectF points = toPoints(rect, screens);
            onScreen.push_back({points, issue.category});
            // Kept in screen points next to the issue's id, so that markAt() can match a click
            // with its issue without reading the geometry again.
            m_marked.push_back({issue.id, points});
        }
    }
    if (onScreen.empty()) {
        m_underlines->hide();
        return;
    }
    const QRectF frame = toPoints(visible, screens).adjusted(-2, -4, 2, 4);
    m_underlines->setFrame(frame);
    // The origin is read back from the panel rather than taken from the frame asked for, so the
    // marks line up with where the panel really stands.
    const QPointF origin = m_underlines->frame().topLeft();
    std::vector<Mark> marks;
    for (const Mark& mark : onScreen)
        marks.push_back({mark.rect.translated(-origin), mark.category});
    const bool cut = m_services.compositing == nullptr || !m_services.compositing->isActive();
    // Marks are relative to the panel, so when field and underlines move together they compare
    // equal and neither the view's list nor the mask is built again. A compositor that starts or
    // stops changes the shape of the lines and must rebuild both.
    if (marks != m_marks || cut != m_linesCut) {
        m_marks = std::move(marks);
        m_linesCut = cut;
        QVariantList list;
        QRegion lines;
        for (const Mark& mark : m_marks) {
            const QRectF line = underlineOf(mark.rect, cut);
            list.append(QVariantMap{{u"x"_qs, line.x()},
                                    {u"y"_qs, line.y()},
                                    {u"width"_qs, line.width()},
                                    {u"height"_qs, line.height()},
                                    {u"tone"_qs, mark.category == SuggestionCategory::tone}});
            lines += line.toAlignedRect();
        }
        if (m_underlineView) {
            m_underlineView->setSize(m_underlines->frame().size());
            m_underlineView->setProperty("marks", list);
        }
        // Without a compositor the window cannot be see-through: it is cut to the lines it draws,
        // so the app beneath stays visible.
        m_underlines->setMask(cut ? lines : QRegion());
    }
    m_underlines->orderFront();
}

GripSpace InlineOverlays::spaceOf(Floating which) const
{
    const OverlayGrip& grip = which == Floating::badge ? m_badgeGrip : m_pillGrip;
    return {grip.hasRoom(), grip.hasLiftRoom()};
}

QSizeF InlineOverlays::visualSize(Floating which) const
{
    const QQuickItem* view = which == Floating::badge ? m_badgeView.data() : m_pillView.data();
    // A view that failed to load gives a default QSizeF, which is not a valid size; the placing
    // code returns before using it when the view is missing.
    if (view == nullptr)
        return {};
    // Rounded up to whole points, so the panel does not cut off the last fraction of the content.
    // The grip's strip and lift room are then taken off, which leaves the size of what is seen.
    const QRectF whole(0, 0, std::ceil(view->implicitWidth()), std::ceil(view->implicitHeight()));
    return overlay_placement::visualRect(whole, spaceOf(which)).size();
}

QRectF InlineOverlays::badgeRect() const
{
    return overlay_placement::visualRect(m_badge->frame(), spaceOf(Floating::badge));
}

QRectF InlineOverlays::pillRect() const
{
    return overlay_placement::visualRect(m_pill->frame(), spaceOf(Floating::pill));
}

void InlineOverlays::placeBadge()
{
    // A badge being dragged belongs to the drag.
    if (!m_badgeAround || !m_badgeView || m_dragged == Floating::badge)
        return;
    // The rectangle is worked out for the visible badge alone; panelFrame() then adds whatever
    // room the grip holds. The two must use the same space, or the badge would jump when its grip
    // appears.
    const QRectF rect =
        overlay_placement::badgeRect(*m_badgeAround, visualSize(Floating::badge), m_services.spots.badgeSpot(m_badgeAround->app));
    m_badge->setFrame(overlay_placement::panelFrame(rect, spaceOf(Floating::badge)));
    fitView(Floating::badge);
    m_badge->orderFront();
}

void InlineOverlays::fitView(Floating which)
{
    OverlayPanel& panel = panelOf(which);
    if (QQuickItem* view = which == Floating::badge ? m_badgeView.data() : m_pillView.data())
        view->setSize(panel.frame().size());
    // Where no compositor blends the corners, the window is cut to the badge's or pill's shape.
    if (m_services.compositing == nullptr || !m_services.compositing->isActive()) {
        // The lift room is left outside the cut, so the shape follows the badge or pill and not
        // the empty margin around it. The pill gets half its height as radius, for example 16 at a
        // height of 32, which makes its ends round.
        const double lift = spaceOf(which).lift ? overlay_placement::liftMargin : 0;
        const QRectF shape = QRectF(QPointF(), panel.frame().size()).adjusted(lift, lift, -lift, -lift);
        panel.cutToRoundedRect(shape, which == Floating::badge ? badgeRadius : shape.height() / 2, m_services.compositing);
    }
}

std::optional<QRectF> InlineOverlays::dragBounds(Floating which) const
{
    if (which == Floating::badge)
        return m_badgeAround ? std::optional(overlay_placement::badgeDragBounds(*m_badgeAround)) : std::nullopt;
    if (!m_pillAround)
        return std::nullopt;
    // The pill's size goes in because the area it may move in includes its default place, which
    // depends on that size.
    return overlay_placement::pillDragBounds(*m_pillAround, pillRect().size());
}

bool InlineOverlays::FloatingDrag::dragBegins()
{
    const std::optional<QRectF> bounds = m_overlays.dragBounds(m_which);
    // A drag needs a known field to stay near, and a badge that announces a withdrawal must stay
    // where it is.
    if (!bounds || (m_which == Floating::badge && m_overlays.m_badgeModel.state().kind == Kind::withdrawn))
        return false;
    // From here on placeBadge() and placePill() leave the dragged panel alone, so a refresh in the
    // middle of a drag cannot pull it away from the pointer.
    m_overlays.m_dragged = m_which;
    OverlayGrip& grip = m_overlays.gripOf(m_which);
    grip.setDragging(true);
    grip.lift();
    m_overlays.m_services.environment.closeCard();
    // Override cursors are stacked: this one is given back once, by settle(), dropDrag() or the
    // destructor, and each of them checks m_dragged first.
    QGuiApplication::setOverrideCursor(Qt::ClosedHandCursor);
    m_overlays.m_dragArea.show(*bounds, &m_overlays.panelOf(m_which));
    return true;
}

QRectF InlineOverlays::FloatingDrag::dragHeld(const QRectF& proposed)
{
    const std::optional<QRectF> bounds = m_overlays.dragBounds(m_which);
    if (!bounds)
        return proposed;
    const GripSpace space = m_overlays.spaceOf(m_which);
    // The proposed frame includes the grip's room, while the bounds are meant for the visible
    // part: the room is taken off, the rest clamped, and the room added again.
    return overlay_placement::panelFrame(inline_layout::clamp(overlay_placement::visualRect(proposed, space), *bounds), space);
}

void InlineOverlays::FloatingDrag::dragEnded(const QRectF& frame)
{
    m_overlays.letGo(m_which, frame);
}

// Where the badge or pill is let go snaps to a place that fits, kept for the app.
void InlineOverlays::letGo(Floating which, const QRectF& frame)
{
    const QRectF rect = overlay_placement::visualRect(frame, spaceOf(which));
    if (which == Floating::badge && m_badgeAround) {
        const auto placed = inline_layout::badgeSpot(rect, m_badgeAround->clips, m_badgeAround->editor, m_badgeAround->screen);
        // A spot comes back when the badge found a place on an edge. Otherwise it goes to its
        // default place and the spot stored earlier, if there is one, is kept.
        if (placed.spot)
            m_services.spots.setBadgeSpot(m_badgeAround->app, *placed.spot);
        qCDebug(lcInlineOverlays) << "Badge let go:" << placed.rect << placed.spot.has_value();
        settle(which, placed.rect);
        return;
    }
    if (which == Floating::pill && m_pillAround) {
        const PillAround& around = *m_pillAround;
        const auto placed = inline_layout::pillSpot(rect, around.clips, around.firstLine, around.lastLine, around.screen);
        if (placed.spot)
            m_services.spots.setPillSpot(around.app, *placed.spot);
        qCDebug(lcInlineOverlays) << "Rewrite pill let go:" << placed.rect << placed.spot.has_value();
        settle(which, placed.rect);
        return;
    }
    // Without known surroundings there is nothing to snap to, so the panel stays where it was let
    // go and no spot is stored.
    settle(which, rect);
}

void InlineOverlays::settle(Floating which, const QRectF& rect)
{
    OverlayGrip& grip = gripOf(which);
    // The drag ends before the frame is set, so that placing works normally again, and the cursor
    // is restored just when a drag had set it.
    if (m_dragged) {
        m_dragged.reset();
        QGuiApplication::restoreOverrideCursor();
    }
    grip.setDragging(false);
    grip.setLifted(false);
    // The lift room is still included here, because the view needs it while it comes down;
    // dropping it below makes liftRoomChanged shrink the panel.
    panelOf(which).setFrame(overlay_placement::panelFrame(rect, spaceOf(which)));
    fitView(which);
    m_dragArea.dismiss();
    grip.settle();
    // The lift room goes once the view has come down.
    QTimer::singleShot(settleTime, this, [&grip] { grip.dropLiftRoom(); });
}

void InlineOverlays::withdraw(std::function<void()> after)
{
    // Set before the rest, so that a refresh set off by closing the card cannot undo the
    // withdrawal. The badge stays visible to show the withdrawn state.
    m_withdrawing = true;
    m_underlines->hide();
    hidePill();
    m_badgeGrip.reset();
    m_services.environment.closeCard();
    m_badgeModel.setState({Kind::withdrawn, 0});
    // The timer is bound to this object: if it is destroyed during the pause, `after` does not
    // run. The flag is cleared first, so a refresh made by `after` takes effect. The function must
    // not be empty, since calling an empty std::function throws.
    QTimer::singleShot(withdrawPause, this, [this, after = std::move(after)] {
        m_withdrawing = false;
        after();
    });
}

// A panel hidden while it is dragged hears no release: its drag ends here.
void InlineOverlays::dropDrag(Floating which)
{
    if (m_dragged != which)
        return;
    m_dragged.reset();
    QGuiApplication::restoreOverrideCursor();
    m_dragArea.dismiss();
}

void InlineOverlays::hideBadge()
{
    dropDrag(Floating::badge);
    m_badgeGrip.reset();
    m_badge->hide();
}

void InlineOverlays::hideAll()
{
    // An absent text differs from whatever is being read, so this stops a reading the pill has
    // started.
    stopSpoken(std::nullopt);
    m_underlines->hide();
    hideBadge();
    hidePill();
    // Clearing the signature, the marks and the surroundings together keeps a later click from
    // finding underlines that are gone, and makes the next refresh draw everything again.
    // m_pillWaits and m_pillWaitsFor are left alone, so a pill held back for a card survives the
    // end of its session.
    m_drawn.reset();
    m_marked.clear();
    m_badgeAround.reset();
}

std::optional<PillSelection> InlineOverlays::selection() const
{
    if (m_session == nullptr || !m_session->settledSelection())
        return std::nullopt;
    const SuggestionRange range = *m_session->settledSelection();
    const QString& text = m_session->text();
    // The range and the text are checked against each other before mid(), which would otherwise
    // shorten the result silently while the range kept its old length.
    if (range.location < 0 || range.length <= 0 || range.location + range.length > text.size())
        return std::nullopt;
    PillSelection selection{text.mid(range.location, range.length), range, pillRect(), std::nullopt};
    // The language is that of the paragraph holding the selection's start, also when the selection
    // runs over several paragraphs.
    if (const std::optional<Paragraph> paragraph = EditorSession::paragraphAt(range.location, text))
        selection.language = m_session->languageOf(*paragraph);
    return selection;
}

// Of a long selection, this many units at each end are measured.
constexpr qint64 selectionEndReach = 32;

std::optional<std::pair<QRectF, QRectF>> InlineOverlays::selectionLines(EditorGeometry& geometry, AXRange range,
                                                                        const QString& text, const QRectF& visible)
{
    const auto ends = [](const std::optional<std::vector<QRectF>>& rects) { return rects && !rects->empty(); };
    const qint64 end = std::min<qint64>(range.location + range.length, text.size());
    // Selections of up to 64 units are measured whole. One from 100 to 300 is measured over 100 to
    // 132 and 268 to 300, so the cost does not grow with its length.
    if (range.location >= 0 && end - range.location > 2 * selectionEndReach) {
        // Neither piece cuts a character outside the BMP in half.
        qint64 headEnd = range.location + selectionEndReach;
        // The pieces grow by one unit where the cut would split a surrogate pair: the head takes
        // in the low half, the tail the high half.
        if (text[headEnd - 1].isHighSurrogate())
            ++headEnd;
        qint64 tailStart = end - selectionEndReach;
        if (text[tailStart].isLowSurrogate())
            --tailStart;
        const auto head = geometry.rects(range.location, headEnd - range.location, text, visible);
        const auto tail = geometry.rects(tailStart, end - tailStart, text, visible);
        if (ends(head) && ends(tail))
            return std::pair(head->front(), tail->back());
        // An end out of sight: the selection runs on past that edge of the field's visible part.
        // With both out of sight nothing of it is known to show (measuring it all would take
        // seconds in a long selection).
        if (ends(head))
            return std::pair(head->front(), QRectF(visible.left(), visible.bottom() - head->back().height(), visible.width(),
                                                   head->back().height()));
        if (ends(tail))
            return std::pair(QRectF(visible.left(), visible.top(), visible.width(), tail->front().height()), tail->back());
        return std::nullopt;
    }
    const auto rects = geometry.rects(range.location, range.length, text, visible);
    if (!ends(rects))
        return std::nullopt;
    return std::pair(rects->front(), rects->back());
}

void InlineOverlays::placePill(EditorSession& session, const QRectF& visible, const QList<PanelScreen>& screens)
{
    const std::optional<PillSelection> selected = selection();
    // Comes before the early returns, so a reading stops when its text is no longer selected even
    // if the pill is not going to show. While the same text stays selected it reads on.
    stopSpoken(selected ? std::optional(selected->text) : std::nullopt);
    // Another overlay is open: the pill waits until it closes.
    if (!m_services.environment.onlyPillsOpen()) {
        m_pillWaits = true;
        hidePill();
        return;
    }
    if (!session.marksRun() || !selected) {
        hidePill();
        return;
    }
    std::optional<std::pair<QRectF, QRectF>> lines;
    {
        // The ends' reads share one fetch of the text.
        const AXReadBatch batch(m_services.accessibility);
        lines = selectionLines(session.geometry(), AXRange{selected->range.location, selected->range.length}, session.text(), visible);
    }
    if (!lines) {
        hidePill();
        return;
    }
    // refresh() has just set the badge's surroundings, so the pill keeps to the same screen and
    // off the same clips.
    const QRectF screen = m_badgeAround ? m_badgeAround->screen : toPoints(visible, screens);
    std::vector<QRectF> clips = m_badgeAround ? m_badgeAround->clips : std::vector<QRectF>{};
    m_pillAround = PillAround{m_services.environment.appID(), toPoints(lines->first, screens), toPoints(lines->second, screens),
                              screen, std::move(clips)};
    // Registered once for as long as the pill is out: hidePill() empties the function, which lets
    // the next showing register again.
    if (!m_pillLayerOut)
        m_pillLayerOut = m_services.registerPill([self = QPointer(this)] {
            if (!self)
                return;
            // Another overlay opened: the pill steps aside until it closes.
            self->m_pillLayerOut = nullptr;
            self->hidePill();
            self->m_pillWaits = true;
        });
    // The surroundings above are brought up to date even during a drag, so the release snaps to
    // the current lines; the panel itself is left to the user.
    if (m_dragged == Floating::pill || !m_pillView)
        return;
    const QRectF rect =
        overlay_placement::pillRect(*m_pillAround, visualSize(Floating::pill), m_services.spots.pillSpot(m_pillAround->app));
    showPill(overlay_placement::panelFrame(rect, spaceOf(Floating::pill)));
}

bool InlineOverlays::isPillLeaving() const
{
    // The flag stays set after the fade has ended, so it counts only together with a panel that is
    // still visible.
    return m_pillLeaving && m_pill->isVisible();
}

void InlineOverlays::showPill(const QRectF& frame)
{
    // Recorded before the frame changes, so the width slot does not take this layout for a new
    // size.
    m_pillSize = visualSize(Floating::pill);
    m_pill->setFrame(frame);
    fitView(Floating::pill);
    // A pill already in place just moves; the fade is for one that was hidden or on its way out.
    if (m_pill->isVisible() && !isPillLeaving())
        return;
    watchSpeaker();
    // Shown again while it leaves: the leave is called off and the pill comes back.
    m_pillLeaving = false;
    WindowFader::shared().fadeInRising(m_pill.get(), pillArrival, 0, [this] { m_pill->orderFront(); });
}

void InlineOverlays::hidePill()
{
    dropDrag(Floating::pill);
    m_pillGrip.reset();
    // The function is taken out of the member before it is called, so a call back into hidePill()
    // from there finds nothing to call twice.
    if (auto out = std::exchange(m_pillLayerOut, nullptr))
        out();
    // A second call while the pill fades does not start the fade over.
    if (!m_pill->isVisible() || isPillLeaving())
        return;
    m_pillLeaving = true;
    WindowFader::shared().fadeOutAndDismiss(m_pill.get(), false, pillLeave);
}

// The pill shows Stop while the speaker reads anything, here or elsewhere.
void InlineOverlays::watchSpeaker()
{
    // With a live connection the speaker is not asked for again, so repeated showings do not pile
    // up slots.
    Speaker* speaker = m_speakerWatch ? nullptr : m_services.environment.speaker();
    if (speaker == nullptr)
        return;
    m_speakerWatch = connect(speaker, &Speaker::speakingTextChanged, this,
                             [this, speaker] { m_pillModel.setSpeaking(speaker->speakingText().has_value()); });
    // A reading that began before the connection sends no signal for its start, so the present
    // state is read once here.
    m_pillModel.setSpeaking(speaker->speakingText().has_value());
}

void InlineOverlays::stopSpoken(const std::optional<QString>& text)
{
    if (!m_spoken || text == m_spoken)
        return;
    Speaker* speaker = m_services.environment.speaker();
    // The speaker is stopped only while it still reads the text started from this pill; a reading
    // begun elsewhere goes on. The note of the text is dropped in both cases.
    if (speaker != nullptr && speaker->speakingText() == m_spoken)
        speaker->stop();
    m_spoken.reset();
}

void InlineOverlays::askAboutSelection()
{
    // Taken before the pill is hidden, because the anchor comes from the pill's panel.
    const std::optional<PillSelection> selected = selection();
    if (!selected || !m_services.offersAsk)
        return;
    stopSpoken(std::nullopt);
    hidePill();
    // The pill comes back once the card has closed, over the same words.
    m_pillWaits = true;
    // Kept beside the flag because opening the card can end this session; follow() hands the range
    // and text to the next one. refresh() drops both once only pills are open.
    m_pillWaitsFor = selected;
    // Ask places its card by the app's coordinates, as the reader gives them.
    PillSelection asked = *selected;
    asked.anchor = accessibilityFromPanelPoints(selected->anchor, m_services.environment.screens());
    Q_EMIT askAboutSelectionRequested(asked);
}

void InlineOverlays::openRewrite(bool translate)
{
    const std::optional<PillSelection> selected = selection();
    if (!selected)
        return;
    stopSpoken(std::nullopt);
    hidePill();
    m_pillWaits = true;  // back once the card has closed
    m_pillWaitsFor = selected;
    Q_EMIT rewriteRequested(*selected, translate);
}

void InlineOverlays::speakSelection()
{
    Speaker* speaker = m_services.environment.speaker();
    const std::optional<PillSelection> selected = selection();
    if (speaker == nullptr || !selected)
        return;
    // While anything is being read the same button means Stop, whoever started the reading.
    if (speaker->speakingText()) {
        speaker->stop();
        m_spoken.reset();
        return;
    }
    // The language recognised for the paragraph that holds the selection's start, which the
    // service's answer for it may not name; without a voice for that language nothing is read.
    std::optional<QString> language = selected->language;
    const VoiceChoice choice = speaker->voiceChoice();
    const auto paragraph = EditorSession::paragraphAt(selected->range.location, m_session->text());
    // The recogniser's answer replaces the session's language when there is one; otherwise the
    // session's, which may be absent, is passed on.
    if (paragraph && choice.recognizer)
        if (const auto recognised = choice.recognizer->dominantLanguage(paragraph->text))
            language = recognised->language;
    speaker->speak(selected->text, language);
    // Remembered so that stopSpoken() can tell this reading from others and end it when the
    // selection changes.
    m_spoken = selected->text;
}

void InlineOverlays::listen(MouseMonitor& monitor)
{
    connect(&monitor, &MouseMonitor::leftButton, this, [this](const MouseButtonEvent& event) {
        // The event's position is converted as a rectangle without size, so it can be compared
        // with marks and windows in panel points.
        const QPointF at = toPoints(QRectF(event.at, QSizeF()), m_services.environment.screens()).topLeft();
        if (event.down) {
            leftMouseDown(at);
            return;
        }
        // X11 events carry no mark of their sender: a click on a window of ours is ours, unless
        // another app's window stands over it there (our panels stand over every window).
        bool onOurs = false;
        bool onOurPanel = false;
        // Windows that let input through do not receive the click, so they do not make it ours.
        for (const QWindow* window : QGuiApplication::topLevelWindows())
            if (window->isVisible() && !window->flags().testFlag(Qt::WindowTransparentForInput)
                && window->geometry().contains(at.toPoint())) {
                onOurs = true;
                onOurPanel = onOurPanel || window->flags().testFlag(Qt::X11BypassWindowManagerHint);
            }
        // A panel of ours settles the question at once. For an ordinary window the environment is
        // asked which window is on top, with the event's own coordinates rather than the converted
        // ones.
        const bool ours = onOurPanel || (onOurs && m_services.environment.ownsTopWindowAt(event.at.toPoint()));
        leftMouseUp(at, event.clickCount, event.modifiers, ours);
    });
    monitor.start();
}

void InlineOverlays::leftMouseDown(QPointF at)
{
    m_pressedAt = at;
}

void InlineOverlays::leftMouseUp(QPointF at, int clickCount, Qt::KeyboardModifiers modifiers, bool ours)
{
    // The press is used up by this release, even when the click is then turned down, so an old
    // press cannot pair with a later release.
    const std::optional<QPointF> pressed = std::exchange(m_pressedAt, std::nullopt);
    const Qt::KeyboardModifiers held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if (clickCount != 1 || (modifiers & held) || ours || !pressed)
        return;
    // A longer way between press and release is a drag, such as selecting text across an
    // underline, and belongs to the app.
    if (std::hypot(at.x() - pressed->x(), at.y() - pressed->y()) >= clickSlop)
        return;
    // Looked up before the checks below, so that ordinary clicks away from the underlines cost no
    // accessibility read.
    const std::optional<MarkSpot> mark = markAt(at);
    if (!mark)
        return;
    // The marks are kept during a withdrawal, so that has to be tested here. Text still being
    // composed by an input method is left undisturbed.
    if (m_withdrawing || m_services.environment.hasWindowLayer() || m_session == nullptr
        || axMarkedTextInProgress(m_services.accessibility, m_session->element())) {
        qCDebug(lcInlineOverlays) << "Click on an underline passed by: withdrawing" << m_withdrawing << "window layer"
                                  << m_services.environment.hasWindowLayer() << "session" << (m_session != nullptr);
        return;
    }
    // The issue is looked up again by its id, because the marks date from the last drawing: one
    // that has gone since opens nothing.
    for (const InlineIssue& issue : m_session->visibleIssues())
        if (issue.id == mark->id) {
            Q_EMIT openIssueRequested(issue, mark->rect);
            return;
        }
}

std::optional<InlineOverlays::MarkSpot> InlineOverlays::markAt(QPointF at) const
{
    // The target reaches 1 point further at the sides and 3 above and below: a fragment from y 100
    // to 116 takes clicks from 97 to 119. Where targets overlap, the first one drawn answers.
    for (const MarkSpot& spot : m_marked)
        if (spot.rect.adjusted(-1, -3, 1, 3).contains(at))
            return spot;
    return std::nullopt;
}

void InlineOverlays::badgeClicked()
{
    if (m_session == nullptr)
        return;
    // The modifier is asked of the system and not taken from the last event, since the keyboard
    // may belong to the followed app, whose key presses do not arrive here.
    if (QGuiApplication::queryKeyboardModifiers().testFlag(Qt::ControlModifier)) {
        showBadgeMenu();
        return;
    }
    // A second click closes what the first opened.
    if (m_services.environment.closeCard())
        return;
    if (m_badgeModel.state().kind == Kind::count) {
        Q_EMIT openIssuesRequested(badgeRect());
        return;
    }
    const std::optional<QString> failure = m_session->failure();
    // A refused client skips the sign-in card, because signing in would not lift the refusal; the
    // menu, which names it, opens instead.
    if (!clientRefused() && isSignIn(failure)) {
        Q_EMIT signInCardRequested(badgeRect(), CheckSources::isSignInEnded(failure), CheckSources::isOwnKeySignIn(failure));
        return;
    }
    showBadgeMenu();
}

void InlineOverlays::signInLater()
{
    Q_EMIT signInLaterChosen();
    // Cleared at once for the eye; later refreshes work the dot out again from signInDeferred(),
    // so whoever handles the signal has to record the choice for it to last.
    m_badgeModel.setSignInDot(false);
}

std::vector<BadgeMenuItem> InlineOverlays::badgeMenuItems() const
{
    if (m_session == nullptr)
        return {};
    const QString app = m_services.environment.appID();
    BadgeMenuFacts facts;
    facts.clientRefused = clientRefused();
    facts.secureInput = m_services.secureInput.isEnabled();
    facts.sessionFailure = m_session->failure();
    facts.shownLanguage = m_session->shownLanguage();
    facts.appName = m_services.environment.appName();
    facts.signedIn = m_services.environment.signedIn();
    facts.predictionsActive = m_services.environment.predictionsActive();
    facts.creditsLine = m_services.environment.creditsLine();
    // The environment is asked about the chat only for a signed-in user; otherwise the element is
    // not looked at.
    facts.chatReadable = facts.signedIn && m_services.environment.chatReadable(m_session->element());
    // Resetting also covers positions kept outside this class, so one of those is enough to count.
    facts.hasSpots = m_services.spots.hasSpots(app) || m_services.environment.hasOtherSpots();
    return badge_menu::items(facts);
}

void InlineOverlays::showBadgeMenu()
{
    const std::vector<BadgeMenuItem> items = badgeMenuItems();
    if (items.empty())
        return;
    auto* menu = new QMenu;
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // The menu can still be open when this object is destroyed; the guarded pointer then turns the
    // choice into nothing.
    addItems(*menu, items, [self = QPointer(this)](BadgeMenuItem::Action action) {
        if (self)
            self->runMenuAction(action);
    });
    Q_EMIT badgeMenuShown(menu);
    const QRectF frame = m_badge->frame();
    QPoint at = QPointF(frame.right() + 4, frame.top()).toPoint();
    // Where it does not fit right of the badge it opens left of it: never over it.
    const int width = menu->sizeHint().width();
    // With the badge's panel ending at x 900 and a menu 200 wide, the menu would span 904 to 1104.
    // On a screen that ends at 1080 it moves to the left: from a badge that starts at 860 it opens
    // at 656.
    if (const QScreen* screen = m_badge->screen(); screen != nullptr && at.x() + width > screen->availableGeometry().right())
        at.setX(int(std::floor(badgeRect().left())) - 4 - width);
    OwnedMenus::shared().pop(menu, m_badge.get(), at, nullptr);
}

void InlineOverlays::runMenuAction(BadgeMenuItem::Action action)
{
    using Action = BadgeMenuItem::Action;
    switch (action) {
    case Action::checkNow:
        if (m_session != nullptr)
            m_session->checkNow();
        break;
    case Action::pause: Q_EMIT pauseRequested(); break;
    case Action::turnOffForAnHour:
    case Action::turnOffAlways:
        // Turning off is tied to an app, so without an identifier nothing is sent. The last
        // argument tells the hour from the lasting choice.
        if (const QString app = m_services.environment.appID(); !app.isEmpty())
            Q_EMIT turnOffRequested(app, m_services.environment.appName(), action == Action::turnOffForAnHour);
        break;
    case Action::reportProblem: Q_EMIT reportProblemRequested(badgeRect()); break;
    case Action::resetPosition:
        if (m_session != nullptr) {
            m_services.spots.resetSpots(m_services.environment.appID());
            Q_EMIT otherSpotsResetRequested();
            // The stored spot is not part of the signature, so without this the refresh would move
            // the badge but leave the pill at its old place.
            m_drawn.reset();
            refresh(*m_session);
        }
        break;
    case Action::summarizeChat:
        if (m_session != nullptr)
            Q_EMIT chatSummaryRequested(m_session->element(), badgeRect());
        break;
    case Action::signIn: Q_EMIT signInRequested(); break;
    case Action::update: Q_EMIT updateCardRequested(badgeRect()); break;
    case Action::predictionsOffInField: Q_EMIT predictionsOffRequested(false); break;
    case Action::predictionsOffInApp: Q_EMIT predictionsOffRequested(true); break;
    case Action::none: break;
    }
}
