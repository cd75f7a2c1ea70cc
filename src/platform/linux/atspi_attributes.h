#pragma once
// The attributes of an element, read over AT-SPI: one reader per attribute name ("AXRole",
// "AXValue", "AXWindow", …), with AT-SPI's roles and states mapped to the port's role names.
// The system-wide element is not read here (LinuxAccessibility answers for it).

#include "platform/accessibility.h"

#include <QString>

class AtSpiEventHub;
class LinuxAccessibility;

class AtSpiAttributes {
public:
    // Readers ask `port` for other elements' attributes and `events` where the focus is.
    AtSpiAttributes(LinuxAccessibility& port, const AtSpiEventHub& events) : m_port(port), m_events(events) {}

    // attributeUnsupported when no reader reads the attribute. The element holds an AT-SPI object.
    AXResult<AXValue> read(const AXElement& element, const QString& attribute) const;

private:
    LinuxAccessibility& m_port;
    const AtSpiEventHub& m_events;
};
