/*
 * Forwards each call to the free functions of ui/typography.h, turning QML's integer weights into
 * QFont::Weight.
 */
#include "ui/qml_typography.h"

#include "ui/typography.h"

QFont QmlTypography::font(double size, int weight) const
{
    return systemFont(size, QFont::Weight(weight));
}

QFont QmlTypography::monospacedFont(double size, int weight) const
{
    return monospacedSystemFont(size, QFont::Weight(weight));
}

QFont QmlTypography::tabularDigitsFont(double size, int weight) const
{
    // Without the :: the name would find this method itself.
    return ::tabularDigitsFont(size, QFont::Weight(weight));
}

double QmlTypography::fontLineHeight(double size) const
{
    return ::fontLineHeight(size);
}

double QmlTypography::lineHeight(double factor, double size) const
{
    // For factor 1.5 and size 12.5 the target is 18.75: a font height of 15 gets 3.75 added, while
    // one of 20 stays 20.
    return ::fontLineHeight(size) + textLineSpacing(factor, size).spacing;
}

double QmlTypography::linePadding(double factor, double size) const
{
    return textLineSpacing(factor, size).padding;
}

QString QmlTypography::inflected(const QString& text) const
{
    return inflectedText(text);
}
