#pragma once
// The one controller of what inline checking draws over another app's text field: the underline
// layer over the field, the badge beside it with its menu, and the rewrite pill beside a
// selection. The app refreshes it whenever the followed editor session reports a change; a
// refresh places the badge every time but redraws the underlines and the pill only when what
// they show changed (the signature of the field). Clicks on an underline reach the app beneath;
// a global mouse monitor reports them here, and a plain click on a line opens that issue. The
// badge and the pill can be dragged within an area around the field or the selection, which
// shows while the drag lasts; where they are let go is kept per app.
//
// Rectangles are in Qt's screen coordinates (top left origin, device-independent pixels); what
// the accessibility port reads is turned into them through the screens' scales. Main thread only.

#include "inline/inline_issue.h"
#include "overlays/badge_menu.h"
#include "overlays/inline_badge_model.h"
#include "overlays/inline_overlays_environment.h"
#include "overlays/inline_pill_model.h"
#include "overlays/overlay_drag_area.h"
#include "overlays/overlay_grip.h"
#include "overlays/overlay_placement.h"
#include "overlays/panel_drag.h"
#include "platform/accessibility.h"
#include "ui/layers.h"
#include "ui/panel_placement.h"

#include <QObject>
#include <QPointer>
#include <QRectF>
#include <QUuid>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Accessibility;
class EditorGeometry;
class EditorSession;
class MouseMonitor;
class OverlayPanel;
class OverlaySpots;
class QMenu;
class QQuickItem;
class SecureEventInput;
class OverlayToolTip;
class Speaker;
class UpdateRequired;
class WindowCompositing;

// The selection a pill action acts on, in the followed session's text.
struct PillSelection {
    QString text;
    SuggestionRange range;
    QRectF anchor;  // the pill as drawn
    // The language recorded for the paragraph that holds the selection's start.
    std::optional<QString> language;
};

struct InlineOverlaysServices {
    Accessibility& accessibility;
    SecureEventInput& secureInput;
    OverlaySpots& spots;
    const UpdateRequired* updateRequired = nullptr;
    // None: never see-through, the underline layer is shaped to its lines.
    const WindowCompositing* compositing = nullptr;
    InlineOverlaysEnvironment& environment;
    // The shown rewrite pill's overlay entry: registers it with its close action (closing the
    // overlays registered before it) and gives the function that takes the entry out again.
    Layers::Registration registerPill = Layers::sharedRegistration(Layers::Kind::rewritePill);
    // The pill offers Ask about the selection (`askAboutSelectionRequested`); false leaves it out.
    bool offersAsk = false;
};

class InlineOverlays : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds withdrawPause{1600};
    static constexpr double clickSlop = 4;
    static constexpr double badgeRadius = 7;
    static constexpr std::chrono::milliseconds pillArrival{150};
    static constexpr std::chrono::milliseconds pillLeave{100};
    static constexpr std::chrono::milliseconds settleTime{150};

    // The first and last line rectangles of a selection (the app's coordinates, cut to `visible`),
    // which the pill stands by: only a few words at each end are measured, so that a long
    // selection costs what a short one does; an end out of sight stands at that edge of `visible`.
    // None when the lines are unknown or no end is in sight.
    static std::optional<std::pair<QRectF, QRectF>> selectionLines(EditorGeometry& geometry, AXRange range, const QString& text,
                                                                   const QRectF& visible);

    // What the last full refresh drew; an equal one draws nothing new.
    struct Signature {
        QString text;
        std::vector<QUuid> issues;
        std::optional<SuggestionRange> selection;
        QRectF editor;
        QRectF visible;
        std::optional<QRectF> anchor;
        bool marksRun = false;
        friend bool operator==(const Signature&, const Signature&) = default;
    };
    // One clickable underline fragment, in screen coordinates.
    struct MarkSpot {
        QUuid id;
        QRectF rect;
        friend bool operator==(const MarkSpot&, const MarkSpot&) = default;
    };
    // One line of the underline layer, in the layer's coordinates.
    struct Mark {
        QRectF rect;
        SuggestionCategory category = SuggestionCategory::grammar;
        friend bool operator==(const Mark&, const Mark&) = default;
    };

    explicit InlineOverlays(InlineOverlaysServices services, QObject* parent = nullptr);
    ~InlineOverlays() override;

    void refresh(EditorSession& session);
    // The field cannot be checked here: the badge shows it briefly, then `after` runs.
    void withdraw(std::function<void()> after);
    void hideAll();
    // The session the badge and the underline clicks act on; none when the field is left.
    void follow(EditorSession* session);

    // Hears the left button through the monitor from now on (nothing when it is not granted).
    void listen(MouseMonitor& monitor);
    // The global mouse monitor's left button, in screen points.
    void leftMouseDown(QPointF at);
    void leftMouseUp(QPointF at, int clickCount, Qt::KeyboardModifiers modifiers, bool ours);

    void badgeClicked();
    void showBadgeMenu();
    std::vector<BadgeMenuItem> badgeMenuItems() const;
    void runMenuAction(BadgeMenuItem::Action action);
    // The sign-in card's "Not Now": the prompt waits a day, and the badge's dot goes.
    void signInLater();

    // The pill's actions.
    void askAboutSelection();
    void openRewrite(bool translate);
    void speakSelection();

    InlineBadgeModel& badgeModel() { return m_badgeModel; }
    OverlayGrip& badgeGrip() { return m_badgeGrip; }
    InlinePillModel& pillModel() { return m_pillModel; }
    OverlayGrip& pillGrip() { return m_pillGrip; }
    OverlayPanel& pillPanel() { return *m_pill; }
    OverlayDragArea& dragArea() { return m_dragArea; }
    // The pill waits for the other overlays to close.
    bool pillWaits() const { return m_pillWaits; }
    bool isPillLeaving() const;
    const std::optional<PillAround>& pillAround() const { return m_pillAround; }
    const std::vector<MarkSpot>& marked() const { return m_marked; }
    const std::vector<Mark>& marks() const { return m_marks; }
    const std::optional<Signature>& drawn() const { return m_drawn; }
    int underlinePlacements() const { return m_underlinePlacements; }
    // At most this many issues whose places are not known yet are read in one turn of the event
    // loop (a few round trips to the app each); the rest are placed in the turns that follow.
    static constexpr int placesReadPerTurn = 4;
    OverlayPanel& underlinePanel() { return *m_underlines; }
    OverlayPanel& badgePanel() { return *m_badge; }
    // The badge and the pill as drawn, without their panels' margins.
    QRectF badgeRect() const;
    QRectF pillRect() const;

    // The screen rectangle of the first word of an issue, unclipped; none for blanks.
    static std::optional<QRectF> anchorRect(const InlineIssue& issue, EditorSession& session, const QList<PanelScreen>& screens);
    // The first mark whose fragment, grown 1 point sideways and 3 up and down, holds the point.
    std::optional<MarkSpot> markAt(QPointF at) const;

Q_SIGNALS:
    // A click on an underline asks for its issue's card, by the rectangle clicked; a click on the
    // badge's count asks for the issues card of the field, by the badge.
    void openIssueRequested(const InlineIssue& issue, const QRectF& rect);
    void openIssuesRequested(const QRectF& badge);
    // The badge menu's Pause for 1 Hour, Report a Problem (by the badge), the account's Sign In,
    // and Turn Off Predictions in the field or in the whole app.
    void pauseRequested();
    void reportProblemRequested(const QRectF& badge);
    void signInRequested();
    void predictionsOffRequested(bool inApp);
    // Reset Position: the places the reading window keeps for the followed app go too.
    void otherSpotsResetRequested();
    // Summarize This Chat: the summary card for the chat of that field, near the badge.
    void chatSummaryRequested(const AXElement& field, const QRectF& badge);
    // Turn Off in the followed app, for an hour or until turned back on.
    void turnOffRequested(const QString& bundleID, const QString& name, bool forAnHour);
    // A click on a badge whose field needs an account asks for the sign-in card (whether the last
    // sign-in ended by itself, whether it is for the user's own key); the menu's Update Parlavent
    // asks for the update card of a refused version. Both by the badge.
    void signInCardRequested(const QRectF& badge, bool ended, bool ownKey);
    void updateCardRequested(const QRectF& badge);
    // The sign-in card's "Not Now" reached the badge: signing in is put off for a day.
    void signInLaterChosen();
    // The badge menu as it opens: it counts as an open overlay while it is open. Its owner is the
    // menu itself, which goes when it closes.
    void badgeMenuShown(QMenu* menu);
    // The pill's Rewrite and Translate, and its Ask, on the selection; Ask's anchor is in
    // accessibility coordinates (physical pixels), as the Ask card is placed.
    void rewriteRequested(const PillSelection& selection, bool translate);
    void askAboutSelectionRequested(const PillSelection& selection);

private:
    enum class Floating { badge, pill };

    // The badge's or the pill's drag, asked of the overlays.
    class FloatingDrag final : public PanelDrag {
    public:
        FloatingDrag(InlineOverlays& overlays, Floating which) : m_overlays(overlays), m_which(which) {}
        bool dragBegins() override;
        QRectF dragHeld(const QRectF& proposed) override;
        void dragEnded(const QRectF& frame) override;

    private:
        InlineOverlays& m_overlays;
        Floating m_which;
    };

    void updateBadgeModel(EditorSession& session, const std::vector<InlineIssue>& issues);
    void placeUnderlines(const std::vector<InlineIssue>& issues, EditorSession& session, const QRectF& visible,
                         const QList<PanelScreen>& screens);
    void placeBadge();
    void placePill(EditorSession& session, const QRectF& visible, const QList<PanelScreen>& screens);
    void showPill(const QRectF& frame);
    void hidePill();
    // The settled selection of the followed session, when it still maps onto its text.
    std::optional<PillSelection> selection() const;
    void watchSpeaker();
    // Stops the pill's read-aloud unless it reads `text`.
    void stopSpoken(const std::optional<QString>& text);
    std::optional<QString> statusText(const std::optional<QString>& sessionFailure) const;
    bool clientRefused() const;
    OverlayPanel& panelOf(Floating which) const { return which == Floating::badge ? *m_badge : *m_pill; }
    OverlayGrip& gripOf(Floating which) { return which == Floating::badge ? m_badgeGrip : m_pillGrip; }
    GripSpace spaceOf(Floating which) const;
    // The view's size less the grip's room: what the panel shows.
    QSizeF visualSize(Floating which) const;
    void wireGrip(Floating which);
    void fitView(Floating which);
    std::optional<QRectF> dragBounds(Floating which) const;
    void letGo(Floating which, const QRectF& frame);
    void settle(Floating which, const QRectF& rect);
    void dropDrag(Floating which);
    void hideBadge();

    InlineOverlaysServices m_services;
    // Before the panels, which ask them until they go.
    FloatingDrag m_badgeDrag{*this, Floating::badge};
    FloatingDrag m_pillDrag{*this, Floating::pill};
    std::unique_ptr<OverlayPanel> m_underlines;
    std::unique_ptr<OverlayPanel> m_badge;
    std::unique_ptr<OverlayPanel> m_pill;
    std::unique_ptr<OverlayToolTip> m_tips;
    QPointer<QQuickItem> m_underlineView;
    QPointer<QQuickItem> m_badgeView;
    QPointer<QQuickItem> m_pillView;
    InlineBadgeModel m_badgeModel;
    InlinePillModel m_pillModel;
    OverlayGrip m_badgeGrip;
    OverlayGrip m_pillGrip;
    OverlayDragArea m_dragArea;
    EditorSession* m_session = nullptr;
    std::optional<BadgeAround> m_badgeAround;
    std::optional<PillAround> m_pillAround;
    std::function<void()> m_pillLayerOut;  // takes the shown pill's overlay entry out
    QSizeF m_pillSize;  // what the shown pill shows
    bool m_pillWaits = false;
    // The words a pill action's card was opened for: the pill comes back over them.
    std::optional<PillSelection> m_pillWaitsFor;
    bool m_pillLeaving = false;
    std::optional<QString> m_spoken;
    QMetaObject::Connection m_speakerWatch;
    std::optional<Signature> m_drawn;
    bool m_withdrawing = false;
    std::optional<Floating> m_dragged;
    std::vector<MarkSpot> m_marked;
    std::vector<Mark> m_marks;
    bool m_linesCut = false;  // the marks were drawn for a window cut to them
    std::optional<QPointF> m_pressedAt;
    int m_underlinePlacements = 0;
    bool m_placesLeft = false;  // the last placement left issues to read in a later turn
    bool m_placingQueued = false;
};
