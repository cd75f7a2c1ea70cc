#pragma once
// Light or dark from the desktop's colour-scheme setting, read from the freedesktop settings
// portal over D-Bus and followed live. Without a portal, or when the user states no
// preference, the lightness of the application palette's window colour decides.

#include "platform/appearance.h"

#include <QDBusConnection>
#include <QDBusVariant>

#include <optional>

class PortalAppearance final : public Appearance {
    Q_OBJECT
public:
    static constexpr auto defaultService = "org.freedesktop.portal.Desktop";

    // Asks the portal at once (asynchronously); until it answers, the fallback holds.
    explicit PortalAppearance(QDBusConnection bus = QDBusConnection::sessionBus(),
                              QString service = QString::fromLatin1(defaultService), QObject* parent = nullptr);

    ColorScheme colorScheme() const override { return m_scheme; }

    // The portal's value: 1 prefers dark, 2 prefers light, anything else states no preference.
    static std::optional<ColorScheme> schemeFromPortalValue(const QVariant& value);
    // The fallback: dark when the palette's window colour is dark.
    static ColorScheme schemeFromPaletteLightness();

private Q_SLOTS:
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void apply(std::optional<ColorScheme> fromPortal);
    bool eventFilter(QObject* watched, QEvent* event) override;

    QDBusConnection m_bus;
    QString m_service;
    std::optional<ColorScheme> m_portalScheme;
    bool m_changeHeard = false;  // a change signal came before the answer to the first read
    ColorScheme m_scheme = ColorScheme::light;
};
