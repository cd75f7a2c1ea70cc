#pragma once
// AT-SPI objects (libatspi's AtspiAccessible) as the port's elements: GLib references, the error
// of a failed call, states, and the bounded walks of the tree that the port's parts share.

#include "common/logging.h"
#include "platform/accessibility.h"
#include "platform/linux/text_offsets.h"

#include <QString>

#include <atspi/atspi.h>

#include <memory>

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

// The error of a failed call (freed); the timeout case is cannotComplete like any unanswered call.
AXError takeError(GError* error);

inline AtspiAccessible* nativeOf(const AXElement& element)
{
    return element.handle<AtspiAccessible>();
}

// The bus name of the app that owns the object.
QString busOf(AtspiAccessible* object);
inline QString busOf(const AXElement& element)
{
    return busOf(nativeOf(element));
}

// The element of an object; takes the reference.
AXElement wrap(AtspiAccessible* object);

// A text property of the object (name, identifier, toolkit), through its libatspi getter.
AXResult<QString> stringOf(AtspiAccessible* object, gchar* (*get)(AtspiAccessible*, GError**));

bool hasState(AtspiAccessible* object, AtspiStateType state);
// The app's toolkit where its counting of text needs it.
TextToolkit toolkitOf(AtspiAccessible* object);
inline bool isQt(AtspiAccessible* object)
{
    return toolkitOf(object) == TextToolkit::qt;
}

// The parent element; none at the top of an app (the desktop is no element's parent).
AXElement parentOf(AtspiAccessible* object);
// The first element below the root in the state, depth first and bounded.
AXElement findInState(AtspiAccessible* root, AtspiStateType state);
// The element that focus events named last, while it still has the focus; else the focused
// element a search below the root finds.
AXElement focusedBelow(AtspiAccessible* root, const AXElement& lastNamed);

}  // namespace atspi_objects
