/*
 * Plays a desktop's accessibility tree in memory. The desktop owns the elements, and the AXElement
 * handles it gives out carry an identity string that find() turns back into an element. Access to
 * an element's attributes passes through reach(), which logs reads and answers with errors for
 * destroyed, hanging or held back elements; after it, scripted failures come before stored and
 * computed values. Changes queue notifications through post(), and observers get them later from
 * the event loop. Questions asked without waiting stay queued until answerQuestions() is called.
 */
#include "support/platform/simulated_desktop.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

constexpr double unitWidth = 8;
constexpr double lineHeight = 16;
const QString systemWideIdentity = QStringLiteral("sim:system");

// The id is the element's position in m_elements plus one, so "sim:3" names m_elements[2]; find()
// relies on this.
QString identityOf(int id)
{
    return QStringLiteral("sim:%1").arg(id);
}

bool isWithin(AXRange range, qsizetype size)
{
    qint64 end = 0;
    // An end equal to the size is allowed, so {5, 0} is a valid caret behind five characters. The
    // checked addition rejects a length so large that the sum would overflow.
    return range.location >= 0 && range.length >= 0 && !__builtin_add_overflow(range.location, range.length, &end) && end <= size;
}

}  // namespace

// --- SimulatedElement ---

SimulatedElement::SimulatedElement(SimulatedDesktop& desktop, int id, qint64 pid, SimulatedElement* parent)
    : m_desktop(desktop), m_id(id), m_pid(pid), m_parent(parent)
{
}

AXElement SimulatedElement::element() const
{
    return AXElement(identityOf(m_id), nullptr);
}

SimulatedElement& SimulatedElement::set(const QString& attribute, AXValue value)
{
    m_attributes.insert(attribute, std::move(value));
    return *this;
}

SimulatedElement& SimulatedElement::unset(const QString& attribute)
{
    m_attributes.remove(attribute);
    return *this;
}

// Overrides settableByDefault() for this attribute, in both directions.
SimulatedElement& SimulatedElement::setSettable(const QString& attribute, bool settable)
{
    m_settable.insert(attribute, settable);
    return *this;
}

SimulatedElement& SimulatedElement::setFrame(const QRectF& frame)
{
    set(AXAttribute::position, frame.topLeft());
    return set(AXAttribute::size, frame.size());
}

SimulatedElement& SimulatedElement::onParameterized(const QString& attribute, ParameterizedHandler handler)
{
    m_parameterized.insert(attribute, std::move(handler));
    return *this;
}

SimulatedElement& SimulatedElement::fail(const QString& attribute, AXError error)
{
    m_failures.insert(attribute, error);
    return *this;
}

SimulatedElement& SimulatedElement::failSetting(const QString& attribute, AXError error)
{
    // Passing success lifts a failure set earlier.
    if (error == AXError::success)
        m_writeFailures.remove(attribute);
    else
        m_writeFailures.insert(attribute, error);
    return *this;
}

SimulatedElement& SimulatedElement::hang(bool hangs)
{
    m_hangs = hangs;
    return *this;
}

// The change runs once, at the next copyAttribute() of this attribute that reaches the element.
SimulatedElement& SimulatedElement::beforeRead(const QString& attribute, std::function<void()> change)
{
    m_beforeRead.insert(attribute, std::move(change));
    return *this;
}

SimulatedElement& SimulatedElement::setText(const QString& text)
{
    const bool changed = !m_hasText || text != m_text;
    m_hasText = true;
    m_text = text;
    // The selection collapses to a caret that keeps its place where the new text is long enough:
    // {7, 2} becomes {3, 0} when the text is now "abc". No selection notification is posted for
    // this.
    m_selection = {std::min<qint64>(m_selection.location, text.size()), 0};
    if (changed)
        m_desktop.post(*this, AXNotification::valueChanged);
    return *this;
}

SimulatedElement& SimulatedElement::setSelection(AXRange range)
{
    // Taken without a check against the text, so a test can leave a selection that lies outside
    // it. Readers and writers of the selected text test the range themselves.
    m_selection = range;
    m_desktop.post(*this, AXNotification::selectedTextChanged);
    return *this;
}

SimulatedElement& SimulatedElement::setEditable(bool editable)
{
    m_editable = editable;
    return *this;
}

SimulatedElement& SimulatedElement::setEditorText(const QString& editorText)
{
    m_editorText = editorText;
    return *this;
}

SimulatedElement& SimulatedElement::setClampsRanges(bool clamps)
{
    m_clamps = clamps;
    return *this;
}

SimulatedElement& SimulatedElement::ignoreWrites(bool ignores)
{
    m_ignoresWrites = ignores;
    return *this;
}

SimulatedElement& SimulatedElement::takeTextOnlyByPaste(bool pasteOnly)
{
    m_pasteOnly = pasteOnly;
    return *this;
}

std::optional<QRectF> SimulatedElement::frame() const
{
    // Looks at stored attributes alone, and both must be there with the right type; an element
    // created without a frame has none.
    const auto position = m_attributes.value(AXAttribute::position);
    const auto size = m_attributes.value(AXAttribute::size);
    if (!position.is<QPointF>() || !size.is<QSizeF>())
        return std::nullopt;
    return QRectF(*position.get<QPointF>(), *size.get<QSizeF>());
}

// Works out what the tree, the focus and the text imply. copyAttribute() comes here last, so a
// value stored with set() hides the computed one.
AXResult<AXValue> SimulatedElement::computed(const QString& attribute) const
{
    const auto* app = m_desktop.appOf(m_pid);
    const bool isApp = app != nullptr && app->element == this;
    if (attribute == AXAttribute::parent) {
        if (m_parent == nullptr)
            return AXError::noValue;
        return AXValue(m_parent->element());
    }
    if (attribute == AXAttribute::children) {
        AXValue::List list;
        // destroy() leaves children in m_children, so they are filtered out here.
        for (const auto* child : m_children) {
            if (!child->m_destroyed)
                list.push_back(child->element());
        }
        return AXValue(std::move(list));
    }
    if (attribute == AXAttribute::window) {
        // The walk starts at the element itself, so a window answers with itself, and an element
        // with no window above it has no value.
        for (const auto* node = this; node != nullptr; node = node->m_parent) {
            if (node->m_attributes.value(AXAttribute::role) == AXValue(AXRole::window))
                return AXValue(node->element());
        }
        return AXError::noValue;
    }
    if (isApp && attribute == AXAttribute::focusedUIElement) {
        // A null focus also stands for focus on the application element itself; see focus().
        if (app->focused == nullptr || app->focused->m_destroyed)
            return AXError::noValue;
        return AXValue(app->focused->element());
    }
    if (isApp && attribute == AXAttribute::focusedWindow) {
        if (app->focused != nullptr) {
            if (auto window = app->focused->computed(AXAttribute::window); window.ok())
                return window;
        }
        return AXError::noValue;
    }
    // Focus is kept per application, so an element can report being focused while another
    // application is in front.
    if (attribute == AXAttribute::focused)
        return AXValue(app != nullptr && app->focused == this);
    if (attribute == AXAttribute::chromeNodeId && app != nullptr && app->chromium)
        return AXValue(qint64(m_id));
    // What follows needs text. Other elements report the remaining attributes as unsupported.
    if (!m_hasText)
        return AXError::attributeUnsupported;
    if (attribute == AXAttribute::value)
        return AXValue(m_text);
    if (attribute == AXAttribute::numberOfCharacters)
        return AXValue(qint64(m_text.size()));
    if (attribute == AXAttribute::selectedTextRange)
        return AXValue(m_selection);
    if (attribute == AXAttribute::selectedText) {
        if (!isWithin(m_selection, m_text.size()))
            return AXError::noValue;
        return AXValue(m_text.mid(m_selection.location, m_selection.length));
    }
    return AXError::attributeUnsupported;
}

AXResult<AXValue> SimulatedElement::parameterized(const QString& attribute, const AXValue& parameter) const
{
    // A handler installed by the test decides alone: it also serves elements without text and gets
    // the parameter unchecked.
    if (const auto handler = m_parameterized.find(attribute); handler != m_parameterized.end())
        return (*handler)(parameter);
    if (!m_hasText)
        return AXError::parameterizedAttributeUnsupported;
    const auto* asked = parameter.get<AXRange>();
    if (asked == nullptr)
        return AXError::illegalArgument;
    // Ranges here are measured against rangeText(), while the selection is checked against m_text.
    const QString text = rangeText();
    AXRange range = *asked;
    // With five characters, {3, 10} is cut to {3, 2} and {9, 4} to {5, 0}. Negative numbers are
    // left as they are and fail the check below.
    if (m_clamps && range.location >= 0 && range.length >= 0) {
        range.location = std::min<qint64>(range.location, text.size());
        range.length = std::min<qint64>(range.length, text.size() - range.location);
    }
    if (!isWithin(range, text.size()))
        return AXError::illegalArgument;
    if (attribute == AXParameterizedAttribute::stringForRange)
        return AXValue(text.mid(range.location, range.length));
    if (attribute == AXParameterizedAttribute::attributedStringForRange)
        return AXValue(AXAttributedString{text.mid(range.location, range.length), {}});
    if (attribute == AXParameterizedAttribute::boundsForRange) {
        const auto origin = frame();
        if (!origin)
            return AXError::noValue;
        // Lines of the grid that the range touches; the rectangle is their union.
        QRectF bounds;
        qint64 line = 0;
        qint64 column = 0;
        // Each character takes one cell of 8 by 16. For "ab" and "cd" on two lines, range {1, 3}
        // covers b, the line break and c, and their cells unite to 24 by 32 at the origin. The
        // loop also visits the position behind the last character, so the caret {5, 0} gets a
        // rectangle of no width at x 16, y 16.
        for (qint64 i = 0; i <= range.location + range.length && i <= text.size(); ++i) {
            const bool inside = i >= range.location && i < range.location + range.length;
            if (inside || (range.length == 0 && i == range.location)) {
                const QRectF unit(origin->x() + column * unitWidth, origin->y() + line * lineHeight,
                                  range.length == 0 ? 0 : unitWidth, lineHeight);
                bounds = bounds.isNull() ? unit : bounds.united(unit);
            }
            // A line break has its own cell at the end of its line; the next character starts a
            // new line at column 0.
            if (i < text.size() && text[i] == QLatin1Char('\n')) {
                ++line;
                column = 0;
            } else {
                ++column;
            }
        }
        return AXValue(bounds);
    }
    return AXError::parameterizedAttributeUnsupported;
}

// The selection can be moved in read-only text as well; changing the text needs m_editable.
bool SimulatedElement::settableByDefault(const QString& attribute) const
{
    if (!m_hasText)
        return false;
    if (attribute == AXAttribute::selectedTextRange)
        return true;
    if (attribute == AXAttribute::value || attribute == AXAttribute::selectedText)
        return m_editable;
    return false;
}

// Puts the caret behind the new text: "hello" with {1, 3} replaced by "i" becomes "hio" with the
// caret at 2. The caller must have checked the range. The value notification is queued before the
// one for the selection.
void SimulatedElement::replace(AXRange range, const QString& replacement)
{
    m_text.replace(range.location, range.length, replacement);
    m_selection = {range.location + replacement.size(), 0};
    m_desktop.post(*this, AXNotification::valueChanged);
    m_desktop.post(*this, AXNotification::selectedTextChanged);
}

AXError SimulatedElement::write(const QString& attribute, const AXValue& value)
{
    // A scripted failure wins over everything else, even for an attribute that is not settable.
    if (const auto error = m_writeFailures.find(attribute); error != m_writeFailures.end())
        return *error;
    const bool settable = m_settable.value(attribute, settableByDefault(attribute));
    // Tells an attribute that exists but is read-only (illegalArgument) from one the element does
    // not have. Any element with text gets the first answer, whatever the attribute.
    if (!settable)
        return m_hasText || m_attributes.contains(attribute) ? AXError::illegalArgument : AXError::attributeUnsupported;
    if (m_hasText && attribute == AXAttribute::selectedTextRange) {
        const auto* range = value.get<AXRange>();
        if (range == nullptr || !isWithin(*range, m_text.size()))
            return AXError::illegalArgument;
        // An element that ignores writes still checks the range and reports success, so a caller
        // learns that nothing changed by reading back.
        if (!m_ignoresWrites)
            setSelection(*range);
        return AXError::success;
    }
    if (m_hasText && (attribute == AXAttribute::selectedText || attribute == AXAttribute::value)) {
        const auto* text = value.get<QString>();
        if (text == nullptr)
            return AXError::illegalArgument;
        if (m_ignoresWrites)
            return AXError::success;
        if (attribute == AXAttribute::value) {
            // Replacing the whole range sends the caret to the end and posts both notifications,
            // as an insertion does.
            replace({0, m_text.size()}, *text);
            return AXError::success;
        }
        // setSelection() and a shorter text given through other means do not guarantee a valid
        // range, and replace() does not check it.
        if (!isWithin(m_selection, m_text.size()))
            return AXError::cannotComplete;
        replace(m_selection, *text);
        return AXError::success;
    }
    // Other settable attributes are just stored, without a notification.
    if (!m_ignoresWrites)
        m_attributes.insert(attribute, value);
    return AXError::success;
}

// --- Observers ---

class SimulatedDesktop::Observer final : public AXObserver {
public:
    Observer(SimulatedDesktop& desktop, qint64 pid, Callback callback)
        : m_desktop(&desktop), m_pid(pid), m_callback(std::move(callback))
    {
        // The desktop keeps a plain pointer and does not own the observer. Each side therefore
        // tells the other when it goes: the observer removes itself here when destroyed, and the
        // desktop's destructor clears m_desktop in the observers that outlive it.
        desktop.m_observers.push_back(this);
    }
    ~Observer() override
    {
        if (m_desktop != nullptr)
            std::erase(m_desktop->m_observers, this);
    }

    AXError addNotification(const AXElement& element, const QString& notification) override
    {
        if (m_desktop == nullptr)
            return AXError::invalidUIElementObserver;
        // Checked before the element is looked up, so an attempt with an unknown element uses up
        // one of the scripted failures too.
        if (m_desktop->m_registrationFailures > 0) {
            --m_desktop->m_registrationFailures;
            return m_desktop->m_registrationError;
        }
        auto* node = m_desktop->find(element);
        if (node == nullptr || node->m_destroyed)
            return AXError::invalidUIElement;
        const auto key = std::pair(element.identity(), notification);
        if (m_watched.contains(key))
            return AXError::notificationAlreadyRegistered;
        m_watched.insert(key);
        return AXError::success;
    }
    AXError removeNotification(const AXElement& element, const QString& notification) override
    {
        // Touches m_watched alone, so it still works once the desktop is gone.
        return m_watched.remove(std::pair(element.identity(), notification)) ? AXError::success
                                                                             : AXError::notificationNotRegistered;
    }

    // Registered on the element itself, or on its application element.
    bool watches(const SimulatedElement& element, const QString& notification) const
    {
        // An observer hears about its own process only, although addNotification() accepts
        // elements of others.
        if (element.processId() != m_pid)
            return false;
        if (m_watched.contains(std::pair(element.element().identity(), notification)))
            return true;
        const auto* app = m_desktop->appOf(m_pid);
        return app != nullptr && m_watched.contains(std::pair(app->element->element().identity(), notification));
    }

    SimulatedDesktop* m_desktop;
    qint64 m_pid;
    Callback m_callback;
    QSet<std::pair<QString, QString>> m_watched;
};

// --- SimulatedDesktop ---

SimulatedDesktop::SimulatedDesktop() = default;

SimulatedDesktop::~SimulatedDesktop()
{
    // Without this, an observer destroyed later would reach into a desktop that no longer exists.
    for (auto* observer : m_observers)
        observer->m_desktop = nullptr;
}

SimulatedElement& SimulatedDesktop::make(qint64 pid, SimulatedElement* parent)
{
    // Elements are held by pointer, so references and parent and child links stay valid as the
    // vector grows. The id is taken before the insertion: the first element gets 1.
    m_elements.push_back(
        std::unique_ptr<SimulatedElement>(new SimulatedElement(*this, static_cast<int>(m_elements.size()) + 1, pid, parent)));
    auto& element = *m_elements.back();
    if (parent != nullptr)
        parent->m_children.push_back(&element);
    return element;
}

SimulatedElement& SimulatedDesktop::addApp(qint64 processId, const QString& name, bool chromium)
{
    auto& element = make(processId, nullptr);
    element.setRole(AXRole::application).set(AXAttribute::title, name);
    // Adding a process id again replaces its entry; the earlier application element stays in
    // m_elements but is no longer the one appOf() leads to.
    m_apps[processId] = App{.name = name, .chromium = chromium, .element = &element, .focused = nullptr};
    return element;
}

SimulatedElement& SimulatedDesktop::addWindow(SimulatedElement& app, const QString& title, const QRectF& frame)
{
    return make(app.processId(), &app).setRole(AXRole::window).set(AXAttribute::title, title).setFrame(frame);
}

SimulatedElement& SimulatedDesktop::addElement(SimulatedElement& parent, const QString& role, const QRectF& frame)
{
    auto& element = make(parent.processId(), &parent).setRole(role);
    // Without a frame, position and size stay unset, and bounds for a range have no value.
    if (!frame.isNull())
        element.setFrame(frame);
    return element;
}

SimulatedElement& SimulatedDesktop::addTextField(SimulatedElement& parent, const QString& text, const QRectF& frame)
{
    auto& field = addElement(parent, AXRole::textField, frame);
    // Written directly instead of through setText(), so that creating the field queues no
    // notification.
    field.m_hasText = true;
    field.m_text = text;
    return field;
}

SimulatedElement& SimulatedDesktop::addTextArea(SimulatedElement& parent, const QString& text, const QRectF& frame)
{
    auto& area = addElement(parent, AXRole::textArea, frame);
    area.m_hasText = true;
    area.m_text = text;
    return area;
}

void SimulatedDesktop::focus(SimulatedElement& element)
{
    auto found = m_apps.find(element.processId());
    if (found == m_apps.end())
        return;
    m_frontApp = found->second.element;
    // Focusing the application element itself means that nothing inside it has the focus.
    found->second.focused = &element == found->second.element ? nullptr : &element;
    post(element, AXNotification::focusedUIElementChanged);
}

// Moves the focus within the application without posting a notification or bringing the
// application to the front.
void SimulatedDesktop::focusUntold(SimulatedElement& element)
{
    if (auto found = m_apps.find(element.processId()); found != m_apps.end())
        found->second.focused = &element == found->second.element ? nullptr : &element;
}

void SimulatedDesktop::focusApp(SimulatedElement& app)
{
    // The application keeps the focused element it had, and no notification is posted.
    m_frontApp = &app;
}

void SimulatedDesktop::destroy(SimulatedElement& element)
{
    if (element.m_destroyed)
        return;
    // Goes depth first, so notifications for children are queued before the one for their parent.
    // The element stays in m_elements: its handles still resolve, which lets the queued
    // notification be delivered and lets reach() answer invalidUIElement.
    for (auto* child : element.m_children)
        destroy(*child);
    post(element, AXNotification::uiElementDestroyed);
    element.m_destroyed = true;
}

SimulatedElement* SimulatedDesktop::find(const AXElement& element) const
{
    // The system-wide and the "sim:noapp:" identities share the prefix but are not followed by a
    // bare number, so toInt() fails and they give null. A destroyed element is still returned;
    // callers check for that.
    if (!element.identity().startsWith(QLatin1String("sim:")))
        return nullptr;
    bool ok = false;
    const int id = element.identity().mid(4).toInt(&ok);
    if (!ok || id < 1 || id > static_cast<int>(m_elements.size()))
        return nullptr;
    return m_elements[id - 1].get();
}

const SimulatedDesktop::App* SimulatedDesktop::appOf(qint64 pid) const
{
    const auto found = m_apps.find(pid);
    return found == m_apps.end() ? nullptr : &found->second;
}

void SimulatedDesktop::failNotificationRegistration(AXError error, int times)
{
    // The next `times` calls to addNotification() fail with this error, counted across the
    // desktop's observers.
    m_registrationError = error;
    m_registrationFailures = times;
}

QStringList SimulatedDesktop::reads(const SimulatedElement& element) const
{
    QStringList names;
    const QString identity = element.element().identity();
    // Gives the attributes in the order they were read, with repeats, including parameterized ones
    // and reads that ended in an error.
    for (const auto& [who, attribute] : m_reads) {
        if (who == identity)
            names.append(attribute);
    }
    return names;
}

double SimulatedDesktop::messagingTimeout(const AXElement& element) const
{
    // The element's own timeout comes first, then the system-wide one, then 0 if neither was set.
    if (const auto own = m_timeouts.find(element.identity()); own != m_timeouts.end())
        return *own;
    return m_timeouts.value(systemWideIdentity, 0);
}

void SimulatedDesktop::post(const SimulatedElement& element, const QString& notification)
{
    // With no observer at all the notification is dropped, so one created later does not hear of
    // it.
    if (m_observers.empty())
        return;
    m_pending.emplace_back(element.element(), notification);
    // One timer serves the whole queue. Delivery waits for the event loop, so a change does not
    // call back into the code that made it, and a test has to let events run.
    if (!m_flushScheduled) {
        m_flushScheduled = true;
        QTimer::singleShot(0, this, &SimulatedDesktop::flushNotifications);
    }
}

void SimulatedDesktop::endNotificationHold()
{
    // Holds nest, and the last one to end schedules the delivery. A flush that ran during the hold
    // cleared the flag and left the queue alone, so a new timer is needed here.
    if (m_notificationHolds > 0 && --m_notificationHolds == 0 && !m_pending.empty() && !m_flushScheduled) {
        m_flushScheduled = true;
        QTimer::singleShot(0, this, &SimulatedDesktop::flushNotifications);
    }
}

void SimulatedDesktop::flushNotifications()
{
    // Cleared before the callbacks run, so that a notification they post schedules a flush of its
    // own.
    m_flushScheduled = false;
    if (m_notificationHolds > 0)
        return;
    // Takes the queue away first: callbacks may post, which would otherwise grow the vector during
    // the loop.
    auto pending = std::exchange(m_pending, {});
    for (const auto& [element, notification] : pending) {
        const auto* node = find(element);
        if (node == nullptr)
            continue;
        // Copy: a callback may create or drop observers.
        const auto observers = m_observers;
        for (auto* observer : observers) {
            // An earlier callback may have destroyed an observer that is still in the copy. It has
            // to be looked up in the live list before it is dereferenced.
            if (std::find(m_observers.begin(), m_observers.end(), observer) != m_observers.end()
                && observer->watches(*node, notification))
                observer->m_callback(element, notification);
        }
    }
}

AXResult<SimulatedElement*> SimulatedDesktop::reach(const AXElement& element, bool isRead, const QString& attribute)
{
    auto* node = find(element);
    if (node == nullptr) {
        // An application that is not on the bus fails like one that does not answer, while an
        // unknown handle is invalid.
        if (element.identity().startsWith(QLatin1String("sim:noapp:")))
            return AXError::cannotComplete;
        return AXError::invalidUIElement;
    }
    // Logged before the checks below, so reads() also lists attempts on destroyed or hanging
    // elements.
    if (isRead)
        m_reads.emplace_back(element.identity(), attribute);
    if (node->m_destroyed)
        return AXError::invalidUIElement;
    if (m_heldBack.contains(node->m_pid))
        return AXError::cannotComplete;
    if (node->m_hangs) {
        // Does not wait: it notes the timeout that would have applied and fails at once. With
        // m_holdBackAfterHangs set, later calls to the whole process fail above, without another
        // entry in m_timedOut.
        m_timedOut.push_back(messagingTimeout(element));
        if (m_holdBackAfterHangs)
            m_heldBack.insert(node->m_pid);
        return AXError::cannotComplete;
    }
    return node;
}

bool SimulatedDesktop::isAnswering(const AXElement& element)
{
    const auto* node = find(element);
    // An unknown element counts as answering; its error comes when the question is carried out.
    return node == nullptr || !m_heldBack.contains(node->m_pid);
}

bool SimulatedDesktop::requestBoundsForRange(const AXElement& element, AXRange range, const QString& /*text*/,
                                             RectAnswer answered)
{
    // False means that nothing was queued and the callback will not be called.
    if (!m_asksWithoutWaiting || !isAnswering(element))
        return false;
    m_questions.push_back({element, range, std::move(answered), nullptr});
    return true;
}

bool SimulatedDesktop::requestFrame(const AXElement& element, RectAnswer answered)
{
    if (!m_asksWithoutWaiting || !isAnswering(element))
        return false;
    m_questions.push_back({element, std::nullopt, std::move(answered), nullptr});
    return true;
}

bool SimulatedDesktop::requestFocusedUIElement(const AXElement& application, ElementAnswer answered)
{
    if (!m_asksWithoutWaiting || !isAnswering(application))
        return false;
    m_questions.push_back({application, std::nullopt, nullptr, std::move(answered)});
    return true;
}

void SimulatedDesktop::answerQuestions(std::optional<AXError> error)
{
    // An answer may ask again: those wait for the next call.
    const std::vector<Question> questions = std::exchange(m_questions, {});
    for (const Question& question : questions) {
        // The kind of question shows in what is filled in: `focused` for the focused element,
        // `range` for the bounds of text, neither for a frame.
        if (question.focused) {
            // Read even when an error is forced, so the attempt is logged in either case.
            const auto focused = copyAttribute(question.element, AXAttribute::focusedUIElement);
            if (error || !focused.ok())
                question.focused(error ? *error : focused.error());
            else if (const auto* element = focused->get<AXElement>())
                question.focused(*element);
            else
                question.focused(AXError::cannotComplete);
            continue;
        }
        if (error) {
            question.answered(*error);
            continue;
        }
        if (question.range) {
            const auto bounds = copyParameterizedAttribute(question.element, AXParameterizedAttribute::boundsForRange, *question.range);
            if (!bounds.ok())
                question.answered(bounds.error());
            else if (const auto* rect = bounds->get<QRectF>())
                question.answered(*rect);
            else
                question.answered(AXError::cannotComplete);
            continue;
        }
        const auto position = copyAttribute(question.element, AXAttribute::position);
        const auto size = copyAttribute(question.element, AXAttribute::size);
        // Both parts must be there with the right type. Otherwise the error of the position goes
        // before that of the size, and cannotComplete stands for a wrong type.
        if (position.ok() && size.ok() && position->get<QPointF>() != nullptr && size->get<QSizeF>() != nullptr)
            question.answered(QRectF(*position->get<QPointF>(), *size->get<QSizeF>()));
        else
            question.answered(!position.ok() ? position.error() : !size.ok() ? size.error() : AXError::cannotComplete);
    }
}

AXElement SimulatedDesktop::systemWideElement()
{
    return AXElement(systemWideIdentity, nullptr);
}

AXElement SimulatedDesktop::applicationElement(qint64 processId)
{
    // A process off the bus gets a handle that reach() answers with cannotComplete. Handles given
    // out for its elements earlier still resolve.
    if (const auto* app = appOf(processId); app != nullptr && !m_offBus.contains(processId))
        return app->element->element();
    return AXElement(QStringLiteral("sim:noapp:%1").arg(processId), nullptr);
}

AXResult<AXValue> SimulatedDesktop::systemWideAttribute(const QString& attribute) const
{
    if (m_frontApp == nullptr)
        return AXError::noValue;
    if (attribute == AXAttribute::focusedApplication)
        return AXValue(m_frontApp->element());
    // Asks computed() directly, so attributes stored or failures scripted on the application
    // element do not show here.
    if (attribute == AXAttribute::focusedUIElement)
        return m_frontApp->computed(AXAttribute::focusedUIElement);
    return AXError::attributeUnsupported;
}

AXResult<AXValue> SimulatedDesktop::copyAttribute(const AXElement& element, const QString& attribute)
{
    // find() does not know this identity, so it is logged and answered without reach().
    if (element.identity() == systemWideIdentity) {
        m_reads.emplace_back(element.identity(), attribute);
        return systemWideAttribute(attribute);
    }
    const auto node = reach(element, true, attribute);
    if (!node.ok())
        return node.error();
    auto* target = *node;
    // take() removes the change before it runs, so it happens once and may read the same attribute
    // itself. It runs before the lookups below, so this read already sees its effect.
    if (const auto change = target->m_beforeRead.take(attribute))
        change();
    if (const auto error = target->m_failures.find(attribute); error != target->m_failures.end())
        return *error;
    if (const auto fixed = target->m_attributes.find(attribute); fixed != target->m_attributes.end())
        return *fixed;
    return target->computed(attribute);
}

AXResult<AXValue> SimulatedDesktop::copyParameterizedAttribute(const AXElement& element, const QString& attribute,
                                                               const AXValue& parameter)
{
    const auto node = reach(element, true, attribute);
    if (!node.ok())
        return node.error();
    if (const auto error = (*node)->m_failures.find(attribute); error != (*node)->m_failures.end())
        return *error;
    return (*node)->parameterized(attribute, parameter);
}

AXError SimulatedDesktop::setAttribute(const AXElement& element, const QString& attribute, const AXValue& value)
{
    const auto node = reach(element, false, attribute);
    if (!node.ok())
        return node.error();
    auto* target = *node;
    // On the application element this attribute skips the settable check. Only true is remembered;
    // another value succeeds and changes nothing.
    if (attribute == AXAttribute::manualAccessibility && appOf(target->processId()) != nullptr
        && appOf(target->processId())->element == target) {
        if (const auto error = target->m_writeFailures.find(attribute); error != target->m_writeFailures.end())
            return *error;
        if (value == AXValue(true))
            m_manualAccessibility.insert(target->processId());
        return AXError::success;
    }
    return target->write(attribute, value);
}

AXResult<bool> SimulatedDesktop::isAttributeSettable(const AXElement& element, const QString& attribute)
{
    const auto node = reach(element, false, attribute);
    if (!node.ok())
        return node.error();
    auto* target = *node;
    // A failure scripted for reading makes this question fail as well, though the question is not
    // logged as a read.
    if (const auto error = target->m_failures.find(attribute); error != target->m_failures.end())
        return *error;
    return target->m_settable.value(attribute, target->settableByDefault(attribute));
}

AXResult<qint64> SimulatedDesktop::processIdentifier(const AXElement& element)
{
    const auto node = reach(element, false, QString());
    if (!node.ok())
        return node.error();
    return (*node)->processId();
}

AXError SimulatedDesktop::setMessagingTimeout(const AXElement& element, double seconds)
{
    if (seconds < 0)
        return AXError::illegalArgument;
    if (element.identity() != systemWideIdentity && find(element) == nullptr)
        return AXError::invalidUIElement;
    // Zero removes the element's own timeout, so the system-wide one applies again.
    if (seconds == 0)
        m_timeouts.remove(element.identity());
    else
        m_timeouts.insert(element.identity(), seconds);
    return AXError::success;
}

bool SimulatedDesktop::isChromiumElement(const AXElement& element)
{
    // Goes around reach(), so it also answers for hanging or destroyed elements and leaves no
    // trace in the log.
    const auto* node = find(element);
    const auto* app = node == nullptr ? nullptr : appOf(node->processId());
    return app != nullptr && app->chromium;
}

bool SimulatedDesktop::takesTextOnlyByPaste(const AXElement& element)
{
    const auto* node = find(element);
    return node != nullptr && node->m_pasteOnly;
}

Accessibility::ArrivalWatch SimulatedDesktop::watchArrival(qint64 processId, std::function<void()> arrived)
{
    // The caller's pointer keeps the watch alive and the desktop holds it weakly, so dropping the
    // pointer ends the watch.
    auto watch = std::make_shared<std::function<void()>>(std::move(arrived));
    m_arrivals.emplace_back(processId, watch);
    return watch;
}

void SimulatedDesktop::joinBus(qint64 processId, bool tell)
{
    m_offBus.remove(processId);
    if (!tell)
        return;
    // Strong pointers are collected before anything is called: a callback may add a watch, which
    // would grow m_arrivals under the loop, or drop its own while it runs. Watches are not used up
    // and fire again at the next told arrival.
    std::vector<std::shared_ptr<std::function<void()>>> alive;
    for (const auto& [pid, watch] : m_arrivals)
        if (auto kept = watch.lock(); kept && pid == processId)
            alive.push_back(std::move(kept));
    for (const auto& watch : alive)
        (*watch)();
}

std::unique_ptr<AXObserver> SimulatedDesktop::createObserver(qint64 processId, AXObserver::Callback callback)
{
    if (m_failObservers)
        return nullptr;
    return std::make_unique<Observer>(*this, processId, std::move(callback));
}
