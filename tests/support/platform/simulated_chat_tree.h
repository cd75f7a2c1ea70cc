/*
 * Gives out string handles for simulated elements and resolves them again on each query.
 * elementOf() files the AXElement under its identity in m_known, and read() looks it up there
 * before asking the desktop, so a handle that was not registered this way reads as having nothing.
 * A walk therefore starts from a root passed to elementOf(); children() and parent() register what
 * they return.
 */
#pragma once
// The chat tree over the simulated desktop: fixture chats are built as simulated elements with
// their attributes ("AXRole", "AXIdentifier", "AXDOMIdentifier", "AXDOMClassList" as a list of
// strings, "AXTitle", …) and read back through the desktop's accessibility port, on the main
// thread whatever thread asks (the desktop is not thread-safe). Counts the listings of children
// and lets a test act before each one (to move a clock mid-walk).

#include "common/async.h"
#include "platform/chat_tree.h"
#include "support/platform/simulated_desktop.h"

#include <QHash>
#include <QMutex>

#include <atomic>
#include <functional>

class SimulatedChatTree final : public ChatTree {
public:
    explicit SimulatedChatTree(SimulatedDesktop& desktop) : m_desktop(desktop) {}

    ChatTreeElement elementOf(const AXElement& element) override
    {
        // A null element gets a default handle and is not filed in m_known.
        if (element.isNull())
            return {};
        QMutexLocker lock(&m_mutex);
        m_known.insert(element.identity(), element);
        return {QStringLiteral("simulated"), element.identity()};
    }

    std::optional<QString> attribute(const ChatTreeElement& element, Attribute attribute) override
    {
        const std::optional<AXValue> value = read(element, nameOf(attribute));
        if (!value)
            return std::nullopt;
        // Plain and attributed strings both come back as plain text; a value of another type, such
        // as a number, reads as absent.
        if (const QString* text = value->get<QString>())
            return *text;
        if (const AXAttributedString* text = value->get<AXAttributedString>())
            return text->string;
        return std::nullopt;
    }

    QStringList domClassList(const ChatTreeElement& element) override
    {
        QStringList classes;
        const std::optional<AXValue> value = read(element, QStringLiteral("AXDOMClassList"));
        if (const AXValue::List* list = value ? value->get<AXValue::List>() : nullptr) {
            for (const AXValue& entry : *list) {
                const QString* name = entry.get<QString>();
                // One entry that is not a string voids the whole list, so a caller does not see
                // half of the classes.
                if (!name)
                    return {};
                classes << *name;
            }
        }
        return classes;
    }

    QList<ChatTreeElement> children(const ChatTreeElement& element, qsizetype limit) override
    {
        // Counted before the element is looked up, so a listing that finds nothing still counts.
        ++listings;
        if (beforeListing)
            callOnMainThread([&] { beforeListing(element); });
        QList<ChatTreeElement> found;
        const std::optional<AXValue> value = read(element, AXAttribute::children);
        if (const AXValue::List* list = value ? value->get<AXValue::List>() : nullptr)
            for (const AXValue& entry : *list)
                if (const AXElement* child = entry.get<AXElement>(); child && found.size() < limit)
                    found << elementOf(*child);
        return found;
    }

    std::optional<ChatTreeElement> parent(const ChatTreeElement& element) override
    {
        const std::optional<AXValue> value = read(element, AXAttribute::parent);
        const AXElement* parent = value ? value->get<AXElement>() : nullptr;
        if (!parent || parent->isNull())
            return std::nullopt;
        return elementOf(*parent);
    }

    std::atomic<int> listings = 0;
    // Runs on the main thread before each listing of children.
    std::function<void(const ChatTreeElement&)> beforeListing;

private:
    static QString nameOf(Attribute attribute)
    {
        switch (attribute) {
        case Attribute::role: return AXAttribute::role;
        case Attribute::identifier: return QStringLiteral("AXIdentifier");
        case Attribute::domIdentifier: return QStringLiteral("AXDOMIdentifier");
        case Attribute::value: return AXAttribute::value;
        case Attribute::title: return AXAttribute::title;
        case Attribute::description: return QStringLiteral("AXDescription");
        case Attribute::roleDescription: return QStringLiteral("AXRoleDescription");
        }
        return {};
    }

    std::optional<AXValue> read(const ChatTreeElement& element, const QString& name)
    {
        AXElement known;
        {
            // Held just for the lookup. Code on the main thread may need this mutex too, for
            // example when beforeListing calls elementOf(), and waiting for that thread with the
            // mutex held would deadlock.
            QMutexLocker lock(&m_mutex);
            known = m_known.value(element.path);
        }
        if (known.isNull())
            return std::nullopt;
        std::optional<AXValue> value;
        // The lambda writes to a local by reference, so callOnMainThread() has to return after it
        // has run. An error from the desktop is reduced to an empty result.
        callOnMainThread([&] {
            const AXResult<AXValue> result = m_desktop.copyAttribute(known, name);
            if (result.ok())
                value = *result;
        });
        return value;
    }

    SimulatedDesktop& m_desktop;
    QMutex m_mutex;
    QHash<QString, AXElement> m_known;
};
