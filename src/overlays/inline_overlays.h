#pragma once
// The one controller of what inline checking draws over another app's text field: the underline
// layer over the field and the badge beside it, with its menu. The app refreshes it whenever the
// followed editor session reports a change; a refresh places the badge every time but redraws
// the underlines only when what they show changed (the signature of the field). Clicks on an
// underline reach the app beneath; a global mouse monitor reports them here, and a plain click
// on a line opens that issue.
//
// Rectangles are in Qt's screen coordinates (top left origin, device-independent pixels); what
// the accessibility port reads is turned into them through the screens' scales. Main thread only.

#include "inline/inline_issue.h"
#include "overlays/badge_menu.h"
#include "overlays/inline_badge_model.h"
#include "overlays/overlay_grip.h"
#include "overlays/overlay_placement.h"
#include "platform/accessibility.h"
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
class EditorSession;
class MouseMonitor;
class OverlayPanel;
struct PanelDrag;
class OverlaySpots;
class QMenu;
class QQuickItem;
class SecureEventInput;
class UpdateRequired;
class WindowCompositing;

struct InlineOverlaysServices {
    Accessibility& accessibility;
    SecureEventInput& secureInput;
    OverlaySpots& spots;
    const UpdateRequired* updateRequired = nullptr;
    // None: never see-through, the underline layer is shaped to its lines.
    const WindowCompositing* compositing = nullptr;
    std::function<QList<PanelScreen>()> screens = [] { return desktopPanelScreens(); };
    // The followed app's display name and desktop entry id.
    std::function<QString()> appName = [] { return QString(); };
    std::function<QString()> appID = [] { return QString(); };
    // The user's first language, for the badge's language tag.
    std::function<QStringList()> preferredLanguages = [] { return QStringList(); };
    // A window-like overlay (a review popup, a card, a menu) is open: underline clicks wait.
    std::function<bool()> hasWindowLayer = [] { return false; };
    // The issue under a clicked underline and the rectangle clicked; the issues of the field at
    // the badge. Each answers whether a card opened.
    std::function<void(const InlineIssue&, const QRectF&)> openIssue = [](const InlineIssue&, const QRectF&) {};
    std::function<void(const QRectF&)> openIssues = [](const QRectF&) {};
    // Closes an open card; true when one was open.
    std::function<bool()> closeCard = [] { return false; };
    // Shown menus count as open overlays while they are open.
    std::function<void(QMenu*)> trackMenu = [](QMenu*) {};
    // The badge menu's actions that reach beyond the field.
    std::function<void()> pause = [] {};
    std::function<void(std::optional<std::chrono::seconds>)> turnOff = [](std::optional<std::chrono::seconds>) {};
    std::function<void(const QRectF&)> reportProblem = [](const QRectF&) {};
    std::function<bool()> hasOtherSpots = [] { return false; };  // the reading window's, for the app
    std::function<void()> resetOtherSpots = [] {};
    // Chat summaries: signed in to the account; whether the followed field shows an open chat
    // that a chat reader knows; the summary card for that chat, near the badge.
    std::function<bool()> signedIn = [] { return false; };
    std::function<bool(const AXElement&)> chatReadable = [](const AXElement&) { return false; };
    std::function<void(const AXElement&, const QRectF&)> summarizeChat = [](const AXElement&, const QRectF&) {};
};

class InlineOverlays : public QObject {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds withdrawPause{1600};
    static constexpr double clickSlop = 4;
    static constexpr double badgeRadius = 7;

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

    InlineBadgeModel& badgeModel() { return m_badgeModel; }
    OverlayGrip& badgeGrip() { return m_badgeGrip; }
    const std::vector<MarkSpot>& marked() const { return m_marked; }
    const std::vector<Mark>& marks() const { return m_marks; }
    const std::optional<Signature>& drawn() const { return m_drawn; }
    int underlinePlacements() const { return m_underlinePlacements; }
    OverlayPanel& underlinePanel() { return *m_underlines; }
    OverlayPanel& badgePanel() { return *m_badge; }
    // The badge as drawn, without its panel's margins.
    QRectF badgeRect() const;

    // The screen rectangle of the first word of an issue, unclipped; none for blanks.
    static std::optional<QRectF> anchorRect(const InlineIssue& issue, EditorSession& session, const QList<PanelScreen>& screens);
    // The first mark whose fragment, grown 1 point sideways and 3 up and down, holds the point.
    std::optional<MarkSpot> markAt(QPointF at) const;

private:
    void updateBadgeModel(EditorSession& session, const std::vector<InlineIssue>& issues);
    void placeUnderlines(const std::vector<InlineIssue>& issues, EditorSession& session, const QRectF& visible,
                         const QList<PanelScreen>& screens);
    void placeBadge();
    std::optional<QString> statusText(const std::optional<QString>& sessionFailure) const;
    bool clientRefused() const;
    QQuickItem* loadView(OverlayPanel& panel, const QString& type, const QVariantMap& properties);
    void shapeUnderlines();
    PanelDrag badgeDrag();
    GripSpace badgeSpace() const { return {m_badgeGrip.hasRoom(), m_badgeGrip.hasLiftRoom()}; }
    void hideBadge();
    void fitBadgeView();

    InlineOverlaysServices m_services;
    std::unique_ptr<OverlayPanel> m_underlines;
    std::unique_ptr<OverlayPanel> m_badge;
    QPointer<QQuickItem> m_underlineView;
    QPointer<QQuickItem> m_badgeView;
    InlineBadgeModel m_badgeModel;
    OverlayGrip m_badgeGrip;
    EditorSession* m_session = nullptr;
    std::optional<BadgeAround> m_badgeAround;
    std::optional<Signature> m_drawn;
    bool m_withdrawing = false;
    bool m_dragging = false;
    std::vector<MarkSpot> m_marked;
    std::vector<Mark> m_marks;
    std::optional<QPointF> m_pressedAt;
    int m_underlinePlacements = 0;
};
