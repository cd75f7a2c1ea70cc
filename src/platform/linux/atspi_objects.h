#pragma once
// AT-SPI objects (libatspi's AtspiAccessible) as the port's elements: GLib references, the error
// of a failed call, states, and the bounded walks of the tree that the port's parts share.

#include "common/logging.h"
#include "platform/accessibility.h"
#include "platform/linux/text_offsets.h"

#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <atspi/atspi.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

// The port's one logging category, shared by its parts.
PARLAVENT_DECLARE_LOGGER(lcAccessibility)

namespace atspi_objects {

// Walks of the tree stop after this many elements, or this deep.
inline constexpr int searchNodeLimit = 2000;
inline constexpr int searchDepthLimit = 40;

struct GObjectDeleter {
    void operator()(gpointer object) const
    {
        if (object != nullptr)
            g_object_unref(object);
    }
};
template <class T> using GRef = std::unique_ptr<T, GObjectDeleter>;

struct GCharPtr {
    gchar* value = nullptr;
    ~GCharPtr() { g_free(value); }
    QString toString() const { return value == nullptr ? QString() : QString::fromUtf8(value); }
};

// The error of a failed call, freed and cleared so that the variable serves the next call (libatspi
// never overwrites a set error); the timeout case is cannotComplete like any unanswered call.
AXError takeError(GError*& error);
// How many calls takeError saw run out of time since the process started.
int callsTimedOut();
// While on, a call that takeError saw run out of time makes every later libatspi call fail at once,
// until the caller sets a timeout again: the rest of a port call that asks a hung app. Answers
// whether it was on before.
bool cutShortAfterTimeout(bool on);
// The rectangle a libatspi call answered, and its error, both freed: libatspi answers a rectangle
// even when the call failed.
AXResult<QRectF> takeRect(AtspiRect* rect, GError*& error);

inline AtspiAccessible* nativeOf(const AXElement& element)
{
    return element.handle<AtspiAccessible>();
}

// The bus name of the app that owns the object.
QString busOf(AtspiAccessible* object);
// The object's path on its app's bus.
QString objectPathOf(AtspiAccessible* object);
inline QString busOf(const AXElement& element)
{
    return busOf(nativeOf(element));
}
// The bus name of our own app's objects (the connection Qt's bridge registers them on); empty
// while the bridge is off.
QString ownBus();
// Whether the object is one of ours: a call on it would wait for the main thread that makes it.
bool isOwn(AtspiAccessible* object);

// The element of an object; takes the reference.
AXElement wrap(AtspiAccessible* object);
// The element of the object at the path on the app's bus (the one libatspi keeps for it, or a new
// one), asking the app nothing.
AXElement elementAt(const QString& bus, const QString& path);
// The identity that wrap gives the object's element.
QString wrapIdentity(AtspiAccessible* object);

// A text property of the object (name, identifier, toolkit), through its libatspi getter.
AXResult<QString> stringOf(AtspiAccessible* object, gchar* (*get)(AtspiAccessible*, GError**));

// The states and roles of objects as a read batch saw them first (AtSpiReadCache); states as a new
// reference, or null when the app gave none.
class StateSnapshot {
public:
    virtual ~StateSnapshot() = default;
    virtual GRef<AtspiStateSet> states(AtspiAccessible* object) = 0;
    virtual AtspiRole role(AtspiAccessible* object, GError** error) = 0;
};
// While a snapshot is set (one at a time, on the main thread), states and roles come from it.
void setStateSnapshot(StateSnapshot* snapshot, bool on);

bool hasState(AtspiAccessible* object, AtspiStateType state);
// The object's role. Not every app lets the library keep roles: each question may be a round trip,
// and the checks of one read ask it several times.
AtspiRole roleOf(AtspiAccessible* object, GError** error = nullptr);
// The app's toolkit where its counting of text needs it.
TextToolkit toolkitOf(AtspiAccessible* object);
inline bool isQt(AtspiAccessible* object)
{
    return toolkitOf(object) == TextToolkit::qt;
}

// The parent element; none at the top of an app (the desktop is no element's parent).
AXElement parentOf(AtspiAccessible* object);
// The parent and its role, two questions to the app (GTK 4 keeps no cache on our side: every
// question is a round trip); none, with ATSPI_ROLE_INVALID, above the app.
std::pair<AXElement, AtspiRole> parentAndRole(AtspiAccessible* object);
// The element's window: its top-level ancestor below the app (the element itself at the top).
AXElement windowOf(const AXElement& element);
// The first element below the root in the state, depth first and bounded.
AXElement findInState(AtspiAccessible* root, AtspiStateType state);
// Whether the object holds text the user can edit.
bool isEditableText(AtspiAccessible* object);
// Whether the object is an editable document whose text is made of elements of their own (the body
// of an HTML mail, one element a paragraph): its own text holds only their placeholders (U+FFFC).
bool isDocumentOfBlocks(AtspiAccessible* object);
// Whether the object is a block of such a document that the user writes in: an editable paragraph,
// heading or section that is not focusable itself (the document holds the focus).
bool isWritableBlock(AtspiAccessible* object);
// The block of such a document that holds its caret, followed down through the placeholders of
// the text (a paragraph inside a quote); null when the caret lies in no block.
AXElement caretBlockOf(AtspiAccessible* document);
// The nearest document above the object, within a few levels; null when there is none.
AXElement documentAbove(AtspiAccessible* object);
// Whether the role is one of the blocks a document's caret is followed into (paragraph, heading,
// section, quote, list, list item).
bool isBlockRole(AtspiRole role);
// The child whose placeholder stands at the app's offset of the object's text; null when none does.
GRef<AtspiAccessible> childAtOffset(AtspiAccessible* object, int offset);
// Whether the document's selection covers more than one of its placeholders: it spans blocks (a
// selection inside one block covers that block's placeholder alone).
bool selectionSpansBlocks(AtspiAccessible* document);
// The focused element below the root. Toolkits leave the focused state on containers, on
// elements out of sight, and on widgets that pass their focus on (Qt 5's status bar), and some
// name only a container in their events (LibreOffice): focused editable text in sight wins over
// any other focused element, then focused text out of sight, then the element the focus events
// named last while it keeps the focus. While it does, the search stays in its window (what lies
// inside it first): other windows' focused states are left behind. `namedLostItLast`: the named
// element's focus loss was the app's last focus event; it keeps the app's focus (the shortcut's
// keyboard grab takes the focused state from the text while the shortcut is handled).
AXElement focusedBelow(AtspiAccessible* root, const AXElement& lastNamed, bool namedLostItLast = false);
// The parts of that search, for the one asked without waiting (AtSpiFocusSearch). The ranks of
// focused elements: editable text in sight 0, text in sight 1 (a document opened for reading, whose
// focused pane LibreOffice marks as focused too), editable text out of sight 2, anything else 3.
inline constexpr int focusRankCount = 4;
int focusRankOf(bool showing, bool editableText, bool text);
// The rank of the named element, focusRankCount when it does not hold the focus.
int namedFocusRank(const AXElement& lastNamed, bool namedLostItLast);
// The element the search found: the first of the best rank, the named one at its own rank.
AXElement pickFocused(const std::array<AXElement, focusRankCount>& firsts, int namedRank, const AXElement& lastNamed);

// Whether the object's app draws with GTK 4 (which names its toolkit on the application only).
bool isGtk4(AtspiAccessible* object);
// Whether the object's app is LibreOffice (its GTK plugin names the toolkit as GTK 3 does).
bool isOffice(AtspiAccessible* object);
// Sends a call of the object's interface with two integer arguments and no wait for an answer, on
// the connection libatspi uses for the object, so that calls after it reach the app after it.
// For calls an app is known to make and never to answer. False when it could not be sent.
bool sendWithoutReply(AtspiAccessible* object, const char* interface, const char* method, int first, int second);

// The element's frame in the space, as the app gives it; none when it has no frame or refuses.
std::optional<QRect> extentsOf(AtspiAccessible* element, AtspiCoordType space);
// Where the window that holds an element lies on screen, in the units the app counts in (see
// LinuxAccessibility::inScreenPixels); none when it cannot be told.
using WindowOrigin = std::function<std::optional<QPointF>()>;
// Where LibreOffice's coordinates start on screen: it places its elements as if its root pane began
// its menu bar's height below the window's top, while GTK draws the menu bar taller; the GTK
// element that holds the root pane knows its true place. None outside LibreOffice's root panes.
std::optional<QPoint> officeOrigin(AtspiAccessible* object);
// Where Gecko's window coordinates start on screen, from the element's own frame in both: its
// range rectangles are right only in window coordinates. None before the element is laid out.
std::optional<QPoint> geckoOrigin(AtspiAccessible* object);
// Whether the app places its elements in screen coordinates. GTK 4 does not know where its
// windows are: it refuses screen coordinates for text, and answers window ones for frames.
// LibreOffice answers window coordinates for either.
bool knowsScreenCoordinates(AtspiAccessible* object);
// The app under the bus name left the bus: its answer goes.
void forgetScreenCoordinates(const QString& bus);
// The object's frame on screen: screen coordinates where the app has them, else its window
// coordinates moved by the window's origin.
AXResult<QRectF> screenExtents(AtspiAccessible* object, const WindowOrigin& origin);

}  // namespace atspi_objects
