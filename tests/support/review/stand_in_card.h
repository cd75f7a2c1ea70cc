#pragma once
// Stand-ins for the action windows' cards and their models, for the window's tests: a QML card
// that takes any of the cards' properties and has a content size the test sets (registered as
// ParlaventTest.StandInCard), a Translate card model that logs what the window asked of it, and Ask
// and chat summary models that record their calls.

#include "ask/ask_card_models.h"
#include "flows/selection_action_windows.h"
#include "support/common/call_log.h"
#include "support/review/stand_in_root_view.h"

inline void registerStandInCard()
{
    registerTestQmlType(QStringLiteral("StandInCard"), R"(import QtQuick
Item {
    property var model
    property var actions
    property var readingFrame
    property var frame
    property real contentWidth: 200
    property real contentHeight: 40
    implicitWidth: contentWidth
    implicitHeight: contentHeight
}
)");
}

inline ActionCardView standInCardView()
{
    return {QStringLiteral("ParlaventTest"), QStringLiteral("StandInCard")};
}

// A Translate card's model that logs what the window asked of it.
class StandInTranslateModel final : public TranslateCardModel {
public:
    explicit StandInTranslateModel(CallLog& callLog) : log(callLog) { setObjectName(QStringLiteral("translateModel")); }
    void readAround() override { log << "translate.readAround"; }
    void cancelTasks() override { log << "translate.cancelTasks"; }

    CallLog& log;
};

// Makes stand-in Translate cards; keeps the hooks of the last one.
struct StandInTranslateCards {
    explicit StandInTranslateCards(CallLog& callLog) : log(callLog) {}

    TranslateCards cards()
    {
        return {.make =
                    [this](const SelectionContext& context, TranslateCardHooks made) -> TranslateCardModel* {
                        log << "translate.make " + context.text;
                        hooks = std::move(made);
                        return new StandInTranslateModel(log);
                    },
                .view = standInCardView()};
    }

    CallLog& log;
    TranslateCardHooks hooks;
};

class StandInAskModel final : public InlineAskModel {
public:
    StandInAskModel(CallLog& callLog, QString asked, QString name = QStringLiteral("ask"))
        : log(callLog), asked(std::move(asked)), name(std::move(name))
    {
    }
    QString text() const override { return asked; }
    void cancelTask() override { log << name + ".cancelTask"; }

    CallLog& log;
    QString asked;
    QString name;
};

class StandInChatSummaryModel final : public ChatSummaryModel {
public:
    explicit StandInChatSummaryModel(CallLog& callLog) : log(callLog) {}
    std::optional<QString> bundleID() const override { return chatApp; }
    InlineAskModel& summary() override { return summaryAsk; }
    InlineAskModel& follow() override { return followAsk; }
    bool providerKnown() const override { return known; }
    bool noticeWaiting() const override { return waiting; }
    void start() override { log << "chat.start"; }
    void close() override
    {
        log << "chat.close";
        Q_EMIT closeRequested();
    }

    CallLog& log;
    std::optional<QString> chatApp = QStringLiteral("org.example.Chat");
    bool known = true;
    bool waiting = false;
    StandInAskModel summaryAsk{log, {}, QStringLiteral("summary")};
    StandInAskModel followAsk{log, {}, QStringLiteral("follow")};
};
