// The Ask card offscreen over its model: the field's keys, the context and the asked line, the
// answer area by phase with its write-back actions, failures, covers and the refusal row.
#include "ask/ask_model.h"
#include "profiles/profile_store.h"
#include "support/ask/scripted_sends.h"
#include "support/common/call_log.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/review/recording_report_delivery.h"
#include "support/review/review_fakes.h"
#include "support/ui/view_harness.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {

struct AskDesk {
    explicit AskDesk(bool reading = false, QString text = QStringLiteral("Dear team, the launch moves to May."))
    {
        AskModel::Services services;
        services.service = &asks;
        services.store = &store;
        services.pasteboard = &pasteboard;
        services.announcer = &announcer;
        services.reports.delivery = &reports;
        model = std::make_unique<AskModel>(text, reading, !reading, !reading, services);
        QObject::connect(model.get(), &InlineAskModel::closeRequested, [this] { log << "close"; });
        QObject::connect(model.get(), &InlineAskModel::signInRequested, [this](bool ended) { log << (ended ? "signIn ended" : "signIn"); });
        QObject::connect(model.get(), &InlineAskModel::updateRequested, [this] { log << "update"; });
        model->InlineAskModel::write = [this](InlineAskModel::Write how, QString answer) -> QCoro::Task<WriteResult> {
            log << QStringLiteral("write %1 %2").arg(how == InlineAskModel::Write::replace ? "replace" : "below", answer);
            co_return WriteResult::success();
        };
    }
    bool load()
    {
        const bool loaded =
            view.load(QStringLiteral("InlineAskCardView"), {{"model", QVariant::fromValue<QObject*>(model.get())}});
        view.settle();
        return loaded;
    }
    // Nested columns settle over several polish passes.
    void settle()
    {
        for (int i = 0; i < 3; ++i)
            view.settle();
    }
    bool shown(const QString& name) const
    {
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
    // The drawn item of that name (the answer's report and the refusal's share their names).
    QQuickItem* drawn(const QString& name) const
    {
        for (QQuickItem* item : view.findAll(name))
            if (item->isVisible() && item->width() > 0 && item->height() > 0)
                return item;
        return nullptr;
    }
    QQuickItem* editor() const { return view.find(QStringLiteral("askFieldEditor")); }

    // Signed in unless told; a report's send fails.
    RecordingReportDelivery reports = [] {
        RecordingReportDelivery refusing;
        refusing.failure = SuggestionReport::Failure::Kind::failed;
        return refusing;
    }();
    ScriptedSends asks;
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{QStringLiteral("en-US")}; }};
    SimulatedPasteboard pasteboard;
    RecordingAnnouncer announcer;
    CallLog log;
    std::unique_ptr<AskModel> model;
    ViewHarness view;
};

}  // namespace

TEST(InlineAskCardView, AsksFromTheFieldAndWritesTheAnswerBelow)
{
    AskDesk desk;
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.root()->width(), 440);
    EXPECT_EQ(desk.view.text("askContextLabel"), u"Your text");
    EXPECT_EQ(desk.view.text("askFieldPlaceholder"), u"Ask AI to do anything with your text…");
    EXPECT_TRUE(desk.shown("askPreset_reply"));
    EXPECT_FALSE(desk.shown("askPreset_simplify"));
    EXPECT_FALSE(desk.shown("askAnswer"));
    ASSERT_TRUE(desk.editor()->hasActiveFocus());

    // Typing reaches the draft; Shift+Return breaks the line, Return asks.
    desk.model->setDraft(QStringLiteral("Add a closing line"));
    desk.view.settle();
    EXPECT_EQ(desk.view.property("askFieldEditor", "text").toString(), "Add a closing line");
    EXPECT_FALSE(desk.shown("askFieldPlaceholder"));
    desk.view.pressKey(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(desk.model->draft(), "\nAdd a closing line");
    // With a selection, the line feed takes its place.
    QQuickItem* editor = desk.editor();
    QMetaObject::invokeMethod(editor, "select", Q_ARG(int, 1), Q_ARG(int, 5));
    desk.view.pressKey(Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(desk.model->draft(), "\n\na closing line");
    EXPECT_EQ(editor->property("cursorPosition").toInt(), 2);
    // The focus comes back to the field whenever nothing else holds it.
    editor->setFocus(false);
    ASSERT_FALSE(editor->hasActiveFocus());
    EXPECT_TRUE(QTest::qWaitFor([&] { return editor->hasActiveFocus(); }, 1000));
    // Tab leaves it for the first quick action, which keeps the focus; Shift+Tab comes back.
    desk.view.pressKey(Qt::Key_Tab);
    desk.view.settle();
    QQuickItem* reply = desk.view.find("askPreset_reply");
    ASSERT_NE(reply, nullptr);
    EXPECT_TRUE(reply->hasActiveFocus());
    desk.view.pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    desk.view.settle();
    EXPECT_TRUE(editor->hasActiveFocus());
    desk.model->setDraft(QStringLiteral("Add a closing line"));
    desk.view.pressKey(Qt::Key_Return);
    desk.view.settle();
    ASSERT_EQ(desk.asks.calls.size(), 1u);
    EXPECT_EQ(desk.asks.calls.front()->request.ask, "Add a closing line");
    EXPECT_TRUE(desk.shown("askWaiting"));
    EXPECT_EQ(desk.view.text("askAskedWords"), u"Add a closing line");
    EXPECT_FALSE(desk.shown("askPreset_reply"));
    EXPECT_EQ(desk.view.text("askFieldPlaceholder"), u"Ask something else…");

    desk.asks.last().onEvent(AskEvent::ofKind(AnswerKind::add));
    desk.asks.last().onEvent(AskEvent::ofDelta(QStringLiteral("See you in May.")));
    desk.view.settle();
    EXPECT_TRUE(desk.shown("askAnswer"));
    EXPECT_FALSE(desk.shown("askActions"));  // no real buttons while streaming
    desk.asks.answer({AnswerKind::add, QStringLiteral("See you in May."), std::nullopt, std::nullopt});
    desk.view.settle();
    EXPECT_EQ(desk.view.text("askAnswerText"), u"See you in May.");
    EXPECT_TRUE(desk.shown("askActions"));
    EXPECT_TRUE(desk.shown("askInsertBelow"));
    EXPECT_TRUE(desk.view.property("askInsertBelow", "isProminent").toBool());
    EXPECT_TRUE(desk.shown("askReplace"));
    EXPECT_FALSE(desk.view.property("askReplace", "isProminent").toBool());

    // Alt+Return in the field writes the suggested way.
    desk.view.pressKey(Qt::Key_Return, Qt::AltModifier);
    desk.view.settle();
    EXPECT_EQ(desk.log, QStringList{QStringLiteral("write below See you in May.")});
    // Escape closes the card.
    desk.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(desk.log.last(), "close");
}

TEST(InlineAskCardView, AReadSelectionOffersCopyOnlyAndFailuresShowTheirWayOut)
{
    AskDesk desk(true);
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    EXPECT_EQ(desk.view.text("askContextLabel"), u"Selected");
    EXPECT_EQ(desk.view.text("askFieldPlaceholder"), u"Ask about what you selected…");
    EXPECT_TRUE(desk.shown("askPreset_simplify"));
    desk.view.click(QStringLiteral("askPreset_example"));
    desk.view.settle();
    ASSERT_EQ(desk.asks.calls.size(), 1u);
    EXPECT_EQ(desk.view.text("askAskedWords"), askPresetLabel(AskPreset::example));
    desk.asks.answer({AnswerKind::reply, QStringLiteral("For example: a date moves."), std::nullopt, std::nullopt});
    desk.view.settle();
    EXPECT_FALSE(desk.shown("askInsertBelow"));
    EXPECT_FALSE(desk.shown("askReplace"));
    EXPECT_FALSE(desk.shown("askReport"));
    desk.view.click(QStringLiteral("askCopy"));
    EXPECT_EQ(desk.pasteboard.string(), "For example: a date moves.");

    desk.model->retry();
    desk.asks.fail(AskError(AskError::Case::network));
    desk.view.settle();
    EXPECT_TRUE(desk.shown("askFailure"));
    EXPECT_EQ(desk.view.text("askFailureTitle"), u"Couldn’t reach Parlavent");
    EXPECT_EQ(desk.view.text("askFailureAction"), u"Try again");
    desk.settle();
    desk.view.click(QStringLiteral("askFailureAction"));
    EXPECT_EQ(desk.asks.calls.size(), 3u);

    // A refusal shows its explanation above the field with its report.
    desk.asks.fail(AskError(AskError::Case::offTopic));
    desk.view.settle();
    EXPECT_EQ(desk.view.text("askProblem"), AskModel::problemFor(AskError::Case::offTopic, false, true));
    EXPECT_TRUE(desk.shown("askProblemReport"));
    EXPECT_FALSE(desk.shown("askAnswer"));

    // Signed out: the sign-in cover in place of the content.
    desk.model->ask(QStringLiteral("Why?"), std::nullopt);
    desk.asks.fail(AskError(AskError::Case::signInEnded));
    desk.view.settle();
    EXPECT_TRUE(desk.shown("askSignIn"));
    EXPECT_FALSE(desk.shown("askQuestionArea"));
}

// Signed out, a report asks for an account: its Sign In… closes the report and starts a first
// sign-in (never asked again), for the answer's report and for a refusal's.
TEST(InlineAskCardView, AReportsSignInClosesTheReportAndSignsIn)
{
    AskDesk desk;
    desk.reports.isSignedIn = false;
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    desk.model->setDraft(QStringLiteral("Add a closing line"));
    desk.view.pressKey(Qt::Key_Return);
    desk.asks.answer({AnswerKind::add, QStringLiteral("See you in May."), std::nullopt,
                      QStringLiteral("6f9d0a52-2f4e-4c36-9d1e-0c3b1d1f2a10")});
    desk.settle();
    // Opens the report from its button and presses the form's Sign In….
    const auto signInFrom = [&desk](const char* report) {
        ASSERT_NE(desk.drawn(QString::fromUtf8(report)), nullptr);
        desk.view.click(desk.drawn(QString::fromUtf8(report)));
        desk.settle();
        ASSERT_NE(desk.drawn(QStringLiteral("reportSignIn")), nullptr);
        desk.view.click(desk.drawn(QStringLiteral("reportSignIn")));
        desk.settle();
    };
    signInFrom("askReport");
    EXPECT_EQ(desk.log, QStringList{QStringLiteral("signIn")});
    EXPECT_EQ(desk.model->reporter(), nullptr);
    EXPECT_TRUE(desk.shown("askAnswer"));

    desk.model->ask(QStringLiteral("Why?"), std::nullopt);
    desk.asks.fail(AskError(AskError::Case::offTopic));
    desk.settle();
    signInFrom("askProblemReport");
    EXPECT_EQ(desk.log, (QStringList{QStringLiteral("signIn"), QStringLiteral("signIn")}));
    EXPECT_EQ(desk.model->reporter(), nullptr);
}

// The update cover's Update starts the updater's check (its window closes and shows the outcome).
TEST(InlineAskCardView, TheUpdateCoversUpdateChecksForUpdates)
{
    AskDesk desk;
    ASSERT_TRUE(desk.load()) << desk.view.errors().toStdString();
    desk.model->setCover(AskModel::Cover{AskModel::Cover::Case::update, false, false});
    desk.settle();
    ASSERT_NE(desk.drawn(QStringLiteral("Update")), nullptr);
    desk.view.click(desk.drawn(QStringLiteral("Update")));
    EXPECT_EQ(desk.log, QStringList{QStringLiteral("update")});
}
