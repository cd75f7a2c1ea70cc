#pragma once
// What the draft sync reaches of the open Write window's model: its drafts (unsaved ones
// included), saving them, taking the account's copy of a draft, removing a draft gone from the
// account, adding a restored or copied draft, and offering the sample drafts. The Write window
// implements it; without the window the sync works on the draft store alone.

#include "drafts/draft.h"

#include <QSet>

#include <vector>

class WriteModel {
public:
    virtual ~WriteModel() = default;

    // The window's drafts, newest modified first, including open drafts not yet saved.
    virtual std::vector<Draft> drafts() const = 0;
    // Ids of drafts with edits not yet saved.
    virtual QSet<QUuid> unsaved() const = 0;
    // Writes the unsaved drafts; asks the sync for a delayed push when it wrote one.
    virtual void save() = 0;
    // Makes `draft` the window's version (saved to disk; the editor reloads it with an "updated"
    // note when it is open). Refused (false) for a draft with unsaved edits unless `force`, or
    // when writing fails.
    virtual bool receive(const Draft& draft, const std::optional<QString>& savedWith, bool force) = 0;
    // Removes a draft gone from the account; false for unsaved edits or a failed removal.
    virtual bool removeGone(const QUuid& id) = 0;
    // Saves and adds a draft (restored, or a kept copy); false when saving failed (the draft is
    // added all the same, as unsaved).
    virtual bool insert(const Draft& draft) = 0;
    // Called at the end of every successful pass.
    virtual void offerSamples() = 0;
};
