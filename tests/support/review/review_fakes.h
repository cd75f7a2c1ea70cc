#pragma once
// Doubles of the review windows the app shell opens;
// each records what it was asked and answers what the test set.

#include "review/update_card_window.h"
#include "review/update_required.h"
#include "flows/selection_action_windows.h"
#include "support/common/call_log.h"

class FakeUpdateRequired final : public UpdateRequired {
public:
    bool isOutdated() const override { return outdated; }
    bool outdated = false;
};

class FakeUpdateCard final : public UpdateCardWindow {
public:
    void show(std::optional<QRect> anchor) override { shownAt.push_back(anchor); }
    std::vector<std::optional<QRect>> shownAt;
};

class FakeActionWindows final : public ActionWindowOpener {
public:
    explicit FakeActionWindows(CallLog& callLog) : log(callLog) {}
    void showTranslate(const SelectionContext&) override { log << "actionWindows.showTranslate"; }
    void showPronounce(const SelectionContext&) override { log << "actionWindows.showPronounce"; }
    CallLog& log;
};

// --- Doubles of the review model's services ---

#include "review/announcer.h"
#include "review/suggestions_view_model.h"

#include <functional>
#include <vector>

// Records every announcement with its condition; `wanted` asks the condition as the delayed post
// would.
class RecordingAnnouncer final : public Announcer {
public:
    struct Post {
        QString text;
        std::function<bool()> stillWanted;
        bool wanted() const { return !stillWanted || stillWanted(); }
    };
    void post(const QString& text, std::function<bool()> stillWanted) override
    {
        posts.push_back({text, std::move(stillWanted)});
    }
    QStringList texts() const
    {
        QStringList all;
        for (const Post& post : posts)
            all << post.text;
        return all;
    }
    std::vector<Post> posts;
};

// The other app's text as the accessibility writer meets it: the selection must hold the fix's
// range, the text there must still be the fix's original (else stale), and each write that gets
// that far takes the next entry of `refusals`: a code fails it, none lets it through.
class FakeFixWriter {
public:
    explicit FakeFixWriter(QString liveText = {}) : text(std::move(liveText)) {}

    WriteResult write(const Suggestion& fix, const std::optional<SuggestionRange>& selection)
    {
        selections.push_back(selection);
        if (!selection || selection->location < 0 || selection->length < fix.range.location + fix.range.length)
            return WriteResult::writeError(AXError::illegalArgument);
        const qsizetype at = selection->location + fix.range.location;
        if (at + fix.range.length > text.size() || QStringView(text).mid(at, fix.range.length) != fix.original)
            return WriteResult::stale();
        if (!refusals.empty()) {
            const std::optional<AXError> code = refusals.front();
            refusals.erase(refusals.begin());
            if (code)
                return WriteResult::writeError(*code);
        }
        text.replace(at, fix.range.length, fix.replacement);
        written.push_back(fix);
        return WriteResult::success();
    }

    SuggestionsViewModel::WriteFix hook()
    {
        return [this](const Suggestion& fix, const AXElement&, const std::optional<SuggestionRange>& selection) {
            return write(fix, selection);
        };
    }

    QString text;
    std::vector<std::optional<AXError>> refusals;
    std::vector<Suggestion> written;
    std::vector<std::optional<SuggestionRange>> selections;
};
