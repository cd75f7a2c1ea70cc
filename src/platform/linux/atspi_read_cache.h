#pragma once
// What the port fetched for elements within a read batch (Accessibility::beginReadBatch): each
// element's whole text, its states and its role are fetched once for the batch rather than once a call, and
// the selection it last reported is kept for its selected text. Outside a batch nothing is kept
// and every read asks the app.

#include "platform/accessibility.h"
#include "platform/linux/atspi_objects.h"
#include "platform/linux/atspi_text_element.h"

#include <QHash>
#include <QString>

#include <map>
#include <optional>

class AtSpiReadCache final : public atspi_objects::StateSnapshot {
public:
    AtSpiReadCache() = default;
    ~AtSpiReadCache() override;
    AtSpiReadCache(const AtSpiReadCache&) = delete;
    AtSpiReadCache& operator=(const AtSpiReadCache&) = delete;

    void begin();
    // The outermost end forgets everything.
    void end();
    bool isOpen() const { return m_depth > 0; }

    // The element's text: the batch's copy, or read now (and kept while a batch is open).
    AXResult<AtSpiTextElement> text(const AXElement& element);
    // The batch's copy of the element's text, without asking the app; none when it holds none.
    const AtSpiTextElement* kept(const AXElement& element) const;
    // The selection as the app reports it now, kept for selectionOrNow.
    AXResult<AXRange> selectionNow(const AXElement& element, const AtSpiTextElement& text);
    // The selection last reported within the batch, else as the app reports it now.
    AXResult<AXRange> selectionOrNow(const AXElement& element, const AtSpiTextElement& text);

    // The element changed (a write, a text or caret event): its copies are gone.
    void drop(const QString& identity);

    atspi_objects::GRef<AtspiStateSet> states(AtspiAccessible* object) override;
    AtspiRole role(AtspiAccessible* object, GError** error) override;
    // The object's attributes ("placeholder-text", "class", "id", …): one call for all of them,
    // kept while a batch is open; none when the app gives none.
    QHash<QString, QString> attributes(AtspiAccessible* object);

private:
    struct Entry {
        AXElement element;  // keeps the object that the text refers to alive
        AtSpiTextElement text;
        std::optional<AXRange> selection;
    };
    int m_depth = 0;
    std::map<QString, Entry> m_entries;
    // Keyed by object: libatspi hands out one object per element, and the reference kept here
    // keeps its address from being reused during the batch.
    std::map<AtspiAccessible*, std::pair<atspi_objects::GRef<AtspiAccessible>, atspi_objects::GRef<AtspiStateSet>>> m_states;
    std::map<AtspiAccessible*, std::pair<atspi_objects::GRef<AtspiAccessible>, QHash<QString, QString>>> m_attributes;
    std::map<AtspiAccessible*, std::pair<atspi_objects::GRef<AtspiAccessible>, AtspiRole>> m_roles;
};
