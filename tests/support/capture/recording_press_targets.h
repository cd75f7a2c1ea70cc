/*
 * Stands in for the windows and checks a press can lead to: each action becomes a line of text in
 * the CallLog it was given. The log is held by reference, so it must outlive this object, and
 * other doubles writing to it share one sequence with these calls. The containers keep the
 * arguments themselves, for checks that need more than the text. The two questions, own selection
 * and pointer, answer from fields and leave no line.
 */
#pragma once
// Where a press leads, as a test sees it: every call goes to the log, the misses and the checks
// are kept, and Write's own selection and the pointer answer what the test set.

#include "capture/press_targets.h"
#include "support/common/call_log.h"

#include <utility>
#include <vector>

class RecordingPressTargets final : public PressTargets {
public:
    explicit RecordingPressTargets(CallLog& callLog) : log(callLog) {}

    void closeActionWindow() override { log << "closeActionWindow"; }
    void closeReviewPopup() override { log << "closeReviewPopup"; }
    std::optional<SelectionContext> readOwnSelection() override { return ownSelection; }
    void showSetup(SetupStep step) override
    {
        log << QStringLiteral("showSetup %1").arg(int(step));
        setups.push_back(step);
    }
    void showWrite(const std::optional<DraftArrival>& arrival) override
    {
        log << "showWrite " + arrivalText(arrival);
        arrivals.push_back(arrival);
    }
    void showTranslate(const SelectionContext& context) override
    {
        log << "showTranslate";
        shown.push_back(context);
        // Kept a second time because `opened` mixes these with Pronounce's selections, which shows
        // the order of the two; `shown` holds Translate's alone.
        opened.emplace_back(SelectionAction::translate, context);
    }
    void showPronounce(const SelectionContext& context) override
    {
        log << "showPronounce";
        opened.emplace_back(SelectionAction::pronounce, context);
    }
    void showTranslateEmpty(std::optional<qint64> processId, const QRectF& anchor) override
    {
        // A missing process is logged as 0, and only the anchor's corner is written: process 501
        // with a rectangle at 110,140 gives "showTranslateEmpty 501 at 110,140".
        log << QStringLiteral("showTranslateEmpty %1 at %2,%3").arg(processId.value_or(0)).arg(anchor.x()).arg(anchor.y());
    }
    void startCheck(const SelectionContext& context, const std::optional<QString>& profileId) override
    {
        // Both values go in through one arg call, so a "%2" inside the selected text is left as it
        // stands.
        log << QStringLiteral("startCheck %1 %2").arg(context.text, profileId.value_or("default"));
        checked = context;
    }
    QPointF pointerPosition() override { return pointer; }

    static QString arrivalText(const std::optional<DraftArrival>& arrival)
    {
        if (!arrival)
            return QStringLiteral("none");
        switch (arrival->kind) {
        case DraftArrival::Kind::unreadable: return QStringLiteral("unreadable ") + arrival->appName.value_or("-");
        case DraftArrival::Kind::excluded: return QStringLiteral("excluded ") + arrival->appName.value_or("-");
        case DraftArrival::Kind::nothingSelected: return QStringLiteral("nothingSelected");
        case DraftArrival::Kind::ownWindow: return QStringLiteral("ownWindow");
        default: return arrival->message();
        }
        return {};
    }

    CallLog& log;
    std::optional<SelectionContext> ownSelection;
    QPointF pointer;
    // Translate's selections, both action windows' in order, the Setup steps, Write's arrivals
    // and the last check's selection.
    std::vector<SelectionContext> shown;
    std::vector<std::pair<SelectionAction, SelectionContext>> opened;
    std::vector<SetupStep> setups;
    std::vector<std::optional<DraftArrival>> arrivals;
    std::optional<SelectionContext> checked;
};
