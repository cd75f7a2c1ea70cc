/*
 * Checks a D-Bus reply about a place on screen step by step, first its kind, then its shape, then
 * its numbers, and yields a rectangle or the error that fits.
 */
#include "platform/linux/atspi_extents_reply.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QVariant>

#include <array>

namespace atspi_extents_reply {

namespace {

// Compares the exact type, because toInt would also convert a string or a double.
bool isInt(const QVariant& value)
{
    return value.metaType() == QMetaType::fromType<int>();
}

}  // namespace

AXResult<QRect> rectOf(const QDBusMessage& reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage) {
        const QString name = reply.errorName();
        if (name == QDBusError::errorString(QDBusError::UnknownObject))
            return AXError::invalidUIElement;
        if (name == QDBusError::errorString(QDBusError::UnknownMethod) || name == QDBusError::errorString(QDBusError::UnknownInterface))
            return AXError::attributeUnsupported;
        return AXError::cannotComplete;
    }
    std::array<int, 4> sides{};
    const QList<QVariant> arguments = reply.arguments();
    if (arguments.size() == 4) {
        for (int i = 0; i < 4; ++i) {
            if (!isInt(arguments[i]))
                return AXError::cannotComplete;
            sides[std::size_t(i)] = arguments[i].toInt();
        }
    } else if (arguments.size() == 1 && arguments[0].canConvert<QDBusArgument>()) {
        const auto structure = arguments[0].value<QDBusArgument>();
        // The signature is compared before reading, so that the four extractions below meet four
        // integers.
        if (structure.currentSignature() != u"(iiii)")
            return AXError::cannotComplete;
        structure.beginStructure();
        for (int& side : sides)
            structure >> side;
        structure.endStructure();
    } else {
        return AXError::cannotComplete;
    }
    const auto [x, y, width, height] = sides;
    // With reach at 65536, an x of -65536 still passes and a width of 65537 does not. A width or
    // height of zero is accepted.
    if (width < 0 || height < 0 || width > reach || height > reach || x < -reach || x > reach || y < -reach || y > reach)
        return AXError::cannotComplete;
    return QRect(x, y, width, height);
}

}  // namespace atspi_extents_reply
