#pragma once
// The permission as the app shell reads it from the first moment: not granted until launching
// finishes and the trust model, which asks the desktop over D-Bus, takes over.

#include "capture/accessibility_trust.h"

class AccessibilityTrustRelay final : public AccessibilityTrust {
    Q_OBJECT
public:
    using AccessibilityTrust::AccessibilityTrust;

    void setSource(AccessibilityTrust* source)
    {
        if (m_source)
            disconnect(m_source, nullptr, this, nullptr);
        m_source = source;
        if (m_source)
            connect(m_source, &AccessibilityTrust::changed, this, &AccessibilityTrust::changed);
        Q_EMIT changed();
    }
    bool isGranted() const override { return m_source && m_source->isGranted(); }
    bool isGrantedNow() override { return m_source && m_source->isGrantedNow(); }

private:
    AccessibilityTrust* m_source = nullptr;
};
