/*
 * Turns shape strings, rectangles and colour strings into Qt paths and colours. A shape string is
 * split into tokens first; one loop then walks them, keeping the current command, the current
 * point and the start of the subpath as its state. The bubble outline is appended corner by
 * corner, each corner starting where the path ended, so the order of the calls fixes the shape.
 * Input that does not read becomes 0 or black instead of an error.
 */
#include "mascot/mascot_shapes.h"

#include <QRegularExpression>

#include <cmath>
#include <numbers>

namespace mascot_shapes {
namespace {
// A missing or non-numeric token reads as 0, so a command cut short still gives a point: "L 5"
// draws to (5, 0).
double tokenNumber(const QStringList& tokens, qsizetype index)
{
    if (index >= tokens.size())
        return 0;
    bool ok = false;
    const double value = tokens[index].toDouble(&ok);
    return ok ? value : 0;
}

// The arc of radius r tangent to the line from the current point to `corner` and to the line from
// `corner` to `towards`, joined to the current point by a line. Degenerate corners get a line.
void addTangentArc(QPainterPath& path, QPointF corner, QPointF towards, double r)
{
    const QPointF from = path.currentPosition();
    const QPointF a = from - corner;
    const QPointF b = towards - corner;
    const double lengthA = std::hypot(a.x(), a.y());
    const double lengthB = std::hypot(b.x(), b.y());
    if (r <= 0 || lengthA == 0 || lengthB == 0) {
        path.lineTo(corner);
        return;
    }
    const QPointF unitA = a / lengthA;
    const QPointF unitB = b / lengthB;
    // Rounding can push the dot product just past 1, where acos would give NaN.
    const double cosine = std::clamp(unitA.x() * unitB.x() + unitA.y() * unitB.y(), -1.0, 1.0);
    const double angle = std::acos(cosine);
    // On a straight or folded-back corner the tangent is near 0 or the two unit vectors cancel
    // out, so the divisions below would break down.
    if (angle < 1e-9 || std::numbers::pi - angle < 1e-9) {
        path.lineTo(corner);
        return;
    }
    // The tangent points lie r / tan(angle / 2) from the corner: with a right angle and r = 10,
    // that is 10 along each side. Nothing limits this to the sides' lengths, so the caller's
    // radius has to fit.
    const double reach = r / std::tan(angle / 2);
    const QPointF start = corner + unitA * reach;
    const QPointF end = corner + unitB * reach;
    QPointF bisector = unitA + unitB;
    bisector /= std::hypot(bisector.x(), bisector.y());
    const QPointF centre = corner + bisector * (r / std::sin(angle / 2));
    // Qt's angles turn counter-clockwise on screen: y is negated.
    const auto degreesOf = [&](QPointF p) {
        return std::atan2(-(p.y() - centre.y()), p.x() - centre.x()) * 180 / std::numbers::pi;
    };
    const double startAngle = degreesOf(start);
    double sweep = degreesOf(end) - startAngle;
    // Brings the sweep into (-180, 180], so the arc takes the short way round: from -90 to 180 the
    // difference is 270, which becomes -90.
    while (sweep > 180)
        sweep -= 360;
    while (sweep <= -180)
        sweep += 360;
    path.lineTo(start);
    path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), startAngle, sweep);
}
}  // namespace

QStringList shapeTokens(const QString& shape)
{
    // A minus sign or a second point starts a new number without a separator: "10-5" gives 10 and
    // -5, "1.5.5" gives 1.5 and .5. Other letters are skipped, so their numbers fall to the
    // command before them.
    static const QRegularExpression token(QStringLiteral(R"([MmLlHhVvZz]|-?(?:\d+\.?\d*|\.\d+))"));
    QStringList tokens;
    for (auto it = token.globalMatch(shape); it.hasNext();)
        tokens.push_back(it.next().captured());
    return tokens;
}

QPainterPath path(const QString& shape)
{
    const QStringList tokens = shapeTokens(shape);
    QPainterPath built;
    // A string that begins with numbers is read as a move.
    QChar command = u'M';
    QPointF current(0, 0);
    QPointF subpathStart(0, 0);
    qsizetype i = 0;
    while (i < tokens.size()) {
        const QString& token = tokens[i];
        // A letter only sets the command; the cases below take its numbers, so "L 1 1 2 2" draws
        // two lines.
        if (token[0].isLetter()) {
            command = token[0];
            ++i;
            if (command == u'Z' || command == u'z') {
                built.closeSubpath();
                // Relative commands after a close count from the start of the closed subpath.
                current = subpathStart;
            }
            continue;
        }
        const bool relative = command.isLower();
        switch (command.toUpper().unicode()) {
        case u'M': {
            QPointF to(tokenNumber(tokens, i), tokenNumber(tokens, i + 1));
            if (relative)
                to += current;
            built.moveTo(to);
            current = subpathStart = to;
            i += 2;
            // Further pairs after a move are lines: "M 0 0 5 5" draws to (5, 5).
            command = relative ? u'l' : u'L';
            break;
        }
        case u'L': {
            QPointF to(tokenNumber(tokens, i), tokenNumber(tokens, i + 1));
            if (relative)
                to += current;
            built.lineTo(to);
            current = to;
            i += 2;
            break;
        }
        case u'H': {
            const double x = tokenNumber(tokens, i) + (relative ? current.x() : 0);
            built.lineTo(x, current.y());
            current.setX(x);
            ++i;
            break;
        }
        case u'V': {
            const double y = tokenNumber(tokens, i) + (relative ? current.y() : 0);
            built.lineTo(current.x(), y);
            current.setY(y);
            ++i;
            break;
        }
        // Numbers after a close land here; without the step forward the loop would not end.
        default: ++i; break;
        }
    }
    return built;
}

QPainterPath bubblePath(const QRectF& rect, double r)
{
    const double minX = rect.left(), maxX = rect.right(), minY = rect.top(), maxY = rect.bottom();
    QPainterPath outline;
    outline.moveTo(minX + r, minY);
    addTangentArc(outline, {maxX, minY}, {maxX, maxY}, r);
    addTangentArc(outline, {maxX, maxY}, {minX, maxY}, r);
    // The corner before this ends at (maxX - r, maxY). With a right edge of 100, a bottom of 50
    // and r = 12, the path runs from (88, 50) to the tip (98, 58) and back to (78, 50), so it
    // reaches 8 below the rectangle.
    outline.lineTo(maxX - r + 10, maxY + 8);  // the tail's tip
    outline.lineTo(maxX - r - 10, maxY);
    addTangentArc(outline, {minX, maxY}, {minX, minY}, r);
    addTangentArc(outline, {minX, minY}, {maxX, minY}, r);
    outline.closeSubpath();
    return outline;
}

QColor readColour(const QString& text)
{
    // The first character is dropped whatever it is.
    QStringView digits = QStringView(text).mid(1);
    if (digits.startsWith(u'+'))
        digits = digits.mid(1);
    quint64 value = 0;
    if (digits.isEmpty())
        return QColor::fromRgb(0, 0, 0);
    for (QChar c : digits) {
        // isDigit also accepts digits of other scripts, hence the ASCII limit.
        const int digit = c.isDigit() && c.unicode() < 128 ? c.unicode() - '0'
            : (c >= u'a' && c <= u'f')                     ? c.unicode() - 'a' + 10
            : (c >= u'A' && c <= u'F')                     ? c.unicode() - 'A' + 10
                                                           : -1;
        if (digit < 0)
            return QColor::fromRgb(0, 0, 0);
        value = value * 16 + static_cast<quint64>(digit);
        // Checked at each digit, so a long string cannot overflow the 64 bits. Eight digits pass,
        // but the top byte is ignored below.
        if (value > 0xFFFFFFFFull)
            return QColor::fromRgb(0, 0, 0);
    }
    return QColor::fromRgb(int((value >> 16) & 0xFF), int((value >> 8) & 0xFF), int(value & 0xFF));
}

QColor appearanceColor(ColorScheme scheme, const QColor& dark, const QColor& light)
{
    return scheme == ColorScheme::dark ? dark : light;
}

DynamicColor::DynamicColor(const MascotDefinition::Badge::Pair& pair)
    : m_light(readColour(QString::fromStdString(pair.light))), m_dark(readColour(QString::fromStdString(pair.dark)))
{
}
}  // namespace mascot_shapes
