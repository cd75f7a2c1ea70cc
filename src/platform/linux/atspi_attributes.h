#pragma once
// The attributes of an element, read over AT-SPI: one reader per attribute name ("AXRole",
// "AXValue", "AXWindow", …), with AT-SPI's roles and states mapped to the port's role names.
// The system-wide element is not read here (LinuxAccessibility answers for it).

#include "platform/accessibility.h"

#include <QHash>
#include <QString>

#include <atspi/atspi-constants.h>

class AtSpiEventHub;
class AtSpiReadCache;
class LinuxAccessibility;

// What the role name of an element may depend on, each asked only for the roles that do (every
// answer may cost a round trip to the app).
class AtSpiRoleFacts {
public:
    virtual bool hasState(AtspiStateType state) = 0;
    // The element is a child of its application.
    virtual bool isTopLevel() = 0;
    // A document is a page: its app is a browser, or its text is made of elements of their own (an
    // HTML body's paragraphs).
    virtual bool isPage() = 0;
    // The element is a block the user writes in of such a document outside a browser.
    virtual bool isBlockOfDocument() = 0;

protected:
    ~AtSpiRoleFacts() = default;
};

// The port's role name of an AT-SPI role.
QString axRoleName(AtspiRole role, AtSpiRoleFacts& facts);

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
    // The app under the bus name is gone: the windows kept of its elements go with it (each holds
    // the app's window object, and through it libatspi's records of the window's contents).
    void forget(const QString& bus);

private:
    LinuxAccessibility& m_port;
    // The window of each element asked about ("AXWindow"), by its identity: the climb asks the
    // app for every level, and an element stays in its window.
    static constexpr int windowsKept = 64;
    mutable QHash<QString, AXElement> m_windows;
    const AtSpiEventHub& m_events;
    AtSpiReadCache& m_texts;
};
