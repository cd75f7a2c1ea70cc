/*
 * Settles one colour scheme from the user's override, else the appearance set, else light, and
 * signals only when the outcome differs from the last.
 */
#include "ui/current_appearance.h"

CurrentAppearance& CurrentAppearance::instance()
{
    static CurrentAppearance* current = new CurrentAppearance;  // lives for the whole process
    return *current;
}

void CurrentAppearance::setAppearance(Appearance* appearance)
{
    disconnect(m_connection);
    m_appearance = appearance;
    if (appearance) {
        m_connection = connect(appearance, &Appearance::colorSchemeChanged, this, &CurrentAppearance::update);
        // QPointer is already null when destroyed() arrives, so update() falls back to light
        // unless overridden. Setting the same appearance again adds no second connection.
        connect(appearance, &QObject::destroyed, this, &CurrentAppearance::update, Qt::UniqueConnection);
    }
    update();
}

void CurrentAppearance::setOverride(std::optional<ColorScheme> scheme)
{
    m_override = scheme;
    update();
}

void CurrentAppearance::update()
{
    const ColorScheme scheme = m_override ? *m_override : m_appearance ? m_appearance->colorScheme() : ColorScheme::light;
    if (scheme == m_scheme)
        return;
    m_scheme = scheme;
    Q_EMIT colorSchemeChanged(scheme);
}
