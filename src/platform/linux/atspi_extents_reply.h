#pragma once
// The answer of an app to a question about where something lies (org.a11y.atspi.Text's
// GetRangeExtents and GetCharacterExtents, org.a11y.atspi.Component's GetExtents), asked without
// waiting over D-Bus. Text answers four INT32s, Component one (iiii) structure; anything else, and
// sizes or places no screen can hold, are the app's fault: cannotComplete, nothing placed on them.

#include "platform/accessibility.h"

#include <QDBusMessage>
#include <QRect>

namespace atspi_extents_reply {

// Farther than any desktop reaches, in the app's units; larger sides or places are nonsense.
constexpr int reach = 1 << 16;

AXResult<QRect> rectOf(const QDBusMessage& reply);

}  // namespace atspi_extents_reply
