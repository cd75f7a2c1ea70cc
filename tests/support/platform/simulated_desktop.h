#pragma once
// The accessibility port in memory: apps (a process id and a name), their windows and elements
// with text and attributes, focus, observers, and failures and timeouts on demand.
//
//   SimulatedDesktop desktop;
//   auto& app = desktop.addApp(501, "Notes");
//   auto& window = desktop.addWindow(app, "Draft", {100, 100, 600, 400});
//   auto& field = desktop.addTextArea(window, "Teh text", {110, 140, 500, 300});
//   desktop.focus(field);
//   field.setSelection({0, 3});
//
// Text elements count in UTF-16 units. Their geometry is a fixed grid: every unit is 8 points
// wide and every line 16 points high, from the top left of the element's frame. Notifications
// are delivered on the next turn of the event loop, or at once with flushNotifications().

#include "platform/accessibility.h"

#include <QHash>
#include <QObject>
#include <QSet>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

class SimulatedDesktop;

class SimulatedElement {
public:
    using ParameterizedHandler = std::function<AXResult<AXValue>(const AXValue& parameter)>;

    AXElement element() const;
    qint64 processId() const { return m_pid; }
    SimulatedElement* parent() const { return m_parent; }
    const std::vector<SimulatedElement*>& children() const { return m_children; }

    // An attribute with a fixed value; it takes precedence over what the element computes.
    SimulatedElement& set(const QString& attribute, AXValue value);
    SimulatedElement& unset(const QString& attribute);
    SimulatedElement& setSettable(const QString& attribute, bool settable);
    SimulatedElement& setRole(const QString& role) { return set(AXAttribute::role, role); }
    SimulatedElement& setSubrole(const QString& subrole) { return set(AXAttribute::subrole, subrole); }
    SimulatedElement& setFrame(const QRectF& frame);
    SimulatedElement& onParameterized(const QString& attribute, ParameterizedHandler handler);
    // Runs `change` once, just before the next read of the attribute answers (a key the user
    // types between two reads of the app).
    SimulatedElement& beforeRead(const QString& attribute, std::function<void()> change);

    // Failures: reads, parameterised reads and writes of the attribute give the error.
    // failSetting with success takes a write failure back.
    SimulatedElement& fail(const QString& attribute, AXError error);
    SimulatedElement& failSetting(const QString& attribute, AXError error);
    // Every call on the element runs past its messaging timeout (cannotComplete).
    SimulatedElement& hang(bool hangs = true);

    // Text. An element with text answers "AXValue", "AXNumberOfCharacters", "AXSelectedText",
    // "AXSelectedTextRange", "AXStringForRange" and "AXBoundsForRange", and takes writes of the
    // value, the selected range and the selected text (when editable).
    SimulatedElement& setText(const QString& text);
    SimulatedElement& setSelection(AXRange range);
    SimulatedElement& setEditable(bool editable);
    // The text that range-based attributes count, when it differs from the value (Chromium).
    SimulatedElement& setEditorText(const QString& editorText);
    // "AXStringForRange" clamps ranges past the end (true) or refuses them (false, the default).
    SimulatedElement& setClampsRanges(bool clamps);
    // Writes answer success but change nothing.
    SimulatedElement& ignoreWrites(bool ignores = true);
    // The port says the element takes text only by paste (Gecko).
    SimulatedElement& takeTextOnlyByPaste(bool pasteOnly = true);
    QString text() const { return m_text; }
    AXRange selection() const { return m_selection; }
    bool hasText() const { return m_hasText; }

private:
    friend class SimulatedDesktop;
    SimulatedElement(SimulatedDesktop& desktop, int id, qint64 pid, SimulatedElement* parent);

    QString rangeText() const { return m_editorText.value_or(m_text); }
    std::optional<QRectF> frame() const;
    AXResult<AXValue> computed(const QString& attribute) const;
    AXResult<AXValue> parameterized(const QString& attribute, const AXValue& parameter) const;
    AXError write(const QString& attribute, const AXValue& value);
    bool settableByDefault(const QString& attribute) const;
    void replace(AXRange range, const QString& replacement);

    SimulatedDesktop& m_desktop;
    int m_id;
    qint64 m_pid;
    SimulatedElement* m_parent;
    std::vector<SimulatedElement*> m_children;
    bool m_destroyed = false;
    bool m_hangs = false;
    QHash<QString, AXValue> m_attributes;
    QHash<QString, bool> m_settable;
    QHash<QString, AXError> m_failures;
    QHash<QString, AXError> m_writeFailures;
    QHash<QString, ParameterizedHandler> m_parameterized;
    QHash<QString, std::function<void()>> m_beforeRead;
    bool m_hasText = false;
    bool m_editable = true;
    bool m_clamps = false;
    bool m_ignoresWrites = false;
    bool m_pasteOnly = false;
    QString m_text;
    std::optional<QString> m_editorText;
    AXRange m_selection;
};

class SimulatedDesktop final : public QObject, public Accessibility {
public:
    SimulatedDesktop();
    ~SimulatedDesktop() override;

    // --- Building the desktop ---
    SimulatedElement& addApp(qint64 processId, const QString& name, bool chromium = false);
    SimulatedElement& addWindow(SimulatedElement& app, const QString& title, const QRectF& frame);
    SimulatedElement& addElement(SimulatedElement& parent, const QString& role, const QRectF& frame = {});
    SimulatedElement& addTextField(SimulatedElement& parent, const QString& text, const QRectF& frame);
    SimulatedElement& addTextArea(SimulatedElement& parent, const QString& text, const QRectF& frame);
    // Makes the element's app the front app and the element its focused element, and tells the
    // observers of that app. A null element leaves the app without focus.
    void focus(SimulatedElement& element);
    void focusApp(SimulatedElement& app);
    // The element becomes its app's focused element, and no observer is told (yet); the app's
    // own element leaves it without focus.
    void focusUntold(SimulatedElement& element);
    // The element and its descendants go away: calls on them give invalidUIElement.
    void destroy(SimulatedElement& element);
    SimulatedElement* find(const AXElement& element) const;
    SimulatedElement* frontApp() const { return m_frontApp; }

    // --- Failures and state on demand ---
    void failObserverCreation(bool fails) { m_failObservers = fails; }
    // The next `times` registrations of notifications give the error.
    void failNotificationRegistration(AXError error, int times);
    // The app is not on the accessibility bus yet (as one started a moment ago): its application
    // element is a null one. Joining tells the arrival watches unless `tell` is false.
    void leaveBus(qint64 processId) { m_offBus.insert(processId); }
    void joinBus(qint64 processId, bool tell = true);
    // The port holds the app's calls back, as after its calls ran out of time: isAnswering is false
    // for its elements, and every call on them gives cannotComplete at once.
    void holdBack(qint64 processId, bool held) { held ? void(m_heldBack.insert(processId)) : void(m_heldBack.remove(processId)); }
    // A call on a hung element holds its app back from then on, as the real port does once a call
    // ran out of time.
    void holdBackAfterHangs(bool holds) { m_holdBackAfterHangs = holds; }
    // Whether "AXManualAccessibility" was switched on for the app.
    bool manualAccessibilityEnabled(qint64 processId) const { return m_manualAccessibility.contains(processId); }
    // Answers cutsSelectedTextFromRange as a port whose batches cut the selected text from the
    // range just read.
    void setCutsSelectedTextFromRange(bool cuts) { m_cutsSelectedText = cuts; }

    // Reads without waiting (requestBoundsForRange, requestFrame, requestFocusedUIElement): off by default, when the code
    // under test reads synchronously. Once on, each question waits until answerQuestions answers
    // it with what the synchronous read gives then, or with `error` (what the real port gives for
    // a malformed answer or one that ran out of time); a question never answered stays out.
    void askWithoutWaiting(bool on) { m_asksWithoutWaiting = on; }
    std::size_t questionsOut() const { return m_questions.size(); }
    void answerQuestions(std::optional<AXError> error = std::nullopt);

    // --- What the code under test did ---
    // The attribute names read from the element (plain and parameterised), in order.
    QStringList reads(const SimulatedElement& element) const;
    void clearReads() { m_reads.clear(); }
    // The timeout in seconds that bounds calls on the element (0: none was set anywhere).
    double messagingTimeout(const AXElement& element) const;
    // Calls that ran past their timeout on hanging elements, with the timeout that bounded them.
    const std::vector<double>& timedOutCalls() const { return m_timedOut; }

    // Queues a notification for the observers that watch it (sent by the element's changes too).
    void post(const SimulatedElement& element, const QString& notification);
    // Delivers the queued notifications now, or once the notification hold ends.
    void flushNotifications();
    int notificationHolds() const { return m_notificationHolds; }

    // --- Accessibility ---
    AXElement systemWideElement() override;
    AXElement applicationElement(qint64 processId) override;
    AXResult<AXValue> copyAttribute(const AXElement& element, const QString& attribute) override;
    AXResult<AXValue> copyParameterizedAttribute(const AXElement& element, const QString& attribute,
                                                 const AXValue& parameter) override;
    AXError setAttribute(const AXElement& element, const QString& attribute, const AXValue& value) override;
    AXResult<bool> isAttributeSettable(const AXElement& element, const QString& attribute) override;
    AXResult<qint64> processIdentifier(const AXElement& element) override;
    AXError setMessagingTimeout(const AXElement& element, double seconds) override;
    bool isChromiumElement(const AXElement& element) override;
    bool takesTextOnlyByPaste(const AXElement& element) override;
    std::unique_ptr<AXObserver> createObserver(qint64 processId, AXObserver::Callback callback) override;
    void beginNotificationHold() override { ++m_notificationHolds; }
    void endNotificationHold() override;
    ArrivalWatch watchArrival(qint64 processId, std::function<void()> arrived) override;
    bool cutsSelectedTextFromRange() const override { return m_cutsSelectedText; }
    bool isAnswering(const AXElement& element) override;
    bool requestBoundsForRange(const AXElement& element, AXRange range, const QString& text, RectAnswer answered) override;
    bool requestFrame(const AXElement& element, RectAnswer answered) override;
    bool requestFocusedUIElement(const AXElement& application, ElementAnswer answered) override;

private:
    friend class SimulatedElement;
    class Observer;
    struct App {
        QString name;
        bool chromium = false;
        SimulatedElement* element = nullptr;
        SimulatedElement* focused = nullptr;
    };

    SimulatedElement& make(qint64 pid, SimulatedElement* parent);
    // The element the call goes to, or the error it gives before reaching it.
    AXResult<SimulatedElement*> reach(const AXElement& element, bool isRead, const QString& attribute);
    AXResult<AXValue> systemWideAttribute(const QString& attribute) const;
    const App* appOf(qint64 pid) const;

    std::vector<std::unique_ptr<SimulatedElement>> m_elements;
    std::map<qint64, App> m_apps;
    SimulatedElement* m_frontApp = nullptr;
    bool m_failObservers = false;
    AXError m_registrationError = AXError::success;
    int m_registrationFailures = 0;
    QSet<qint64> m_manualAccessibility;
    bool m_cutsSelectedText = false;
    std::vector<std::pair<QString, QString>> m_reads;
    QHash<QString, double> m_timeouts;
    std::vector<double> m_timedOut;
    std::vector<Observer*> m_observers;
    std::vector<std::pair<AXElement, QString>> m_pending;
    bool m_flushScheduled = false;
    int m_notificationHolds = 0;
    QSet<qint64> m_offBus;
    QSet<qint64> m_heldBack;
    bool m_holdBackAfterHangs = false;
    std::vector<std::pair<qint64, std::weak_ptr<std::function<void()>>>> m_arrivals;
    struct Question {
        AXElement element;
        std::optional<AXRange> range;  // none: the frame
        RectAnswer answered;
        ElementAnswer focused;  // set: the application's focused element
    };
    bool m_asksWithoutWaiting = false;
    std::vector<Question> m_questions;
};
