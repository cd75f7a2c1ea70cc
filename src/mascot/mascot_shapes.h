#pragma once
// From the definition's numbers and strings to paths and colours: the glyph shape strings, the
// figures' speech-bubble outline, colour strings and the light/dark choice. Pure functions.

#include "mascot/mascot_definition.h"
#include "platform/appearance.h"

#include <QColor>
#include <QPainterPath>
#include <QStringList>

namespace mascot_shapes {
// The tokens of a shape string: command letters and numbers, everything between them skipped.
QStringList shapeTokens(const QString& shape);
// The path of a shape string (M, L, H, V, Z and their relative forms), in its own coordinates.
QPainterPath path(const QString& shape);
// A figure's outline: a rounded rectangle with a tail hanging below its bottom edge near the right.
QPainterPath bubblePath(const QRectF& rect, double corner);
// "#RRGGBB" as an opaque colour; what does not read gives black.
QColor readColour(const QString& text);
QColor appearanceColor(ColorScheme scheme, const QColor& dark, const QColor& light);

// A light/dark pair, both strings read once; resolved for a scheme when drawn.
class DynamicColor {
public:
    explicit DynamicColor(const MascotDefinition::Badge::Pair& pair);
    QColor resolve(ColorScheme scheme) const { return appearanceColor(scheme, m_dark, m_light); }

private:
    QColor m_light;
    QColor m_dark;
};
}  // namespace mascot_shapes
