/*
 * Fills a property map with the colours of one appearance, and fills it again whenever
 * CurrentAppearance reports another scheme.
 */
#include "ui/qml_palette.h"

#include "ui/current_appearance.h"

QmlPalette::QmlPalette(QObject* parent) : QQmlPropertyMap(this, parent)
{
    auto& current = CurrentAppearance::instance();
    m_scheme = current.colorScheme();
    fill();
    connect(&current, &CurrentAppearance::colorSchemeChanged, this, [this](ColorScheme scheme) {
        // The scheme is stored first, since fill() resolves every colour with it.
        m_scheme = scheme;
        fill();
        Q_EMIT colorSchemeChanged();
    });
}

void QmlPalette::fill()
{
    QVariantHash values;
    for (int i = 0; i < paletteTokenCount; ++i) {
        const auto token = PaletteToken(i);
        values.insert(paletteTokenName(token), paletteColor(token).resolve(m_scheme));
    }
    values.insert(QStringLiteral("pressShade"), palette::pressShade().resolve(m_scheme));
    QVariantList ask;
    for (const auto& stop : palette::askGradient())
        ask.append(stop.resolve(m_scheme));
    values.insert(QStringLiteral("askGradient"), ask);
    QVariantList brand;
    for (const auto& color : palette::brandGradientColors())
        brand.append(color.resolve(m_scheme));
    values.insert(QStringLiteral("brandGradientColors"), brand);
    insert(values);
    // No keys can be added from here on; a later fill() still works because it writes the same
    // keys with new values.
    freeze();
}
