#pragma once
// The appearance port: whether the desktop asks for light or dark colours. Views follow it
// through the palette; the colour scheme can change at any time while the app runs.

#include <QObject>

enum class ColorScheme { light, dark };

class Appearance : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    virtual ColorScheme colorScheme() const = 0;

Q_SIGNALS:
    void colorSchemeChanged(ColorScheme scheme);
};

// An appearance that never changes, and whose scheme a test or a renderer sets.
class FixedAppearance final : public Appearance {
    Q_OBJECT
public:
    explicit FixedAppearance(ColorScheme scheme = ColorScheme::light, QObject* parent = nullptr)
        : Appearance(parent), m_scheme(scheme)
    {
    }
    ColorScheme colorScheme() const override { return m_scheme; }
    void setColorScheme(ColorScheme scheme)
    {
        if (scheme == m_scheme)
            return;
        m_scheme = scheme;
        Q_EMIT colorSchemeChanged(scheme);
    }

private:
    ColorScheme m_scheme;
};
