#pragma once
// The appearance that every view follows. The app hands it the desktop's appearance port at
// start-up; tests and the renderer hand it a FixedAppearance. Without one, views are light.

#include "platform/appearance.h"

#include <QPointer>

#include <optional>

class CurrentAppearance final : public QObject {
    Q_OBJECT
public:
    static CurrentAppearance& instance();

    void setAppearance(Appearance* appearance);
    // A scheme the user chose in place of the desktop's; none follows the desktop again.
    void setOverride(std::optional<ColorScheme> scheme);
    ColorScheme colorScheme() const { return m_scheme; }

Q_SIGNALS:
    void colorSchemeChanged(ColorScheme scheme);

private:
    CurrentAppearance() = default;
    void update();

    QPointer<Appearance> m_appearance;
    QMetaObject::Connection m_connection;
    std::optional<ColorScheme> m_override;
    ColorScheme m_scheme = ColorScheme::light;
};
