#pragma once
// The selection pill: a small control beside text the user has just selected with the mouse in
// another app, offering Ask, Translate and Read aloud on it. It is for text that cannot be edited
// (documents, pages, messages); an editable field has the badge and the inline cards instead. It
// follows the left button through the mouse monitor, decides 0.25 s after a release that made a
// selection whether the gesture deserves a pill, reads the selection through accessibility and
// shows the pill in its own panel, which never takes the keyboard. The next press elsewhere, key,
// scroll or app switch hides it. An app that does not share its selection still gets a pill: a
// press copies the text first, and where even that cannot be done a card says to paste it in
// Write.
//
// Rectangles are in Qt's screen coordinates (top left origin, points), except the selection's
// rectangles of a SelectionContext, which stay in accessibility coordinates as every read
// selection carries them. Main thread only.

#include "capture/selection_context.h"
#include "common/task_scope.h"
#include "inline/inline_settings.h"
#include "overlays/overlay_drag_area.h"
#include "overlays/overlay_grip.h"
#include "overlays/overlay_panel.h"
#include "overlays/selection_pill_environment.h"
#include "overlays/selection_pill_rules.h"
#include "ui/hidden_window_release.h"
#include "ui/layers.h"
#include "ui/panel_placement.h"

#include <QCoro/QCoroTask>
#include <QObject>
#include <QPointer>
#include <QUuid>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stop_token>

class Clock;
class Announcer;
class OverlaySpots;
class WindowCompositing;
class QMenu;
class QQuickItem;
class Speaker;
class Workspace;

// What the pill's view shows and calls.
class SelectionPillModel : public QObject {
    Q_OBJECT
    // A copy for a pill that read nothing runs: the segments take no press.
    Q_PROPERTY(bool isBusy READ isBusy NOTIFY isBusyChanged)
    // What the pill's view (the rewrite pill's, without Rewrite) reads.
    Q_PROPERTY(bool busy READ isBusy NOTIFY isBusyChanged)
    Q_PROPERTY(bool canAsk READ canAsk CONSTANT)
    Q_PROPERTY(bool canRewrite READ canRewrite CONSTANT)
    // The shared speaker speaks something: Read aloud shows Stop, the other segments dim.
    Q_PROPERTY(bool speaking READ speaking NOTIFY speakingChanged)
public:
    using QObject::QObject;
    bool isBusy() const { return m_isBusy; }
    void setBusy(bool busy);
    bool canAsk() const { return true; }
    bool canRewrite() const { return false; }
    bool speaking() const { return m_speaking; }
    void setSpeaking(bool speaking);

    Q_INVOKABLE void ask() { Q_EMIT askRequested(); }
    Q_INVOKABLE void rewrite() {}
    Q_INVOKABLE void translate() { Q_EMIT translateRequested(); }
    Q_INVOKABLE void speak() { Q_EMIT speakRequested(); }
    Q_INVOKABLE void showMenu() { Q_EMIT menuRequested(); }

Q_SIGNALS:
    void isBusyChanged();
    void speakingChanged();
    // The segments the user pressed: Ask, Translate, Read aloud (or Stop) and the menu.
    void askRequested();
    void translateRequested();
    void speakRequested();
    void menuRequested();

private:
    bool m_isBusy = false;
    bool m_speaking = false;
};

// The card that replaces the pill when the selection can be neither read nor copied.
class SelectionPillCardModel : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString appName READ appName CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString message READ message CONSTANT)
public:
    explicit SelectionPillCardModel(QString appName, QObject* parent = nullptr) : QObject(parent), m_appName(std::move(appName)) {}
    QString appName() const { return m_appName; }
    QString message() const;
    QString title() const;
    Q_INVOKABLE void openWrite() { Q_EMIT writeRequested(); }

Q_SIGNALS:
    // The card's "Open Write".
    void writeRequested();

private:
    QString m_appName;
};

// The accessibility side of `SelectionPillEnvironment::watchWindows`: an observer of the app's
// window moves and size changes, kept while the result lives.
std::shared_ptr<void> watchAppWindows(Accessibility& accessibility, qint64 processId, std::function<void()> moved);

struct SelectionPillServices {
    SelectionPillEnvironment& environment;
    Workspace& workspace;
    Clock& clock;
    InlineSettings& settings;
    OverlaySpots& spots;
    Speaker& speaker;
    qint64 ownProcessId = 0;
    // Registers the pill as the selection-pill overlay with its close action (closing the others)
    // and gives the function that withdraws it.
    Layers::Registration registerLayer = Layers::sharedRegistration(Layers::Kind::selectionPill);
    // Where the card's words go for assistive technologies; none: nowhere.
    Announcer* announcer = nullptr;
    // None: never see-through, the panel is cut to the pill's shape.
    const WindowCompositing* compositing = nullptr;
    // False in tests of the decisions: no panel, card, or speaker observation is shown or made.
    bool drawsOnScreen = true;
    // How long the panel stays made once hidden.
    std::chrono::milliseconds releaseAfter = HiddenWindowRelease::defaultAfter;
};

class SelectionPill : public QObject, private PanelDrag {
    Q_OBJECT
public:
    static constexpr std::chrono::milliseconds settleDelay{250};
    static constexpr double selectionDistance = 4;
    static constexpr qsizetype maximumLength = 20000;
    static constexpr double boundsReach = 32;
    static constexpr double liftMargin = 6;

    enum class Action { ask, translate, readAloud };

    // A gesture that made a selection, 0.25 s after its release.
    struct Settled {
        qint64 pid = 0;
        QPointF down;
        QPointF up;
        bool textPointer = false;
        // The release in accessibility coordinates.
        QPointF upOnScreen;
        friend bool operator==(const Settled&, const Settled&) = default;
    };

    // The pill on screen.
    struct Shown {
        QUuid id;
        qint64 pid = 0;
        QString bundleID;
        QString name;
        std::optional<SelectionContext> context;  // none: a press copies
        QRectF line;  // the anchor beside which the pill stands
        QRectF screen;  // the visible frame of the release's screen
    };

    explicit SelectionPill(SelectionPillServices services, QObject* parent = nullptr);
    ~SelectionPill() override;

    // Follows gestures, apps and settings from now on; later calls do nothing.
    void start();
    // Withdraws the pill, its card and its watchers; safe at any time.
    void hide();

    void askTapped() { tapped(Action::ask); }
    void translateTapped() { tapped(Action::translate); }
    void readAloudTapped() { tapped(Action::readAloud); }
    // The card's "Open Write".
    void openWrite(Action action);
    // The pill's context menu; none while no pill shows. The caller owns it.
    QMenu* menu();

    // The steps of a gesture, also reached by tests.
    void leftButton(bool down, QPointF at, QPointF onScreen, int clickCount, Qt::KeyboardModifiers modifiers);
    // A first look that read nothing holds the copy pill back and asks for another (lookAgain): an
    // app tells where its focus and selection went through events, which a busy app sends late.
    // The last look shows the copy pill.
    enum class SettledLook { first, last };
    enum class SettledOutcome { decided, lookAgain };
    SettledOutcome settled(const Settled& gesture, SettledLook look = SettledLook::last);
    void appActivated();
    // Another press, a key or a scroll anywhere but on our windows: hides the pill unless a copy
    // runs.
    void otherInput();

    const std::optional<Shown>& shown() const { return m_shown; }
    std::optional<Action> cardFor() const { return m_cardFor; }
    const std::optional<QString>& spoken() const { return m_spoken; }
    bool isFollowing() const { return m_following; }
    SelectionPillModel& model() { return m_model; }
    OverlayGrip& grip() { return m_grip; }
    // Made at the first showing; released once hidden a while, and made again at the next.
    OverlayPanel& panel() { return *m_panel; }
    bool hasPanel() const { return m_panel != nullptr; }
    OverlayPanel* cardPanel() { return m_card; }
    OverlayDragArea* dragArea() { return m_dragArea.get(); }
    QQuickItem* view() const { return m_view; }

    // The panel's frame for the pill's rectangle, with the grip's strip and lift room, and back.
    QRectF panelFrame(const QRectF& pill) const;
    QRectF pillRect(const QRectF& panel) const;
    // Where the pill may be dragged; none while no pill shows.
    std::optional<QRectF> dragAreaFrame() const;
    // Dragging the pill: it may start while a pill shows, stays in the drag area and is
    // remembered per app where it was let go.
    bool dragBegins() override;
    QRectF dragHeld(const QRectF& proposed) override;
    void dragEnded(const QRectF& frame) override;
    // The card's frame of the size against the pill's rectangle.
    static QRectF cardFrame(QSizeF card, const QRectF& pill, const QRectF& line, const QRectF& screen);

Q_SIGNALS:
    // A gesture that made a selection has settled; the pill decides on it next.
    void gestureSettled(const SelectionPill::Settled& gesture);
    // The pill's Translate, and its Ask (with the app's id), on the selection; the pill has gone.
    void translateRequested(const SelectionContext& context);
    void askRequested(const SelectionContext& context, const std::optional<QString>& bundleID);
    // The card's "Open Write": Write empty, or ready for text to translate.
    void writeRequested(bool pasteToTranslate);
    // The menu's Turn Off in the pill's app, for an hour or until turned back on, and its Settings….
    void turnOffRequested(const QString& bundleID, const QString& name, bool forAnHour);
    void settingsRequested();

private:
    struct Press {
        QPointF at;
        int clickCount = 1;
        bool shift = false;
        bool textPointer = false;
    };

    void updateMonitor();
    void settingsChanged();
    selection_pill_rules::App appFacts(const RunningApplication& app);
    bool pointerIsText() const;
    void pressEnded(bool textPointer, QPointF at, QPointF onScreen);
    void show(Shown shown);
    // Makes the panel and its view, once, when the pill first shows.
    void makePanel();
    void releasePanel();
    void noPill(const QString& bundleID, const std::optional<SelectionContext>& context, const std::optional<DraftArrival>& miss,
                bool textPointer) const;
    void stopSpokenText();
    void tapped(Action action);
    void perform(Action action, const SelectionContext& context);
    void copyThenPerform(Action action, const Shown& shown);
    QCoro::Task<> copyTask(Action action, QUuid id, std::stop_token token);
    void place();
    // Sets the panel's frame for the pill's rectangle with the grip's room as it is now.
    void applyFrame();
    void fadeIn();
    void fadeOut();
    void showCard(Action action);
    void closeCard();
    std::optional<QRectF> screenAt(QPointF at) const;
    // Whether a press at the desktop's position lands on a window of ours.
    bool isOurs(QPointF onScreen, QPointF* points = nullptr) const;
    void dropAt(const QRectF& pill);
    QSizeF pillSize() const;

    SelectionPillServices m_services;
    bool m_started = false;
    bool m_following = false;
    std::optional<Press> m_press;
    std::map<qint64, selection_pill_rules::App> m_apps;
    std::optional<Shown> m_shown;
    std::function<void()> m_withdrawLayer;
    SelectionPillModel m_model;
    OverlayGrip m_grip;
    std::unique_ptr<OverlayPanel> m_panel;
    // Drawn under the pill while it is dragged.
    std::unique_ptr<OverlayDragArea> m_dragArea;
    QQuickItem* m_view = nullptr;
    HiddenWindowRelease m_release{[this] { releasePanel(); }, m_services.releaseAfter};
    QRectF m_pillRect;  // where the pill stands, without the grip's room
    QPointer<OverlayPanel> m_card;
    std::optional<Action> m_cardFor;
    bool m_isDragging = false;
    std::optional<QRectF> m_dragBounds;  // the drag area, fixed when the drag begins
    std::optional<QString> m_spoken;
    std::shared_ptr<void> m_windowWatch;
    bool m_lastPillOn = false;
    std::unique_ptr<MouseMonitor> m_mouse;
    TaskScope m_settling;
    TaskScope m_copies;
    TaskScope m_drops;
};
