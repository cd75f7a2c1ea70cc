#pragma once
// The three drafts Write offers once, on a new installation, to show what checking finds: an
// e-mail with spelling and grammar mistakes, a Markdown checklist with mistakes and a message
// whose tone is too sharp. Their ids are fixed, so an edited sample is still known as one.

#include "drafts/draft.h"

#include <vector>

namespace sample_drafts {

// The samples in order, the first the newest: sample i is dated `now` minus i seconds.
std::vector<Draft> drafts(const QDateTime& now);
bool contains(const QUuid& id);

}  // namespace sample_drafts
