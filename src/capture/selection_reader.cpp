#include "capture/selection_reader.h"

#include "capture/ax_attributes.h"
#include "common/logging.h"
#include "model/inline_block.h"
#include "model/translation.h"

#include <QThread>

#include <algorithm>

PARLAVENT_LOGGER(lcReadContext, "HotkeyPressRouter")

namespace {

constexpr int webAreaAncestorLimit = 16;
constexpr int webAreaDescentDepth = 12;
constexpr qint64 surroundingReach = 600;
constexpr QChar objectReplacement = QChar(0xFFFC);

bool isSettable(Accessibility& ax, const AXElement& element, const QString& attribute)
{
    const auto settable = ax.isAttributeSettable(element, attribute);
    return settable.ok() && *settable;
}

std::optional<AXRange> selectedRangeOf(Accessibility& ax, const AXElement& element)
{
    return axRangeValue(ax.copyAttribute(element, AXAttribute::selectedTextRange).toOptional());
}

QString withoutEmbeddedObjects(QString text)
{
    text.remove(objectReplacement);
    return text;
}

bool showsOnlyEmptyWindows(Accessibility& ax, const AXElement& application)
{
    const auto windows = axChildrenAttribute(ax, application, AXAttribute::children);
    return std::all_of(windows.begin(), windows.end(),
                       [&](const AXElement& window) { return axChildrenAttribute(ax, window, AXAttribute::children).isEmpty(); });
}

constexpr std::chrono::milliseconds focusSettlePause{200};

// Windows anchor on the selection's first and last lines: of a long selection only the ends are
// measured, since an editor takes time in proportion to the length of a range it places.
constexpr qint64 boundsEndReach = 64;

// `selected` is the text of the range.
std::optional<QRectF> selectionBoundsOf(Accessibility& ax, const AXElement& element, AXRange range, const QString& selected)
{
    if (range.length > 2 * boundsEndReach && selected.size() == range.length) {
        // Neither end cuts a character outside the BMP in half.
        qint64 head = boundsEndReach;
        if (selected[head - 1].isHighSurrogate())
            ++head;
        qint64 tail = boundsEndReach;
        if (selected[selected.size() - tail].isLowSurrogate())
            ++tail;
        const auto first = axBoundsOfRange(ax, element, range.location, head);
        const auto last = first ? axBoundsOfRange(ax, element, range.location + range.length - tail, tail) : std::nullopt;
        if (first && last)
            return first->united(*last);
    }
    return axBoundsOfRange(ax, element, range.location, range.length);
}

}  // namespace

SelectionReader::SelectionReader(Accessibility& ax, Workspace& workspace, qint64 ownProcessId, BlockingSleep sleep)
    : m_ax(ax), m_workspace(workspace), m_ownProcessId(ownProcessId), m_sleep(std::move(sleep))
{
    if (!m_sleep)
        m_sleep = [](std::chrono::milliseconds duration) { QThread::msleep(duration.count()); };
}

SelectionRead SelectionReader::readContext(bool waitForManualAccessibility, std::optional<double> messagingTimeout)
{
    SelectionRead result;
    const auto front = m_workspace.frontmostApplication();
    if (!front) {
        qCInfo(lcReadContext) << "readContext: no frontmost application";
        return result;
    }
    if (front->processIdentifier == m_ownProcessId) {
        qCInfo(lcReadContext) << "readContext: Parlavent itself is frontmost -- opening manual input instead";
        result.miss = DraftArrival::ownWindow();
        return result;
    }
    const std::optional<QString> name = front->localizedName.isEmpty() ? std::nullopt : std::optional(front->localizedName);
    if (isPasswordManager(front->bundleIdentifier)) {
        qCInfo(lcReadContext) << "readContext: the frontmost app is excluded -- nothing read";
        result.miss = DraftArrival::excluded(name);
        return result;
    }
    result.miss = DraftArrival::unreadable(name);

    // The reads below look at one moment of the element: its text is fetched once for them all.
    const AXReadBatch batch(m_ax);
    const AXElement app = m_ax.applicationElement(front->processIdentifier);
    if (messagingTimeout)
        m_ax.setMessagingTimeout(app, *messagingTimeout);
    if (enableManualAccessibility(front->processIdentifier, app) && waitForManualAccessibility)
        m_sleep(std::chrono::milliseconds(250));

    auto focused = axElementAttribute(m_ax, app, AXAttribute::focusedUIElement);
    if (!focused) {
        // Right after one of our windows hands the keyboard back, a busy app may not have marked
        // its field focused yet: it is asked once more, a moment later.
        m_sleep(focusSettlePause);
        focused = axElementAttribute(m_ax, app, AXAttribute::focusedUIElement);
    }
    if (!focused) {
        if (const auto window = axElementAttribute(m_ax, app, AXAttribute::focusedWindow)) {
            if (const auto web = readWebAreaSelection(*window)) {
                result.context = readOnlyWebSelection(*web);
                return result;
            }
        }
        qCInfo(lcReadContext) << "readContext: no focused element";
        // A Chromium or Electron app that was not started with its accessibility on shows only its
        // application element and empty windows until it restarts.
        if (!app.isNull() && m_ax.isChromiumElement(app) && showsOnlyEmptyWindows(m_ax, app))
            result.miss = DraftArrival::unreadable(name, true);
        return result;
    }
    if (messagingTimeout)
        m_ax.setMessagingTimeout(*focused, *messagingTimeout);
    result.focus = *focused;

    if (axSubrole(m_ax, *focused) == AXRole::secureTextField) {
        qCInfo(lcReadContext) << "readContext: the focused field is secure -- nothing read";
        result.miss = DraftArrival::excluded(std::nullopt);
        return result;
    }

    const auto range = selectedRangeOf(m_ax, *focused);
    const auto text = readSelectedText(*focused);
    if (text && !text->isEmpty()) {
        std::optional<QRectF> bounds;
        if (range) {
            // Where the port cuts the text from the range just read, its length is the check;
            // otherwise the range is read again to see that the selection held still.
            if (range->location < 0 || range->length <= 0 || text->size() != range->length
                || (!m_ax.cutsSelectedTextFromRange() && selectedRangeOf(m_ax, *focused) != range)) {
                qCInfo(lcReadContext) << "readContext: selection changed while capturing context";
                return result;
            }
            bounds = selectionBoundsOf(m_ax, *focused, *range, *text);
        }
        SelectionContext context;
        context.text = *text;
        context.element = *focused;
        context.selectedTextRange = range;
        context.selectionRect = bounds ? bounds : axFrame(m_ax, *focused);
        context.selectionBounds = bounds;
        context.canWriteBack = range && hasReadableValue(*range, *focused)
            && isSettable(m_ax, *focused, AXAttribute::selectedTextRange) && isSettable(m_ax, *focused, AXAttribute::selectedText)
            && !m_ax.copyAttribute(*focused, AXAttribute::chromeNodeId).ok();
        context.isReadOnly = !isEditable(*focused);
        qCInfo(lcReadContext).noquote() << QStringLiteral("readContext: %1 UTF-16 units selected, write-back %2")
                                               .arg(text->size())
                                               .arg(context.canWriteBack ? QStringLiteral("possible")
                                                                         : QStringLiteral("impossible"));
        result.context = std::move(context);
        return result;
    }

    if (const auto web = readWebAreaSelection(*focused)) {
        result.context = readOnlyWebSelection(*web);
        return result;
    }

    const auto selectedText = axStringAttribute(m_ax, *focused, AXAttribute::selectedText);
    bool empty = false;
    if (!range)
        empty = selectedText.has_value();
    else if (range->length == 0)
        empty = axStringAttribute(m_ax, *focused, AXAttribute::value).has_value();
    if (empty) {
        qCInfo(lcReadContext) << "readContext: empty selection";
        result.miss = DraftArrival::nothingSelected();
        result.nothingSelectedInReadOnlyText = range.has_value() && !isEditable(*focused);
        return result;
    }
    qCInfo(lcReadContext) << "readContext: the focused element exposes no readable selection";
    return result;
}

std::optional<QString> SelectionReader::readSelectedText(const AXElement& element)
{
    if (auto selected = axStringAttribute(m_ax, element, AXAttribute::selectedText); selected && !selected->isEmpty())
        return selected;
    const auto range = selectedRangeOf(m_ax, element);
    if (!range) {
        qCInfo(lcReadContext) << "readContext: selected text unavailable";
        return std::nullopt;
    }
    if (auto text = axTextOfRange(m_ax, element, range->location, range->length); text && !text->isEmpty()) {
        qCInfo(lcReadContext) << "readContext: selected text read via AXStringForRange";
        return text;
    }
    if (range->location < 0 || range->length < 1) {
        qCInfo(lcReadContext).noquote() << QStringLiteral("readContext: invalid selected range (location %1, length %2)")
                                               .arg(range->location)
                                               .arg(range->length);
        return std::nullopt;
    }
    const auto value = axStringAttribute(m_ax, element, AXAttribute::value);
    if (value && value->size() >= range->location + range->length) {
        // Whole characters only: neither end may split a surrogate pair.
        const auto splits = [&](qint64 at) { return at > 0 && at < value->size() && value->at(at).isLowSurrogate(); };
        if (!splits(range->location) && !splits(range->location + range->length))
            return value->mid(range->location, range->length);
    }
    qCInfo(lcReadContext).noquote()
        << QStringLiteral("readContext: selected range fallback failed (range %1+%2)").arg(range->location).arg(range->length);
    return std::nullopt;
}

std::optional<SelectionReader::WebSelection> SelectionReader::readWebAreaSelection(const AXElement& element)
{
    std::optional<AXElement> webArea;
    AXElement current = element;
    for (int i = 0; i < webAreaAncestorLimit; ++i) {
        if (axRole(m_ax, current) == AXRole::webArea) {
            webArea = current;
            break;
        }
        const auto parent = m_ax.copyAttribute(current, AXAttribute::parent);
        if (!parent.ok() || !parent->is<AXElement>())
            break;
        current = *parent->get<AXElement>();
    }
    if (!webArea)
        webArea = findWebArea(element, webAreaDescentDepth);
    if (!webArea)
        return std::nullopt;

    // The selection lives in the focused node's text, or in the web area's own.
    for (const AXElement& holder : {element, *webArea}) {
        const auto range = selectedRangeOf(m_ax, holder);
        if (!range || range->length <= 0)
            continue;
        const auto selected = axStringAttribute(m_ax, holder, AXAttribute::selectedText);
        if (!selected)
            continue;
        const QString text = withoutEmbeddedObjects(*selected);
        if (text.trimmed().isEmpty())
            return std::nullopt;
        return WebSelection{text, *webArea, axBoundsOfRange(m_ax, holder, range->location, range->length)};
    }
    return std::nullopt;
}

std::optional<AXElement> SelectionReader::findWebArea(const AXElement& element, int depth)
{
    if (axRole(m_ax, element) == AXRole::webArea)
        return element;
    if (depth <= 0)
        return std::nullopt;
    for (const auto& child : axChildrenAttribute(m_ax, element, AXAttribute::children)) {
        if (auto found = findWebArea(child, depth - 1))
            return found;
    }
    return std::nullopt;
}

SelectionContext SelectionReader::readOnlyWebSelection(const WebSelection& selection)
{
    qCInfo(lcReadContext).noquote()
        << QStringLiteral("readContext: %1 UTF-16 units selected in a web area, read only").arg(selection.text.size());
    SelectionContext context;
    context.text = selection.text;
    context.element = selection.webArea;
    context.selectionRect = selection.bounds ? selection.bounds : axFrame(m_ax, selection.webArea);
    context.isReadOnly = true;
    context.selectionBounds = selection.bounds;
    return context;
}

bool SelectionReader::hasReadableValue(AXRange range, const AXElement& element)
{
    if (axTextOfRange(m_ax, element, range.location, range.length))
        return true;
    const auto value = m_ax.copyAttribute(element, AXAttribute::value);
    return value.ok() && (value->is<QString>() || value->is<AXAttributedString>());
}

bool SelectionReader::isEditable(const AXElement& element)
{
    return isSettable(m_ax, element, AXAttribute::value) || isSettable(m_ax, element, AXAttribute::selectedText)
        || axElementAttribute(m_ax, element, AXAttribute::editableAncestor).has_value();
}

std::optional<QString> SelectionReader::surroundingText(const SelectionContext& context)
{
    if (context.viaCopy || context.viaServices || context.text.isEmpty())
        return std::nullopt;
    if (const auto range = context.selectedTextRange) {
        const qint64 start = std::max<qint64>(0, range->location - surroundingReach);
        const qint64 length = (range->location - start) + range->length + surroundingReach;
        auto around = axTextOfRange(m_ax, context.element, start, length);
        if (!around) {
            const auto value = axStringAttribute(m_ax, context.element, AXAttribute::value);
            if (!value)
                return std::nullopt;
            const qint64 from = std::min<qint64>(value->size(), start);
            around = value->mid(from, std::min<qint64>(value->size() - from, length));
        }
        return sentenceAround(*around, context.text);
    }
    // A web selection: the text of the web area, as the paragraph that holds the selection.
    const auto around = axValueText(m_ax, context.element);
    if (!around)
        return std::nullopt;
    return sentenceAround(withoutEmbeddedObjects(*around), context.text);
}

bool SelectionReader::enableManualAccessibility(qint64 processId, const AXElement& application)
{
    if (application.isNull() || m_manualAccessibilityOn.contains(processId) || !m_ax.isChromiumElement(application))
        return false;
    // Only a switch that took is remembered: an app still starting up is asked again next time.
    if (m_ax.setAttribute(application, AXAttribute::manualAccessibility, AXValue(true)) != AXError::success)
        return false;
    m_manualAccessibilityOn.insert(processId);
    return true;
}
