#pragma once
// Why a field of another app is not checked inline although it looks like an editor. The names
// are written into logs and probe reports exactly as spelled.

#include <QString>

enum class InlineDemotion { cannotRead, cannotWrite, cannotObserve, noLineGeometry };

inline QString nameOf(InlineDemotion demotion)
{
    switch (demotion) {
    case InlineDemotion::cannotRead: return QStringLiteral("cannotRead");
    case InlineDemotion::cannotWrite: return QStringLiteral("cannotWrite");
    case InlineDemotion::cannotObserve: return QStringLiteral("cannotObserve");
    case InlineDemotion::noLineGeometry: return QStringLiteral("noLineGeometry");
    }
    return {};
}
