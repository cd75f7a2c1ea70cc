#pragma once
// The appearance that every view follows. The app hands it the desktop's appearance port at
// start-up; tests and the renderer hand it a FixedAppearance. Without one, views are light.

#include "platform/appearance.h"

#include <QPointer>

class CurrentAppearance final : public QObject {
    Q_OBJECT
public:
    static CurrentAppearance& instance();

    void setAppearance(Appearance* appearance);
    ColorScheme colorScheme() const { return m_scheme; }

Q_SIGNALS:
    void colorSchemeChanged(ColorScheme scheme);

private:
    CurrentAppearance() = default;
    void update();

    QPointer<Appearance> m_appearance;
    QMetaObject::Connection m_connection;
    ColorScheme m_scheme = ColorScheme::light;
};
