#pragma once
// The attributes of an element, read over AT-SPI: one reader per attribute name ("AXRole",
// "AXValue", "AXWindow", …), with AT-SPI's roles and states mapped to the port's role names.
// The system-wide element is not read here (LinuxAccessibility answers for it).

#include "platform/accessibility.h"

#include <QHash>
#include <QString>

#include <atspi/atspi-constants.h>

#include <functional>

class AtSpiEventHub;
class AtSpiReadCache;
class LinuxAccessibility;

// The port's role name of an AT-SPI role. `hasState`, `isTopLevel` (the element is a child of its
// application), `isPage` (a document is a page: its app is a browser, or its text is made of
// elements of their own, an HTML body's paragraphs) and `isBlockOfDocument` (the element is a
// block the user writes in of such a document outside a browser) are asked only for the roles
// that depend on them.
QString axRoleName(AtspiRole role, const std::function<bool(AtspiStateType)>& hasState, const std::function<bool()>& isTopLevel,
                   const std::function<bool()>& isPage, const std::function<bool()>& isBlockOfDocument);

class AtSpiAttributes {
public:
    // Readers ask `port` for other elements' attributes, `events` where the focus is, and `texts`
    // for an element's text.
    AtSpiAttributes(LinuxAccessibility& port, const AtSpiEventHub& events, AtSpiReadCache& texts)
        : m_port(port), m_events(events), m_texts(texts)
    {
    }

    // attributeUnsupported when no reader reads the attribute. The element holds an AT-SPI object.
    AXResult<AXValue> read(const AXElement& element, const QString& attribute) const;

private:
    LinuxAccessibility& m_port;
    // The window of each element asked about ("AXWindow"), by its identity: the climb asks the
    // app for every level, and an element stays in its window.
    static constexpr int windowsKept = 64;
    mutable QHash<QString, AXElement> m_windows;
    const AtSpiEventHub& m_events;
    AtSpiReadCache& m_texts;
};
