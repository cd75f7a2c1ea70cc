#include "platform/linux/atspi_attributes.h"

#include "platform/linux/accessibility_bus.h"
#include "platform/linux/atspi_event_hub.h"
#include "platform/linux/atspi_objects.h"
#include "platform/linux/atspi_read_cache.h"
#include "platform/linux/atspi_text_element.h"
#include "platform/linux/ibus_composition.h"
#include "platform/linux/linux_accessibility.h"

#include <QHash>

using namespace atspi_objects;

namespace {

// --- Roles ---

bool isTopLevel(AtspiAccessible* object)
{
    GError* error = nullptr;
    GRef<AtspiAccessible> parent(atspi_accessible_get_parent(object, &error));
    if (error != nullptr) {
        g_error_free(error);
        return false;
    }
    return parent && roleOf(parent.get(), nullptr) == ATSPI_ROLE_APPLICATION;
}

bool isWindowRole(AtspiRole role)
{
    return role == ATSPI_ROLE_FRAME || role == ATSPI_ROLE_WINDOW || role == ATSPI_ROLE_DIALOG || role == ATSPI_ROLE_ALERT
        || role == ATSPI_ROLE_FILE_CHOOSER;
}

QString roleName(AtspiAccessible* object, const AXElement& element, LinuxAccessibility& port)
{
    GError* error = nullptr;
    const AtspiRole role = roleOf(object, &error);
    if (takeError(error) != AXError::success)
        return {};
    // The element's own object and the port.
    class Facts final : public AtSpiRoleFacts {
    public:
        Facts(AtspiAccessible* object, const AXElement& element, LinuxAccessibility& port)
            : m_object(object), m_element(element), m_port(port)
        {
        }
        bool hasState(AtspiStateType state) override { return ::hasState(m_object, state); }
        bool isTopLevel() override { return ::isTopLevel(m_object); }
        bool isPage() override
        {
            return atspi_accessible_get_child_count(m_object, nullptr) != 0 || m_port.opensWebPages(m_element);
        }
        bool isBlockOfDocument() override { return m_port.isBlockOfDocument(m_element); }

    private:
        AtspiAccessible* m_object;
        const AXElement& m_element;
        LinuxAccessibility& m_port;
    } facts(object, element, port);
    return axRoleName(role, facts);
}

// --- Readers ---

// What a reader gets: the element, its AT-SPI object, and the port's parts it may ask.
struct Query {
    const AXElement& element;
    AtspiAccessible* object;
    LinuxAccessibility& port;
    const AtSpiEventHub& events;
    AtSpiReadCache& texts;
};

using Reader = AXResult<AXValue> (*)(const Query& query);

QString objectAttribute(const Query& query, const char* name)
{
    return query.texts.attributes(query.object).value(QString::fromLatin1(name));
}

// The value `read` makes of a result, or the result's error.
template <class T, class Read> AXResult<AXValue> mapped(const AXResult<T>& result, Read&& read)
{
    if (!result.ok())
        return result.error();
    return read(*result);
}

AXResult<AXValue> elementOrNoValue(const AXElement& element)
{
    return element.isNull() ? AXResult<AXValue>(AXError::noValue) : AXValue(element);
}

AXResult<AXValue> textOrNoValue(const QString& text)
{
    return text.isEmpty() ? AXResult<AXValue>(AXError::noValue) : AXValue(text);
}

AXResult<AXValue> readRole(const Query& query)
{
    const QString role = roleName(query.object, query.element, query.port);
    return role.isEmpty() ? AXResult<AXValue>(AXError::cannotComplete) : AXValue(role);
}

// Only these roles can be search fields (a browser's searchbox is an entry); the rest of the
// answer comes from the role, without a fetch of the object's attributes.
bool mayBeSearchField(AtspiRole role)
{
    return role == ATSPI_ROLE_ENTRY || role == ATSPI_ROLE_LANDMARK;
}

AXResult<AXValue> readSubrole(const Query& query)
{
    GError* error = nullptr;
    const AtspiRole role = roleOf(query.object, &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    if (role == ATSPI_ROLE_PASSWORD_TEXT)
        return AXValue(AXRole::secureTextField);
    if (!mayBeSearchField(role))
        return AXError::noValue;
    const QStringList xmlRoles = objectAttribute(query, "xml-roles").split(QLatin1Char(' '));
    if (xmlRoles.contains(QLatin1String("searchbox")))
        return AXValue(AXRole::searchField);
    if (role == ATSPI_ROLE_LANDMARK && xmlRoles.contains(QLatin1String("search")))
        return AXValue(AXRole::landmarkSearch);
    return AXError::noValue;
}

AXResult<AXValue> readTitle(const Query& query)
{
    return mapped(stringOf(query.object, atspi_accessible_get_name), [](const QString& name) { return AXValue(name); });
}

AXResult<AXValue> readIdentifier(const Query& query)
{
    return mapped(stringOf(query.object, atspi_accessible_get_accessible_id), textOrNoValue);
}

AXResult<AXValue> readValue(const Query& query)
{
    return mapped(query.texts.text(query.element), [](const AtSpiTextElement& text) { return AXValue(text.text()); });
}

// The batch's text gives its UTF-16 length; otherwise the app's own count answers, without
// fetching a text that may be long (an app that counts code points counts a character outside the
// BMP once, where UTF-16 counts two).
AXResult<AXValue> readNumberOfCharacters(const Query& query)
{
    if (const AtSpiTextElement* kept = query.texts.kept(query.element))
        return AXValue(qint64(kept->text().size()));
    GRef<AtspiText> text(atspi_accessible_get_text_iface(query.object));
    if (!text)
        return AXError::attributeUnsupported;
    GError* error = nullptr;
    const int count = atspi_text_get_character_count(text.get(), &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    if (count < 0)
        return AXError::cannotComplete;
    return AXValue(qint64(count));
}

// The selected text of a document of blocks: its own selected text with each placeholder of a
// block replaced by the block's selected text, each block on a line of its own.
QString selectedTextOfBlocks(AtspiAccessible* object, int depth)
{
    constexpr int blockDepthLimit = 8;
    const auto text = AtSpiTextElement::read(object);
    if (!text.ok())
        return {};
    const auto selection = text->selection();
    if (!selection.ok() || selection->length <= 0)
        return {};
    QString joined;
    bool afterBlock = false;
    const QString& own = text->text();
    for (qint64 at = selection->location; at < selection->location + selection->length && at < own.size(); ++at) {
        if (own[at] != QChar(0xFFFC)) {
            if (afterBlock && own[at] != QLatin1Char('\n'))
                joined += QLatin1Char('\n');
            afterBlock = false;
            joined += own[at];
            continue;
        }
        GRef<AtspiAccessible> child = childAtOffset(object, int(text->offsets().toCharacters(at)));
        if (!child || depth >= blockDepthLimit || !isBlockRole(roleOf(child.get(), nullptr)))
            continue;  // an image, or a link: no text of the user's
        if (!joined.isEmpty() && !joined.endsWith(QLatin1Char('\n')))
            joined += QLatin1Char('\n');
        joined += selectedTextOfBlocks(child.get(), depth + 1);
        afterBlock = true;
    }
    return joined;
}

// A range read always asks the app: a second one must see a selection that moved. A document of
// blocks counts a placeholder for each block: its offsets tell nothing of the user's text.
AXResult<AXValue> readSelectedTextRange(const Query& query)
{
    if (query.port.isWrittenDocumentOfBlocks(query.element))
        return AXError::noValue;
    return mapped(query.texts.text(query.element), [&query](const AtSpiTextElement& text) {
        return mapped(query.texts.selectionNow(query.element, text), [](AXRange selection) { return AXValue(selection); });
    });
}

// The uncommitted text of an input method's composition in the focused field, at the caret: the
// toolkits keep it out of their text, IBus tells of it.
AXResult<AXValue> readMarkedRange(const Query& query)
{
    const auto composing = query.port.composition().composing();
    if (!composing || !hasState(query.object, ATSPI_STATE_FOCUSED))
        return AXError::noValue;
    const auto caret = readSelectedTextRange(query);
    const AXRange* at = caret.ok() ? caret->get<AXRange>() : nullptr;
    return AXValue(AXRange{at != nullptr ? at->location : 0, *composing});
}

AXResult<AXValue> readSelectedText(const Query& query)
{
    if (query.port.isWrittenDocumentOfBlocks(query.element))
        return AXValue(selectedTextOfBlocks(query.object, 0));
    return mapped(query.texts.text(query.element), [&query](const AtSpiTextElement& text) {
        return mapped(query.texts.selectionOrNow(query.element, text),
                      [&](AXRange selection) { return AXValue(text.text().mid(selection.location, selection.length)); });
    });
}

// The focused element of the element's app, below the element.
AXResult<AXElement> focusedOf(const Query& query)
{
    const auto pid = query.port.processIdentifier(query.element);
    if (!pid.ok())
        return pid.error();
    return focusedBelow(query.object, query.events.lastFocusedIn(*pid), query.events.lostFocusLastIn(*pid));
}

AXResult<AXValue> readFocusedUIElement(const Query& query)
{
    return mapped(focusedOf(query), [&query](const AXElement& focused) {
        return elementOrNoValue(focused.isNull() ? focused : query.port.writingElementOf(focused));
    });
}

AXResult<AXValue> readFocusedWindow(const Query& query)
{
    const auto focused = focusedOf(query);
    if (!focused.ok())
        return focused.error();
    if (!focused->isNull()) {
        if (auto window = query.port.copyAttribute(*focused, AXAttribute::window); window.ok())
            return window;
    }
    return elementOrNoValue(findInState(query.object, ATSPI_STATE_ACTIVE));
}

// In a document of blocks the focus is the block that holds the caret, not the document.
AXResult<AXValue> readFocused(const Query& query)
{
    if (hasState(query.object, ATSPI_STATE_FOCUSED))
        return AXValue(query.port.writingElementOf(query.element) == query.element);
    if (!query.port.isBlockOfDocument(query.element))
        return AXValue(false);
    const AXElement document = documentAbove(query.object);
    return AXValue(hasState(nativeOf(document), ATSPI_STATE_FOCUSED) && query.port.writingElementOf(document) == query.element);
}

AXResult<AXValue> readParent(const Query& query)
{
    return elementOrNoValue(parentOf(query.object));
}

// The nearest ancestor that passes the test, within the search depth.
AXResult<AXValue> nearestAncestor(AtspiAccessible* object, bool (*passes)(AtspiAccessible*))
{
    AXElement current = parentOf(object);
    for (int depth = 0; !current.isNull() && depth < searchDepthLimit; ++depth) {
        AtspiAccessible* node = nativeOf(current);
        if (passes(node))
            return AXValue(current);
        current = parentOf(node);
    }
    return AXError::noValue;
}

// The nearest ancestor that is a window or a child of its application. Each step asks the app
// for one parent and one role (a GTK 4 editor lies some twenty levels below its window, and the
// app answers every question in turn).
AXResult<AXValue> readWindow(const Query& query)
{
    auto [current, role] = parentAndRole(query.object);
    for (int depth = 0; !current.isNull() && depth < searchDepthLimit; ++depth) {
        if (isWindowRole(role))
            return AXValue(current);
        auto [parent, parentRole] = parentAndRole(nativeOf(current));
        if (parent.isNull())
            return AXError::noValue;
        if (parentRole == ATSPI_ROLE_APPLICATION)
            return AXValue(current);
        current = std::move(parent);
        role = parentRole;
    }
    return AXError::noValue;
}

AXResult<AXValue> readEditableAncestor(const Query& query)
{
    return nearestAncestor(query.object, [](AtspiAccessible* node) { return hasState(node, ATSPI_STATE_EDITABLE); });
}

AXResult<AXValue> readChildren(const Query& query)
{
    GError* error = nullptr;
    const int count = atspi_accessible_get_child_count(query.object, &error);
    if (const auto failed = takeError(error); failed != AXError::success)
        return failed;
    AXValue::List children;
    for (int i = 0; i < count && i < searchNodeLimit; ++i) {
        AtspiAccessible* child = atspi_accessible_get_child_at_index(query.object, i, &error);
        if (takeError(error) == AXError::success && child != nullptr)
            children.push_back(AXValue(wrap(child)));
    }
    return AXValue(std::move(children));
}

// The element's frame on screen.
AXResult<QRectF> extentsOf(const Query& query)
{
    const auto frame = screenExtents(query.object, [&query] { return query.port.windowOrigin(query.element); });
    if (!frame.ok())
        return frame;
    return query.port.inScreenPixels(query.element, *frame);
}

AXResult<AXValue> readPosition(const Query& query)
{
    return mapped(extentsOf(query), [](const QRectF& frame) { return AXValue(frame.topLeft()); });
}

AXResult<AXValue> readSize(const Query& query)
{
    return mapped(extentsOf(query), [](const QRectF& frame) { return AXValue(frame.size()); });
}

AXResult<AXValue> readPlaceholderValue(const Query& query)
{
    return textOrNoValue(objectAttribute(query, "placeholder-text"));
}

AXResult<AXValue> readDomIdentifier(const Query& query)
{
    return textOrNoValue(objectAttribute(query, "id"));
}

AXResult<AXValue> readAutocompleteValue(const Query& query)
{
    return textOrNoValue(objectAttribute(query, "autocomplete"));
}

AXResult<AXValue> readDomClassList(const Query& query)
{
    const QString classes = objectAttribute(query, "class");
    if (classes.isEmpty())
        return AXError::noValue;
    AXValue::List list;
    for (const auto& name : classes.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        list.push_back(AXValue(name));
    return AXValue(std::move(list));
}

AXResult<AXValue> readHasPopup(const Query& query)
{
    return AXValue(hasState(query.object, ATSPI_STATE_HAS_POPUP));
}

AXResult<AXValue> readExpanded(const Query& query)
{
    if (!hasState(query.object, ATSPI_STATE_EXPANDABLE))
        return AXError::attributeUnsupported;
    return AXValue(hasState(query.object, ATSPI_STATE_EXPANDED));
}

AXResult<AXValue> readChromeNodeId(const Query& query)
{
    if (!query.port.isChromiumElement(query.element))
        return AXError::attributeUnsupported;
    return AXValue(query.element.identity());
}

AXResult<AXValue> readManualAccessibility(const Query&)
{
    return AXValue(accessibility_bus::status(QDBusConnection::sessionBus(), QStringLiteral("ScreenReaderEnabled")));
}

const QHash<QString, Reader>& readers()
{
    static const QHash<QString, Reader> table{
        {AXAttribute::role, readRole},
        {AXAttribute::subrole, readSubrole},
        {AXAttribute::title, readTitle},
        {AXAttribute::identifier, readIdentifier},
        {AXAttribute::value, readValue},
        {AXAttribute::numberOfCharacters, readNumberOfCharacters},
        {AXAttribute::selectedText, readSelectedText},
        {AXAttribute::selectedTextRange, readSelectedTextRange},
        {AXAttribute::textInputMarkedRange, readMarkedRange},
        {AXAttribute::focusedUIElement, readFocusedUIElement},
        {AXAttribute::focusedWindow, readFocusedWindow},
        {AXAttribute::focused, readFocused},
        {AXAttribute::parent, readParent},
        {AXAttribute::window, readWindow},
        {AXAttribute::editableAncestor, readEditableAncestor},
        {AXAttribute::children, readChildren},
        {AXAttribute::position, readPosition},
        {AXAttribute::size, readSize},
        {AXAttribute::placeholderValue, readPlaceholderValue},
        {AXAttribute::domIdentifier, readDomIdentifier},
        {AXAttribute::autocompleteValue, readAutocompleteValue},
        {AXAttribute::domClassList, readDomClassList},
        {AXAttribute::hasPopup, readHasPopup},
        {AXAttribute::expanded, readExpanded},
        {AXAttribute::chromeNodeId, readChromeNodeId},
        {AXAttribute::manualAccessibility, readManualAccessibility},
    };
    return table;
}

}  // namespace

QString axRoleName(AtspiRole role, AtSpiRoleFacts& facts)
{
    switch (role) {
    case ATSPI_ROLE_APPLICATION: return AXRole::application;
    case ATSPI_ROLE_FRAME:
    case ATSPI_ROLE_WINDOW:
    case ATSPI_ROLE_DIALOG:
    case ATSPI_ROLE_ALERT:
    case ATSPI_ROLE_FILE_CHOOSER: return AXRole::window;
    case ATSPI_ROLE_TEXT:
    case ATSPI_ROLE_ENTRY:
    case ATSPI_ROLE_PASSWORD_TEXT:
    case ATSPI_ROLE_EDITBAR:
    case ATSPI_ROLE_TERMINAL:
    case ATSPI_ROLE_DOCUMENT_TEXT:
        // Qt marks only its multi-line fields, GTK both kinds; the browsers give a <textarea> the
        // entry role with the multi-line state.
        if (role == ATSPI_ROLE_PASSWORD_TEXT || facts.hasState(ATSPI_STATE_SINGLE_LINE) || !facts.hasState(ATSPI_STATE_MULTI_LINE))
            return AXRole::textField;
        return AXRole::textArea;
    case ATSPI_ROLE_SPIN_BUTTON: return AXRole::textField;
    case ATSPI_ROLE_STATIC:
    case ATSPI_ROLE_LABEL:
    case ATSPI_ROLE_CAPTION: return AXRole::staticText;
    case ATSPI_ROLE_DOCUMENT_WEB:
        // Outside a browser an editable document of text is the field the user writes in (a mail
        // composer's plain body); a browser's pages stay web areas, and so does a document of
        // paragraphs, whose own text holds only a placeholder for each.
        if (facts.hasState(ATSPI_STATE_EDITABLE) && facts.hasState(ATSPI_STATE_FOCUSABLE) && !facts.isPage())
            return facts.hasState(ATSPI_STATE_SINGLE_LINE) ? AXRole::textField : AXRole::textArea;
        return AXRole::webArea;
    case ATSPI_ROLE_COMBO_BOX: return AXRole::comboBox;
    case ATSPI_ROLE_TOOL_BAR: return AXRole::toolbar;
    case ATSPI_ROLE_MENU:
    case ATSPI_ROLE_POPUP_MENU: return AXRole::menu;
    case ATSPI_ROLE_MENU_BAR: return AXRole::menuBar;
    case ATSPI_ROLE_MENU_ITEM:
    case ATSPI_ROLE_CHECK_MENU_ITEM:
    case ATSPI_ROLE_RADIO_MENU_ITEM: return AXRole::menuItem;
    case ATSPI_ROLE_PUSH_BUTTON:
    case ATSPI_ROLE_TOGGLE_BUTTON: return AXRole::button;
    case ATSPI_ROLE_PANEL:
    case ATSPI_ROLE_FILLER:
        // A top-level element of an app is one of its windows whatever its role (Qt gives plain
        // widget windows the filler role).
        return facts.isTopLevel() ? AXRole::window : AXRole::group;
    case ATSPI_ROLE_SECTION:
    case ATSPI_ROLE_PARAGRAPH:
        // An editable element of a page (contenteditable) is the field the user writes in.
        if (facts.hasState(ATSPI_STATE_EDITABLE) && facts.hasState(ATSPI_STATE_FOCUSABLE))
            return facts.hasState(ATSPI_STATE_SINGLE_LINE) ? AXRole::textField : AXRole::textArea;
        [[fallthrough]];
    case ATSPI_ROLE_HEADING:
        // So is a block of an editable document of blocks outside a browser (an HTML mail's paragraph).
        if (facts.hasState(ATSPI_STATE_EDITABLE) && facts.isBlockOfDocument())
            return AXRole::textArea;
        return role == ATSPI_ROLE_HEADING ? AXRole::unknown : AXRole::group;
    case ATSPI_ROLE_FORM:
    case ATSPI_ROLE_LANDMARK: return AXRole::group;
    default: return AXRole::unknown;
    }
}

AXResult<AXValue> AtSpiAttributes::read(const AXElement& element, const QString& attribute) const
{
    const Reader reader = readers().value(attribute);
    if (reader == nullptr)
        return AXError::attributeUnsupported;
    if (attribute != AXAttribute::window)
        return reader(Query{element, nativeOf(element), m_port, m_events, m_texts});
    if (const auto known = m_windows.constFind(element.identity()); known != m_windows.constEnd())
        return AXValue(*known);
    auto window = reader(Query{element, nativeOf(element), m_port, m_events, m_texts});
    if (const AXElement* found = window.ok() ? window->get<AXElement>() : nullptr) {
        if (m_windows.size() >= windowsKept)
            m_windows.clear();
        m_windows.insert(element.identity(), *found);
    }
    return window;
}

void AtSpiAttributes::forget(const QString& bus)
{
    const QString prefix = bus + QLatin1Char(':');
    m_windows.removeIf([&prefix](const auto& kept) { return kept.key().startsWith(prefix) || kept.value().identity().startsWith(prefix); });
}
