#pragma once
// Typography as QML sees it:
//   Text { font: Typography.font(12.5, Font.DemiBold) }
//   Text { lineHeightMode: Text.FixedHeight; lineHeight: Typography.lineHeight(1.5, 12.5)
//          topPadding: Typography.linePadding(1.5, 12.5); bottomPadding: topPadding }

#include <QFont>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QmlTypography final : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Typography)
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QFont font(double size, int weight = QFont::Normal) const;
    // The same font in the monospaced design (keycaps).
    Q_INVOKABLE QFont monospacedFont(double size, int weight = QFont::Normal) const;
    // The font for numbers that change in place: digits of one width.
    Q_INVOKABLE QFont tabularDigitsFont(double size, int weight = QFont::Normal) const;
    Q_INVOKABLE double fontLineHeight(double size) const;
    // The fixed line height that spaces lines at factor × size (never below the font's own).
    Q_INVOKABLE double lineHeight(double factor, double size) const;
    // Padding above the first and below the last line for that spacing.
    Q_INVOKABLE double linePadding(double factor, double size) const;
    Q_INVOKABLE QString inflected(const QString& text) const;
};
