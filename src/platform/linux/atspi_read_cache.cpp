/*
 * Answers repeated reads of accessible objects from four maps that last until the outermost end.
 * The first begin hands this object to setStateSnapshot, and the matching end withdraws it and
 * clears the maps. Texts are keyed by element identity and carry the last selection; states,
 * attributes and roles are keyed by object pointer, each beside a reference to that object. A
 * change in mid-batch goes through drop, so that the next read asks the app.
 */
#include "platform/linux/atspi_read_cache.h"

using namespace atspi_objects;

AtSpiReadCache::~AtSpiReadCache()
{
    // Destroyed in mid-batch, the cache must still be withdrawn, or the pointer given in begin
    // would outlive it.
    if (m_depth > 0)
        setStateSnapshot(this, false);
}

void AtSpiReadCache::begin()
{
    if (m_depth++ == 0)
        setStateSnapshot(this, true);
}

void AtSpiReadCache::end()
{
    // An end without a begin leaves the depth at 0. After two begins, the first end goes from 2 to
    // 1 and returns; the second reaches 0 and clears.
    if (m_depth == 0 || --m_depth > 0)
        return;
    setStateSnapshot(this, false);
    m_entries.clear();
    m_states.clear();
    m_attributes.clear();
    m_roles.clear();
}

AXResult<AtSpiTextElement> AtSpiReadCache::text(const AXElement& element)
{
    if (const auto kept = m_entries.find(element.identity()); kept != m_entries.end())
        return kept->second.text;
    auto read = AtSpiTextElement::read(nativeOf(element));
    // A failed read is not kept, so the next call asks again. A new entry starts without a
    // selection.
    if (read.ok() && isOpen())
        m_entries.insert_or_assign(element.identity(), Entry{element, *read, std::nullopt});
    return read;
}

const AtSpiTextElement* AtSpiReadCache::kept(const AXElement& element) const
{
    const auto found = m_entries.find(element.identity());
    return found == m_entries.end() ? nullptr : &found->second.text;
}

AXResult<AXRange> AtSpiReadCache::selectionNow(const AXElement& element, const AtSpiTextElement& text)
{
    auto selection = text.selection();
    // Only an element whose text is kept can keep a selection. A failed read empties it, so
    // selectionOrNow asks again.
    if (const auto kept = m_entries.find(element.identity()); kept != m_entries.end())
        kept->second.selection = selection.toOptional();
    return selection;
}

AXResult<AXRange> AtSpiReadCache::selectionOrNow(const AXElement& element, const AtSpiTextElement& text)
{
    if (const auto kept = m_entries.find(element.identity()); kept != m_entries.end() && kept->second.selection)
        return *kept->second.selection;
    return selectionNow(element, text);
}

void AtSpiReadCache::drop(const QString& identity)
{
    m_entries.erase(identity);
    // These maps know objects, not identities, so each key is compared through wrapIdentity. Roles
    // stay until the outermost end.
    std::erase_if(m_states, [&identity](const auto& kept) { return wrapIdentity(kept.first) == identity; });
    std::erase_if(m_attributes, [&identity](const auto& kept) { return wrapIdentity(kept.first) == identity; });
}

GRef<AtspiStateSet> AtSpiReadCache::states(AtspiAccessible* object)
{
    auto kept = m_states.find(object);
    if (kept == m_states.end()) {
        // A null set is kept too, and answers null until it is dropped or cleared.
        GRef<AtspiStateSet> now(atspi_accessible_get_state_set(object));
        kept = m_states
                   .emplace(object,
                            std::pair(GRef<AtspiAccessible>(static_cast<AtspiAccessible*>(g_object_ref(object))), std::move(now)))
                   .first;
    }
    AtspiStateSet* set = kept->second.second.get();
    // The caller gets a reference of its own: releasing it leaves the kept set alive.
    return GRef<AtspiStateSet>(set != nullptr ? static_cast<AtspiStateSet*>(g_object_ref(set)) : nullptr);
}

AtspiRole AtSpiReadCache::role(AtspiAccessible* object, GError** error)
{
    if (const auto kept = m_roles.find(object); kept != m_roles.end())
        return kept->second.second;
    GError* failed = nullptr;
    const AtspiRole role = atspi_accessible_get_role(object, &failed);
    if (failed != nullptr) {
        // An error is the caller's to see, and asked again next time.
        if (error != nullptr)
            *error = failed;
        else
            g_error_free(failed);
        return role;
    }
    m_roles.emplace(object, std::pair(GRef<AtspiAccessible>(static_cast<AtspiAccessible*>(g_object_ref(object))), role));
    return role;
}

QHash<QString, QString> AtSpiReadCache::attributes(AtspiAccessible* object)
{
    if (const auto kept = m_attributes.find(object); kept != m_attributes.end())
        return kept->second.second;
    QHash<QString, QString> read;
    GError* error = nullptr;
    GHashTable* table = atspi_accessible_get_attributes(object, &error);
    // A failure is not reported: it gives an empty hash, which an open batch keeps like any
    // answer.
    if (error != nullptr)
        g_error_free(error);
    if (table != nullptr) {
        GHashTableIter each;
        gpointer key = nullptr;
        gpointer value = nullptr;
        g_hash_table_iter_init(&each, table);
        while (g_hash_table_iter_next(&each, &key, &value))
            read.insert(QString::fromUtf8(static_cast<const gchar*>(key)), QString::fromUtf8(static_cast<const gchar*>(value)));
        g_hash_table_unref(table);
    }
    if (isOpen())
        m_attributes.emplace(object, std::pair(GRef<AtspiAccessible>(static_cast<AtspiAccessible*>(g_object_ref(object))), read));
    return read;
}
