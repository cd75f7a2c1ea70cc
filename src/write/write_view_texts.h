#pragma once
// What the Write window's views say: the close alert, the banners of the draft pane and the
// window's title. Pure functions, main thread.

#include "drafts/draft.h"
#include "drafts/draft_store.h"
#include "model/account_values.h"

#include <QString>

#include <optional>
#include <vector>

namespace write_texts {

// The draft's first display line, else "New Draft".
QString draftTitle(const Draft& draft);

// The alert about the drafts that could not be saved, each named.
QString closeMessage(const std::vector<Draft>& drafts);
QString closeDetail(const std::optional<DraftSaveFailure>& failure);

// The deleted-draft banner's line (after a failed undo, why: the account, or this computer's
// drafts folder), and its Undo button's accessibility label.
QString deletedLine(const QString& title, bool failed, bool failedHere);
// A restore that could not write the draft to this computer.
QString notWrittenLine(const QString& title);
QString undoLabel(const QString& title);

// The save-failure banner's title and detail.
QString saveFailureTitle(DraftSaveFailure failure);
// The drafts that could not be opened, a line each, named by their files.
QString unopenedDraftsLine(const QStringList& names);
QString saveFailureDetail(DraftSaveFailure failure);

// The draft pane's length hint: "N / L", after "Selection · " for a selection, in the user's
// locale; and what a screen reader says of it.
QString lengthHint(qint64 count, qint64 limit, bool selection);
QString lengthHintLabel(qint64 count, qint64 limit);
// The notice over the limit: its line, the button that checks the first part, and the way out.
QString overLimitLine(qint64 limit);
QString checkFirstTitle(qint64 length);
QString selectLessText(bool hasSelection);
// The check button's title and its tooltip with the window's check key.
QString checkTitle(bool hasSelection);
QString checkHelp(bool hasSelection);

// The question before turning Auto-check on: what it costs, and with today's credits (as they
// stand at `now`) how many are left.
QString autoCheckPromptText(const std::optional<HostedCredits>& credits, const QDateTime& now);

}  // namespace write_texts
