/*
 * Checks how a D-Bus reply about text extents becomes a rectangle or an accessibility error.
 * Replies are built in memory, so no bus or other app is needed. One table pairs each reply with
 * its expected result, and a single loop compares them.
 */
#include "platform/linux/atspi_extents_reply.h"

#include <QDBusError>

#include <gtest/gtest.h>

namespace {

// Each QVariant keeps its own type in the reply, so 30.0 arrives as a double and 30u as an
// unsigned integer, which is what the type cases depend on.
QDBusMessage replyWith(const QList<QVariant>& arguments)
{
    return QDBusMessage::createMethodCall(u"org.a11y.atspi.Registry"_qs, u"/"_qs, u"org.a11y.atspi.Text"_qs, u"GetRangeExtents"_qs)
        .createReply(arguments);
}

QDBusMessage errorOf(QDBusError::ErrorType type)
{
    return QDBusMessage::createMethodCall(u"org.a11y.atspi.Registry"_qs, u"/"_qs, u"org.a11y.atspi.Text"_qs, u"GetRangeExtents"_qs)
        .createErrorReply(type, u"refused"_qs);
}

}  // namespace

// Another app's answer is checked before anything is placed on it: four INT32s with sizes and
// places a screen can hold; anything else is our own error.
TEST(AtSpiExtentsReply, OnlyFourPlausibleIntegersPlaceARectangle)
{
    using atspi_extents_reply::reach;
    // Places may be negative and sizes may be zero, but sizes may not be negative. One step beyond
    // reach is refused both for a size and for a place. A missing object, a missing method or
    // interface, and silence give three different errors.
    const struct {
        const char* name;
        QDBusMessage reply;
        AXResult<QRect> expected;
    } cases[] = {
        {"four integers", replyWith({10, 20, 30, 16}), QRect(10, 20, 30, 16)},
        {"not placed yet", replyWith({-1, -1, 0, 0}), QRect(-1, -1, 0, 0)},
        {"three integers", replyWith({10, 20, 30}), AXError::cannotComplete},
        {"five integers", replyWith({10, 20, 30, 16, 1}), AXError::cannotComplete},
        {"a double", replyWith({10, 20, 30.0, 16}), AXError::cannotComplete},
        {"unsigned", replyWith({10, 20, 30u, 16}), AXError::cannotComplete},
        {"a string", replyWith({10, 20, u"30"_qs, 16}), AXError::cannotComplete},
        {"negative width", replyWith({10, 20, -30, 16}), AXError::cannotComplete},
        {"negative height", replyWith({10, 20, 30, -1}), AXError::cannotComplete},
        {"huge height", replyWith({10, 20, 30, reach + 1}), AXError::cannotComplete},
        {"far away", replyWith({-reach - 1, 20, 30, 16}), AXError::cannotComplete},
        {"no object", errorOf(QDBusError::UnknownObject), AXError::invalidUIElement},
        {"no method", errorOf(QDBusError::UnknownMethod), AXError::attributeUnsupported},
        {"no interface", errorOf(QDBusError::UnknownInterface), AXError::attributeUnsupported},
        {"no answer", errorOf(QDBusError::NoReply), AXError::cannotComplete},
    };
    for (const auto& each : cases) {
        const auto rect = atspi_extents_reply::rectOf(each.reply);
        EXPECT_EQ(rect.ok(), each.expected.ok()) << each.name;
        EXPECT_EQ(rect.error(), each.expected.error()) << each.name;
        // The rectangles are read only when both sides hold one; a mismatch was already recorded
        // above.
        if (rect.ok() && each.expected.ok()) {
            EXPECT_EQ(*rect, *each.expected) << each.name;
        }
    }
}
