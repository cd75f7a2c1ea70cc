#pragma once
// The accessibility port: other apps' elements, their attributes and parameterised attributes,
// settable tests, observers and messaging timeouts.
//
// Attributes are named as the features name them ("AXValue", "AXSelectedTextRange", …; see
// AXAttribute below). Every offset and length is in UTF-16 units, whatever the platform counts:
// the implementation converts. Calls are synchronous, run on the main thread, and are bounded by
// the element's messaging timeout (the system-wide element's timeout when the element has none).
//
// LinuxAccessibility (platform/linux) speaks AT-SPI2; tests use SimulatedDesktop (tests/support).

#include <QHashFunctions>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariantMap>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

// The accessibility error codes. The numbers are the ones written into results and logs.
enum class AXError : std::int32_t {
    success = 0,
    failure = -25200,
    illegalArgument = -25201,
    invalidUIElement = -25202,
    invalidUIElementObserver = -25203,
    cannotComplete = -25204,  // also a call that ran past the messaging timeout
    attributeUnsupported = -25205,
    actionUnsupported = -25206,
    notificationUnsupported = -25207,
    notImplemented = -25208,
    notificationAlreadyRegistered = -25209,
    notificationNotRegistered = -25210,
    apiDisabled = -25211,
    noValue = -25212,
    parameterizedAttributeUnsupported = -25213,
    notEnoughPrecision = -25214,
};

inline std::int32_t codeOf(AXError error)
{
    return static_cast<std::int32_t>(error);
}

// An element of another app (or the system-wide element, or an application element). Copies
// refer to the same element; two handles are equal when they name the same element.
class AXElement {
public:
    AXElement() = default;
    AXElement(QString identity, std::shared_ptr<void> handle) : m_identity(std::move(identity)), m_handle(std::move(handle)) {}

    bool isNull() const { return m_identity.isEmpty(); }
    // A stable name of the element, unique within its port (used for equality and hashing).
    const QString& identity() const { return m_identity; }
    // The implementation's own object behind the handle.
    template <class T> T* handle() const { return static_cast<T*>(m_handle.get()); }

    friend bool operator==(const AXElement& a, const AXElement& b) { return a.m_identity == b.m_identity; }

private:
    QString m_identity;
    std::shared_ptr<void> m_handle;
};

inline size_t qHash(const AXElement& element, size_t seed = 0)
{
    return qHash(element.identity(), seed);
}

// A range of text: location and length in UTF-16 units (signed, as the platform's range record).
struct AXRange {
    qint64 location = 0;
    qint64 length = 0;
    friend bool operator==(const AXRange&, const AXRange&) = default;
};

// Text with attributes. `attributes` holds those of its first run: "AXFont" (a map with
// "AXFontName" and "AXFontSize") and "AXForegroundColor" (a QColor) when the app reports them.
struct AXAttributedString {
    QString string;
    QVariantMap attributes;
    friend bool operator==(const AXAttributedString&, const AXAttributedString&) = default;
};

// A value the port passes along without looking into it (text markers and the like).
struct AXOpaque {
    QString type;
    QVariant payload;
    friend bool operator==(const AXOpaque&, const AXOpaque&) = default;
};

// A value of an attribute, or the parameter of a parameterised attribute. QPointF, QSizeF,
// QRectF and AXRange are the "accessibility values" (point, size, rectangle, range); rectangles
// are in screen coordinates with the origin at the top left of the primary screen.
struct AXValue {
    using List = std::vector<AXValue>;
    using Data = std::variant<QString, AXAttributedString, bool, qint64, double, AXElement, List, AXRange, QPointF, QSizeF,
                              QRectF, AXOpaque>;

    Data data;

    AXValue() : data(QString()) {}
    template <class T, class = std::enable_if_t<std::is_constructible_v<Data, T&&> && !std::is_same_v<std::decay_t<T>, AXValue>>>
    AXValue(T&& value) : data(std::forward<T>(value))
    {
    }
    AXValue(int value) : data(qint64(value)) {}
    AXValue(const char*) = delete;  // ambiguous between text and bool

    template <class T> const T* get() const { return std::get_if<T>(&data); }
    template <class T> bool is() const { return std::holds_alternative<T>(data); }

    friend bool operator==(const AXValue& a, const AXValue& b) { return a.data == b.data; }
};

// The result of a call: a value, or the error the call gave.
template <class T> class AXResult {
public:
    AXResult(T value) : m_data(std::move(value)) {}
    AXResult(AXError error) : m_data(error) {}

    bool ok() const { return std::holds_alternative<T>(m_data); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<T>(m_data); }
    const T* operator->() const { return &value(); }
    const T& operator*() const { return value(); }
    AXError error() const { return ok() ? AXError::success : std::get<AXError>(m_data); }
    std::optional<T> toOptional() const { return ok() ? std::optional<T>(value()) : std::nullopt; }

private:
    std::variant<T, AXError> m_data;
};

// Attribute names.
namespace AXAttribute {
inline const QString role = QStringLiteral("AXRole");
inline const QString subrole = QStringLiteral("AXSubrole");
inline const QString title = QStringLiteral("AXTitle");
inline const QString identifier = QStringLiteral("AXIdentifier");
inline const QString value = QStringLiteral("AXValue");
inline const QString selectedText = QStringLiteral("AXSelectedText");
inline const QString selectedTextRange = QStringLiteral("AXSelectedTextRange");
inline const QString numberOfCharacters = QStringLiteral("AXNumberOfCharacters");
inline const QString focusedUIElement = QStringLiteral("AXFocusedUIElement");
inline const QString focusedApplication = QStringLiteral("AXFocusedApplication");
inline const QString focusedWindow = QStringLiteral("AXFocusedWindow");
inline const QString focused = QStringLiteral("AXFocused");
inline const QString window = QStringLiteral("AXWindow");
inline const QString parent = QStringLiteral("AXParent");
inline const QString children = QStringLiteral("AXChildren");
inline const QString position = QStringLiteral("AXPosition");
inline const QString size = QStringLiteral("AXSize");
inline const QString placeholderValue = QStringLiteral("AXPlaceholderValue");
inline const QString domIdentifier = QStringLiteral("AXDOMIdentifier");
inline const QString domClassList = QStringLiteral("AXDOMClassList");
inline const QString editableAncestor = QStringLiteral("AXEditableAncestor");
inline const QString textInputMarkedRange = QStringLiteral("AXTextInputMarkedRange");
inline const QString textInputMarkedTextMarkerRange = QStringLiteral("AXTextInputMarkedTextMarkerRange");
inline const QString hasPopup = QStringLiteral("AXHasPopup");
inline const QString expanded = QStringLiteral("AXExpanded");
inline const QString autocompleteValue = QStringLiteral("AXAutocompleteValue");
// Answered only by elements of Chromium and Electron apps.
inline const QString chromeNodeId = QStringLiteral("ChromeAXNodeId");
// The switch that makes Chromium and Electron apps expose their web content (application element).
inline const QString manualAccessibility = QStringLiteral("AXManualAccessibility");
}  // namespace AXAttribute

// Parameterised attribute names; the parameter of each is an AXRange.
namespace AXParameterizedAttribute {
inline const QString stringForRange = QStringLiteral("AXStringForRange");
inline const QString boundsForRange = QStringLiteral("AXBoundsForRange");
inline const QString attributedStringForRange = QStringLiteral("AXAttributedStringForRange");
}  // namespace AXParameterizedAttribute

// Notification names for observers.
namespace AXNotification {
inline const QString focusedUIElementChanged = QStringLiteral("AXFocusedUIElementChanged");
inline const QString uiElementDestroyed = QStringLiteral("AXUIElementDestroyed");
inline const QString valueChanged = QStringLiteral("AXValueChanged");
inline const QString selectedTextChanged = QStringLiteral("AXSelectedTextChanged");
inline const QString windowMoved = QStringLiteral("AXWindowMoved");
inline const QString windowResized = QStringLiteral("AXWindowResized");
}  // namespace AXNotification

// Role and subrole values.
namespace AXRole {
inline const QString application = QStringLiteral("AXApplication");
inline const QString window = QStringLiteral("AXWindow");
inline const QString textField = QStringLiteral("AXTextField");
inline const QString textArea = QStringLiteral("AXTextArea");
inline const QString staticText = QStringLiteral("AXStaticText");
inline const QString webArea = QStringLiteral("AXWebArea");
inline const QString comboBox = QStringLiteral("AXComboBox");
inline const QString toolbar = QStringLiteral("AXToolbar");
inline const QString menu = QStringLiteral("AXMenu");
inline const QString menuBar = QStringLiteral("AXMenuBar");
inline const QString menuItem = QStringLiteral("AXMenuItem");
inline const QString button = QStringLiteral("AXButton");
inline const QString incrementor = QStringLiteral("AXIncrementor");
inline const QString group = QStringLiteral("AXGroup");
inline const QString unknown = QStringLiteral("AXUnknown");
inline const QString secureTextField = QStringLiteral("AXSecureTextField");  // subrole
inline const QString searchField = QStringLiteral("AXSearchField");  // subrole
inline const QString landmarkSearch = QStringLiteral("AXLandmarkSearch");  // subrole
}  // namespace AXRole

// Watches elements of one process and calls back, on the main thread, with the element a
// notification names and the notification's name.
class AXObserver {
public:
    using Callback = std::function<void(const AXElement& element, const QString& notification)>;
    virtual ~AXObserver() = default;

    // notificationAlreadyRegistered when the pair is already watched.
    virtual AXError addNotification(const AXElement& element, const QString& notification) = 0;
    virtual AXError removeNotification(const AXElement& element, const QString& notification) = 0;
};

class Accessibility {
public:
    virtual ~Accessibility() = default;

    // The element that answers for the whole desktop (focused application, focused element).
    virtual AXElement systemWideElement() = 0;
    // The application element of a process.
    virtual AXElement applicationElement(qint64 processId) = 0;

    virtual AXResult<AXValue> copyAttribute(const AXElement& element, const QString& attribute) = 0;
    virtual AXResult<AXValue> copyParameterizedAttribute(const AXElement& element, const QString& attribute,
                                                         const AXValue& parameter) = 0;
    virtual AXError setAttribute(const AXElement& element, const QString& attribute, const AXValue& value) = 0;
    virtual AXResult<bool> isAttributeSettable(const AXElement& element, const QString& attribute) = 0;
    virtual AXResult<qint64> processIdentifier(const AXElement& element) = 0;

    // Bounds every later call on the element; 0 puts back the default. Set on the system-wide
    // element it becomes the default of every element without a timeout of its own.
    virtual AXError setMessagingTimeout(const AXElement& element, double seconds) = 0;

    // True when the element belongs to a Chromium- or Electron-based app.
    virtual bool isChromiumElement(const AXElement& element) = 0;
    // True when the element's text can be written, but its app drops a selection's text set
    // through "AXSelectedText" and takes it only by paste.
    virtual bool takesTextOnlyByPaste(const AXElement& /*element*/) { return false; }

    // False while the element's app is known not to answer (its calls ran past their timeout a
    // moment ago, and it has not been heard from since): calls on its elements then give
    // cannotComplete at once, without waiting for the app. Callers that poll skip their reads.
    virtual bool isAnswering(const AXElement& /*element*/) { return true; }

    // Reads that do not wait for the app: each asks what the synchronous read would ("AXBoundsForRange"
    // of the range, counted in `text` as the caller read it; the element's frame from "AXPosition"
    // and "AXSize") and calls `answered` later, on the main thread, with the result or an error (a
    // malformed answer is the port's own error, an app that lets it run out of time gives
    // cannotComplete: every question is answered). False when the port cannot ask so now: the caller
    // reads synchronously instead, and `answered` is never called. A slow app then costs the main
    // thread nothing. `answered` guards its own lifetime (the answer may come after its caller went).
    using RectAnswer = std::function<void(const AXResult<QRectF>& answer)>;
    virtual bool requestBoundsForRange(const AXElement& /*element*/, AXRange /*range*/, const QString& /*text*/,
                                       RectAnswer /*answered*/)
    {
        return false;
    }
    virtual bool requestFrame(const AXElement& /*element*/, RectAnswer /*answered*/) { return false; }
    // "AXFocusedUIElement" of an application element asked so: noValue when nothing has the focus.
    // The answer never comes before the call returns.
    using ElementAnswer = std::function<void(const AXResult<AXElement>& answer)>;
    virtual bool requestFocusedUIElement(const AXElement& /*application*/, ElementAnswer /*answered*/) { return false; }

    // An observer of the process's elements, or none when one cannot be made.
    virtual std::unique_ptr<AXObserver> createObserver(qint64 processId, AXObserver::Callback callback) = 0;

    // Calls back, on the main thread, when the process's app may have joined the accessibility
    // bus (an app started just now joins it some time after its window shows), until the
    // returned handle goes. A port that cannot tell never calls.
    using ArrivalWatch = std::shared_ptr<void>;
    virtual ArrivalWatch watchArrival(qint64 /*processId*/, std::function<void()> /*arrived*/) { return nullptr; }
    // Calls back, on the main thread, when an input method's composition begins or ends in the
    // focused field ("AXTextInputMarkedRange" may answer otherwise then: a toolkit that tells no
    // text change for it), until the returned handle goes. A port that cannot tell never calls.
    using CompositionWatch = std::shared_ptr<void>;
    virtual CompositionWatch watchComposition(std::function<void()> /*changed*/) { return nullptr; }

    // Between these, reads of an element may share what the port fetched for an earlier read of it
    // (its whole text, the selection it last reported): one snapshot for a read of several
    // attributes. A range read still asks the app, so a second one sees a moved selection. Batches
    // nest; the snapshot ends with the outermost and at any write through the port. Never hold one
    // across a wait for the app to change.
    virtual void beginReadBatch() {}
    virtual void endReadBatch() {}
    // True while a batch is open in which "AXSelectedText" is cut from the batch's text at the
    // range the last range read returned: the two are one read and cannot disagree, so a caller
    // need not read the range again to see that the selection held still between them.
    virtual bool cutsSelectedTextFromRange() const { return false; }

    // Between these, notifications wait, in order, and reach the observers once the outermost hold
    // ends: while an app fetches a paste from our event loop it answers nothing else, and what an
    // observer (or the port, to tell where the user writes) would ask it would stall both sides.
    virtual void beginNotificationHold() {}
    virtual void endNotificationHold() {}
};

// A read batch for the scope.
class AXReadBatch {
public:
    explicit AXReadBatch(Accessibility& ax) : m_ax(ax) { m_ax.beginReadBatch(); }
    ~AXReadBatch() { m_ax.endReadBatch(); }
    AXReadBatch(const AXReadBatch&) = delete;
    AXReadBatch& operator=(const AXReadBatch&) = delete;

private:
    Accessibility& m_ax;
};

// A notification hold for the scope.
class AXNotificationHold {
public:
    explicit AXNotificationHold(Accessibility& ax) : m_ax(ax) { m_ax.beginNotificationHold(); }
    ~AXNotificationHold() { m_ax.endNotificationHold(); }
    AXNotificationHold(const AXNotificationHold&) = delete;
    AXNotificationHold& operator=(const AXNotificationHold&) = delete;

private:
    Accessibility& m_ax;
};
