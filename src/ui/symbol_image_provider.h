#pragma once
// Serves the app's own symbol icons to QML as "image://symbol/<name>?color=<#rrggbb>&weight=<n>":
// the SVG of resources/symbols/<name>.svg, drawn at the requested size in one colour, its
// strokes thickened by the font weight (400 regular … 700 bold). Unknown names draw nothing.

#include <QQuickImageProvider>

class SymbolImageProvider final : public QQuickImageProvider {
public:
    SymbolImageProvider();
    QImage requestImage(const QString& id, QSize* size, const QSize& requestedSize) override;

    static bool hasSymbol(const QString& name);
    // Draws one symbol; an empty image when the name is unknown.
    static QImage render(const QString& name, const QColor& color, int weight, QSize pixelSize);
};
