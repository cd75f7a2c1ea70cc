#pragma once
// The palette as QML sees it: the singleton Colors (QtQuick already has a type named Palette),
// whose keys are the token names (Colors.textPrimary, Colors.hoverWash, …) resolved for the
// current appearance. Bindings that read a token follow light/dark changes by themselves.

#include "ui/palette.h"

#include <QQmlPropertyMap>
#include <QtQml/qqmlregistration.h>

class QmlPalette final : public QQmlPropertyMap {
    Q_OBJECT
    QML_NAMED_ELEMENT(Colors)
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark NOTIFY colorSchemeChanged)
public:
    explicit QmlPalette(QObject* parent = nullptr);

    bool isDark() const { return m_scheme == ColorScheme::dark; }
    // A fixed colour (the same in both appearances) from 0xRRGGBB.
    Q_INVOKABLE QColor rgb(quint32 value, double alpha = 1.0) const { return srgbColor(value, alpha); }

Q_SIGNALS:
    void colorSchemeChanged();

private:
    void fill();

    ColorScheme m_scheme = ColorScheme::light;
};
