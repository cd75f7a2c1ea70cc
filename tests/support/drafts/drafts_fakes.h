#pragma once
// A Write model for the draft sync: its drafts saved through the real draft store, with unsaved
// edits the test marks; it records what the sync asked of it and answers what the test set.

#include "drafts/draft_store.h"
#include "drafts/write_model.h"

#include <algorithm>

// A new Markdown draft without images, made and changed at `modified`.
inline Draft newTestDraft(const QString& text, const QDateTime& modified)
{
    return Draft{.id = QUuid::createUuid(),
                 .text = text,
                 .format = Draft::Format::markdown,
                 .created = modified,
                 .modified = modified,
                 .profileID = std::nullopt,
                 .images = {}};
}

class FakeWriteModel final : public WriteModel {
public:
    explicit FakeWriteModel(const DraftStore& store) : m_store(store) {}

    std::vector<Draft> drafts() const override { return list; }
    QSet<QUuid> unsaved() const override { return unsavedIDs; }
    void save() override
    {
        ++saves;
        if (saveFails)
            return;
        for (const Draft& draft : list)
            if (unsavedIDs.contains(draft.id))
                m_store.save(draft);
        unsavedIDs.clear();
    }
    bool receive(const Draft& draft, const std::optional<QString>& savedWith, bool force) override
    {
        received << savedWith.value_or(QStringLiteral("-"));
        if (!force && unsavedIDs.contains(draft.id))
            return false;
        try {
            m_store.save(draft);
        } catch (const std::exception&) {
            return false;
        }
        unsavedIDs.remove(draft.id);
        replace(draft);
        return true;
    }
    bool removeGone(const QUuid& id) override
    {
        if (unsavedIDs.contains(id))
            return false;
        m_store.remove(id);
        std::erase_if(list, [&](const Draft& draft) { return draft.id == id; });
        return true;
    }
    bool insert(const Draft& draft) override
    {
        replace(draft);
        if (!insertSaves) {
            unsavedIDs.insert(draft.id);
            return false;
        }
        m_store.save(draft);
        return true;
    }
    void offerSamples() override { ++sampleOffers; }

    // A draft edited in the window and not saved yet.
    void edit(Draft draft)
    {
        replace(draft);
        unsavedIDs.insert(draft.id);
    }
    std::optional<Draft> find(const QUuid& id) const
    {
        const auto found = std::find_if(list.begin(), list.end(), [&](const Draft& draft) { return draft.id == id; });
        return found == list.end() ? std::nullopt : std::optional(*found);
    }

    std::vector<Draft> list;
    QSet<QUuid> unsavedIDs;
    bool insertSaves = true;
    bool saveFails = false;  // save() writes nothing, as on a full disk
    int saves = 0;
    int sampleOffers = 0;
    QStringList received;

private:
    void replace(const Draft& draft)
    {
        std::erase_if(list, [&](const Draft& other) { return other.id == draft.id; });
        list.push_back(draft);
        std::stable_sort(list.begin(), list.end(), [](const Draft& a, const Draft& b) { return a.modified > b.modified; });
    }

    const DraftStore& m_store;
};
