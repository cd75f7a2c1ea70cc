// The inline card controller over a simulated field: opening the issues and mark cards, the
// refresh rules that close them, the card keys, accept all's line with its undo, and where the
// panel goes.

#include "cards/card_panel.h"
#include "cards/inline_cards.h"
#include "overlays/overlay_panel.h"
#include "ui/menu_anchor.h"
#include "profiles/dictionary_store.h"
#include "profiles/profile_store.h"
#include "support/cards/settable_cards_environment.h"
#include "support/cards/settable_rewrite_card_services.h"
#include "support/cards/settable_rewrite_environment.h"
#include "support/common/run_task.h"
#include "support/inline/editor_session_fixture.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_key_tap.h"
#include "support/platform/simulated_mouse_monitor.h"
#include "support/review/recording_report_delivery.h"
#include "support/review/review_fakes.h"

#include <QAccessible>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QQuickItem>
#include <QRegion>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using Key = InlineKeyTap::Key;

namespace {

// Notes on one screen of 1440 by 900 points, with a version the service retired.
SettableCardsEnvironment notesEnvironment()
{
    SettableCardsEnvironment made;
    made.name = u"Notes"_qs;
    made.panelScreens = QList<PanelScreen>{{{0, 0, 1440, 900}, {0, 30, 1440, 870}, 1}};
    made.refusal = u"Version 1 is retired."_qs;
    return made;
}

struct CardsBench {
    explicit CardsBench(QString language = u"en"_qs, QStringList preferred = {u"en-US"_qs})
        : cards(InlineCardsServices{
            .clock = fixture.clock,
            .accessibility = fixture.desktop,
            .secureInput = fixture.secure,
            .makeKeyTap =
                [this] {
                    // The card keys' tap comes first; a rewrite card's Tab has one of its own.
                    auto made = std::make_unique<SimulatedKeyTap>();
                    (tap ? actionTap : tap) = made.get();
                    return made;
                },
            .registerLayer =
                [this](std::function<void()> close) {
                    ++layers;
                    layerClose = std::move(close);
                    return std::function<void()>([this] { --layers; });
                },
            .environment = environment,
            .mouse = &mouse,
            .dictionary = &dictionary,
            .reports = {.delivery = &reports, .announcer = &announcer, .clock = nullptr},
            .announcer = &announcer,
        })
    {
        QObject::connect(&cards, &InlineCards::settingsRequested, [this](SettingsTab tab) { settingsOpened.push_back(tab); });
        QObject::connect(&cards, &InlineCards::signInRequested, [this](bool reauthenticate) { signIns.push_back(reauthenticate); });
        QObject::connect(&cards, &InlineCards::updateCheckRequested, [this] { ++updateChecks; });
        environment.languages = std::move(preferred);
        fixture.answerWith({[language](const InlineCheckRequest&) {
            InlineEdit recieve = EditorSessionFixture::edit(2, u"recieve"_qs, u"receive"_qs);
            InlineEdit teh = EditorSessionFixture::edit(10, u"teh"_qs, u"the"_qs);
            recieve.spelling = teh.spelling = true;
            return EditorSessionFixture::edits({recieve, teh}, language);
        }});
        session = fixture.makeSession();
        session->attach(std::nullopt);
        fixture.type(*session, u"I recieve teh letter."_qs);
        fixture.field.setSelection({0, 0});
        session->selectionChanged();
        fixture.clock.advance(2s);
        cards.follow(session.get());
    }

    std::vector<InlineIssue> issues() const { return session->visibleIssues(); }
    void refresh() { cards.refresh(session->visibleIssues(), *session); }

    RecordingReportDelivery reports;
    EditorSessionFixture fixture;
    InMemoryDefaults defaults;
    DictionaryStore dictionary{defaults};
    SimulatedKeyTap* tap = nullptr;
    SimulatedKeyTap* actionTap = nullptr;
    SimulatedMouseMonitor mouse;
    RecordingAnnouncer announcer;
    std::vector<SettingsTab> settingsOpened;
    std::vector<bool> signIns;
    int updateChecks = 0;
    int layers = 0;
    std::function<void()> layerClose;
    std::unique_ptr<EditorSession> session;
    SettableCardsEnvironment environment = notesEnvironment();
    InlineCards cards;
};

const QRectF badge(600, 400, 20, 20);

// Translates every text into one French sentence at once.
struct FrenchTranslation final : SettableRewriteEnvironment {
    QCoro::Task<TranslationResult> translate(TranslationRequest request, QUuid, TranslateClient::OnArrival arrived,
                                             std::stop_token) override
    {
        targets.push_back(request.target.value_or(QString()));
        arrived(u"Je re\u00E7ois la lettre."_qs);
        co_return TranslationResult{u"en"_qs, u"fr"_qs, {u"Je re\u00E7ois la lettre."_qs}, {}, {}, {}};
    }
    std::vector<QString> targets;  // of each request
};

// The translate card of the whole line on the bench, into French; the user speaks `language`.
struct TranslateCardOnBench {
    TranslateCardOnBench(CardsBench& bench, QString language)
        : store{defaults, [language] { return QStringList{language}; }}
    {
        services.services.model.store = &store;
        services.services.model.clock = &bench.fixture.clock;
        services.services.model.environment = &french;
        services.services.view.announcer = &bench.announcer;
        const RewriteCardFactory factory(services);
        bench.fixture.field.setSelection({0, 21});
        bench.session->selectionChanged();
        bench.cards.openRewrite(factory.make(InlineRewriteCardModel::Kind::translate, {0, 21}, u"I receive the letter."_qs,
                                             u"Notes"_qs, {}),
                                bench.fixture.field.element(), badge);
    }
    InMemoryDefaults defaults;
    ProfileStore store;
    FrenchTranslation french;
    SettableRewriteCardServices services;
};

// The items whose focus ring shows: the card never takes the focus, its keys set the rings.
QStringList ringed(QQuickItem* view)
{
    QStringList names;
    const std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        if (item->objectName() == u"focusRing" && item->isVisible())
            names << item->parentItem()->objectName();
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    walk(view);
    return names;
}

}  // namespace

TEST(InlineCards, TheIssuesCardOpensOverTheFieldWithItsKeys)
{
    CardsBench bench;
    ASSERT_EQ(bench.issues().size(), 2u);
    bench.cards.openIssues(*bench.session, badge);
    ASSERT_TRUE(bench.cards.isOpen());
    ASSERT_TRUE(bench.cards.panel()->view());
    EXPECT_EQ(bench.layers, 1);
    InlineIssuesCardModel* model = bench.cards.issues();
    ASSERT_TRUE(model);
    EXPECT_TRUE(model->isBeta());
    EXPECT_EQ(model->appName(), u"Notes"_qs);
    EXPECT_FALSE(model->language());  // English, as the user's

    // Below the badge, 8 points down, 556 wide.
    const QRectF frame = bench.cards.panel()->window().frame();
    EXPECT_EQ(frame.left(), 600);
    EXPECT_EQ(frame.top(), 428);
    EXPECT_EQ(frame.width(), 556);
    // Cut to the card's rounded surface: no see-through corner shows black without a compositor.
    const QRegion shape = bench.cards.panel()->window().mask();
    EXPECT_TRUE(shape.contains(QPoint(int(frame.width()) / 2, int(frame.height()) / 2)));
    EXPECT_TRUE(shape.contains(QPoint(int(frame.width()) / 2, 0)));
    EXPECT_FALSE(shape.contains(QPoint(0, 0)));
    EXPECT_FALSE(shape.contains(QPoint(int(frame.width()) - 1, int(frame.height()) - 1)));

    // A screen reader hears the window's name and the focused fix, then each fix Down reaches.
    EXPECT_EQ(bench.cards.panel()->window().title(), model->title());
    ASSERT_EQ(bench.announcer.posts.size(), 1u);
    EXPECT_EQ(bench.announcer.posts[0].text, u"Spelling 1 of 2: replace recieve with receive"_qs);

    ASSERT_TRUE(bench.tap && bench.tap->isRunning());
    EXPECT_FALSE(bench.tap->type(Qt::Key_Down));
    EXPECT_EQ(model->focusedID(), bench.issues()[1].id);
    ASSERT_EQ(bench.announcer.posts.size(), 2u);
    EXPECT_TRUE(bench.announcer.posts[1].text.startsWith(u"Spelling 2 of 2: replace "_qs));
    EXPECT_FALSE(bench.tap->type(Qt::Key_Down));  // the last fix: nothing new to read
    EXPECT_EQ(bench.announcer.posts.size(), 2u);
    EXPECT_TRUE(bench.tap->type(Qt::Key_A));
    EXPECT_FALSE(bench.tap->type(Qt::Key_Escape));
    EXPECT_FALSE(bench.cards.isOpen());
    EXPECT_FALSE(bench.tap->isRunning());
    EXPECT_EQ(bench.layers, 0);
}

// The panel never has the focus a screen reader follows: each announcement also shows anew in
// the panel's notification, which a screen reader speaks as it shows.
TEST(InlineCards, EachAnnouncementShowsAnewInThePanelsNotification)
{
    CardsBench bench;
    bench.cards.openIssues(*bench.session, badge);
    ASSERT_TRUE(bench.cards.isOpen());
    QQuickItem* note = bench.cards.panel()->notification();
    ASSERT_TRUE(note);
    EXPECT_EQ(note->window(), bench.cards.panel()->view()->window());
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(note);
    ASSERT_TRUE(accessible);
    EXPECT_EQ(accessible->role(), QAccessible::Notification);
    EXPECT_TRUE(note->isVisible());
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Spelling 1 of 2: replace recieve with receive"_qs);

    QSignalSpy shown(note, &QQuickItem::visibleChanged);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Down));
    EXPECT_TRUE(accessible->text(QAccessible::Name).startsWith(u"Spelling 2 of 2: replace "_qs));
    EXPECT_EQ(shown.count(), 2);  // hidden, then shown again
    EXPECT_TRUE(note->isVisible());
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_EQ(accessible->text(QAccessible::Name), u"Read fix 2 aloud"_qs);
    EXPECT_EQ(shown.count(), 4);
    EXPECT_EQ(bench.announcer.posts.back().text, u"Read fix 2 aloud"_qs);  // still announced as well
}

// Tab is a card key of the issues card: it walks the focused fix's buttons, rings and reads each,
// and Return presses the one reached; nothing reaches the field.
TEST(InlineCards, TabWalksTheFocusedFixsButtonsAndReturnPressesTheOneReached)
{
    CardsBench bench;
    bench.cards.openIssues(*bench.session, badge);
    InlineIssuesCardModel* model = bench.cards.issues();
    ASSERT_TRUE(model && bench.actionTap && bench.actionTap->isRunning());
    const auto ringed = [&] { return ::ringed(bench.cards.panel()->view()); };
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_EQ(model->focusedAction(), u"speak"_qs);
    EXPECT_EQ(bench.announcer.posts.back().text, u"Read fix 1 aloud"_qs);
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_EQ(model->focusedAction(), u"skip"_qs);
    EXPECT_EQ(bench.announcer.posts.back().text, u"Skip"_qs);
    EXPECT_EQ(ringed(), QStringList{u"Skip"_qs});
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab, Qt::ShiftModifier));
    EXPECT_EQ(model->focusedAction(), u"accept"_qs);
    // Back past the first button, on the fix itself: the fix is read again.
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab, Qt::ShiftModifier));
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab, Qt::ShiftModifier));
    EXPECT_EQ(model->focusedAction(), QString());
    EXPECT_EQ(bench.announcer.posts.back().text, u"Spelling 1 of 2: replace recieve with receive"_qs);
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_EQ(model->focusedAction(), u"skip"_qs);
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab, Qt::ShiftModifier));
    EXPECT_EQ(model->focusedAction(), u"accept"_qs);
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_FALSE(bench.tap->type(Qt::Key_Return));
    EXPECT_TRUE(bench.fixture.writes.empty());  // skipped, not accepted
    EXPECT_EQ(bench.issues().size(), 1u);
    bench.refresh();
    EXPECT_TRUE(ringed().isEmpty()) << ringed().join(u',').toStdString();  // the next fix starts with none
}

TEST(InlineCards, ReturnAcceptsTheFocusedFixAndTheRefreshDropsIt)
{
    CardsBench bench;
    bench.cards.openIssues(*bench.session, badge);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Return));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bench.fixture.writes.empty(); }, 1000));
    bench.session->textChanged();
    EXPECT_EQ(bench.fixture.field.text(), u"I receive teh letter."_qs);
    bench.refresh();
    ASSERT_TRUE(bench.cards.isOpen());
    ASSERT_EQ(bench.cards.issues()->issues().size(), 1u);
    EXPECT_EQ(bench.cards.issues()->issues()[0].original, u"teh"_qs);
}

TEST(InlineCards, RefreshRules)
{
    struct Case {
        const char* name;
        bool mark;
        std::function<void(CardsBench&)> change;
        bool staysOpen;
    };
    const std::vector<Case> cases = {
        {"the same issues", false, [](CardsBench&) {}, true},
        {"the user typed", false, [](CardsBench& b) { b.fixture.type(*b.session, u"I recieve teh letter!"_qs); }, false},
        {"the user typed, mark card", true, [](CardsBench& b) { b.fixture.type(*b.session, u"I recieve teh letters."_qs); },
         false},
        {"the user selected text, mark card", true,
         [](CardsBench& b) {
             b.fixture.field.setSelection({0, 1});
             b.session->selectionChanged();
             b.fixture.clock.advance(1s);
         },
         false},
        {"another issue skipped, mark card", true, [](CardsBench& b) { b.session->skip(b.issues()[1]); }, true},
        {"the marked issue skipped", true, [](CardsBench& b) { b.session->skip(b.issues()[0]); }, false},
        {"every issue skipped", false,
         [](CardsBench& b) {
             for (const InlineIssue& each : b.issues())
                 b.session->skip(each);
         },
         false},
    };
    for (const Case& each : cases) {
        CardsBench bench;
        const std::vector<InlineIssue> before = bench.issues();
        if (each.mark)
            bench.cards.openForMark(before[0].id, *bench.session, badge);
        else
            bench.cards.openIssues(*bench.session, badge);
        ASSERT_TRUE(bench.cards.isOpen()) << each.name;
        InlineIssuesCardModel* model = bench.cards.issues();
        int changes = 0;
        QObject::connect(model, &InlineIssuesCardModel::changed, [&] { ++changes; });
        each.change(bench);
        bench.refresh();
        EXPECT_EQ(bench.cards.isOpen(), each.staysOpen) << each.name;
        if (std::string(each.name) == "the same issues") {
            EXPECT_EQ(changes, 0);
        }
    }
}

// The click on an underline inside a selection clears that selection in the app, which tells of
// it only later: the mark card it opened stays, and closes once the user selects text anew.
TEST(InlineCards, AMarkCardOpenedOverASelectionClosesOnlyForANewOne)
{
    CardsBench bench;
    const auto select = [&](AXRange range) {
        bench.fixture.field.setSelection(range);
        bench.session->selectionChanged();
        bench.fixture.clock.advance(1s);
    };
    select({2, 7});
    ASSERT_TRUE(bench.session->settledSelection());
    bench.cards.openForMark(bench.issues()[0].id, *bench.session, badge);
    bench.refresh();
    EXPECT_TRUE(bench.cards.isOpen());
    select({0, 1});
    bench.refresh();
    EXPECT_FALSE(bench.cards.isOpen());
}

TEST(InlineCards, AnUnknownMarkLeavesNoCard)
{
    CardsBench bench;
    bench.cards.openIssues(*bench.session, badge);
    bench.cards.openForMark(QUuid::createUuid(), *bench.session, badge);
    EXPECT_FALSE(bench.cards.isOpen());
    EXPECT_EQ(bench.layers, 0);

    bench.cards.openForMark(bench.issues()[1].id, *bench.session, badge);
    ASSERT_TRUE(bench.cards.isOpen());
    EXPECT_EQ(bench.cards.issues()->focusedID(), bench.issues()[1].id);
    // A mark card takes no accept all; Super+Return accepts its fix.
    EXPECT_TRUE(bench.tap->type(Qt::Key_Return, Qt::MetaModifier | Qt::ShiftModifier));
    EXPECT_TRUE(bench.tap->type(Qt::Key_Return));
    int steps = 0;
    QObject::connect(&bench.cards, &InlineCards::stepMarkRequested, [&](int step) { steps += step; });
    EXPECT_FALSE(bench.tap->type(Qt::Key_Down, Qt::MetaModifier | Qt::AltModifier));
    EXPECT_EQ(steps, 1);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Return, Qt::MetaModifier));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bench.fixture.writes.empty(); }, 1000));
    EXPECT_EQ(bench.fixture.writes[0].oldText, u"teh"_qs);
}

TEST(InlineCards, AcceptAllLeavesAnUndoableLineForFiveSeconds)
{
    CardsBench bench;
    bench.cards.openIssues(*bench.session, badge);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Return, Qt::MetaModifier | Qt::ShiftModifier));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.cards.isBadgeCard(); }, 1000));
    EXPECT_EQ(bench.fixture.field.text(), u"I receive the letter."_qs);
    EXPECT_EQ(bench.cards.panel()->view()->property("text").toString(), u"2 fixes accepted"_qs);
    EXPECT_EQ(bench.cards.panel()->window().frame().topLeft(), QPointF(600, 428));  // at the badge still
    bench.fixture.clock.advance(4999ms);
    EXPECT_TRUE(bench.cards.isOpen());
    bench.fixture.clock.advance(1ms);
    EXPECT_FALSE(bench.cards.isOpen());

    // Again, and Undo within the 5 seconds puts both words back.
    CardsBench again;
    again.cards.openIssues(*again.session, badge);
    again.cards.issues()->acceptAll();
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.cards.isBadgeCard(); }, 1000));
    QMetaObject::invokeMethod(again.cards.panel()->view(), "undo");
    EXPECT_FALSE(again.cards.isOpen());
    ASSERT_TRUE(QTest::qWaitFor([&] { return again.fixture.field.text() == u"I recieve teh letter."_qs; }, 1000));
}

// The offer shows on the card of a field checked with Check Now; taking it reaches the cards' owner.
TEST(InlineCards, TheAutoCheckOfferOfACheckNowCardReachesTheOwner)
{
    CardsBench bench;
    bench.environment.autoCheckOffered = true;
    int turnOns = 0;
    QObject::connect(&bench.cards, &InlineCards::autoCheckTurnOnRequested, [&] { ++turnOns; });
    bench.cards.openIssues(*bench.session, badge);
    EXPECT_FALSE(bench.cards.issues()->autoCheckOffer());  // checked as typed: no offer
    bench.cards.close();

    // A paragraph added and checked with Check Now before its wait ends.
    bench.fixture.answerWith({[](const InlineCheckRequest&) {
        return EditorSessionFixture::edits({EditorSessionFixture::edit(0, u"Thes"_qs, u"These"_qs)});
    }});
    bench.fixture.type(*bench.session, u"I recieve teh letter.\nThes are."_qs);
    bench.session->checkNow();
    ASSERT_TRUE(bench.session->checkedNow());
    bench.cards.openIssues(*bench.session, badge);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bench.cards.issues()->autoCheckOffer().has_value(); }, 1000));
    EXPECT_EQ(bench.cards.issues()->autoCheckOffer(), InlineIssuesCardModel::AutoCheckOffer::asking);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Return, Qt::MetaModifier | Qt::AltModifier));
    EXPECT_EQ(turnOns, 1);
    EXPECT_EQ(bench.cards.issues()->autoCheckOffer(), InlineIssuesCardModel::AutoCheckOffer::turnedOn);
}

TEST(InlineCards, AddingAWordTakesItsUnderlineAway)
{
    CardsBench bench;
    bench.cards.openIssues(*bench.session, badge);
    InlineIssuesCardModel* model = bench.cards.issues();
    model->addRowToDictionary(1);
    EXPECT_TRUE(bench.dictionary.matcher().matches(u"teh"_qs));
    EXPECT_EQ(model->added(), (InlineIssuesCardModel::Added{u"teh"_qs, 1, true}));
    bench.fixture.dictionary = bench.dictionary.matcher();
    bench.refresh();
    ASSERT_EQ(model->issues().size(), 1u);
    model->undoAdd();
    EXPECT_FALSE(bench.dictionary.matcher().matches(u"teh"_qs));
}

TEST(InlineCards, ClosingByAnotherOverlayOrAnotherSession)
{
    CardsBench bench;
    bench.cards.openIssues(*bench.session, badge);
    bench.layerClose();
    EXPECT_FALSE(bench.cards.isOpen());

    bench.cards.openIssues(*bench.session, badge);
    bench.cards.follow(nullptr);
    EXPECT_FALSE(bench.cards.isOpen());

    // With secure input on, the card opens without keys.
    bench.fixture.secure.enabled = true;
    bench.cards.openIssues(*bench.session, badge);
    EXPECT_TRUE(bench.cards.isOpen());
    EXPECT_FALSE(bench.cards.keys().isRunning());
}

namespace {
// The drawn text of the card's item of that name; empty when it is not drawn.
QString drawnText(InlineCards& cards, const QString& name)
{
    QQuickItem* view = cards.panel() ? cards.panel()->view() : nullptr;
    auto* item = view ? view->findChild<QQuickItem*>(name) : nullptr;
    if (item == nullptr || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return {};
    return item->property("text").toString();
}
}  // namespace

TEST(InlineCards, TheBadgesSignInCardSignsInOrWaitsAndIsRead)
{
    CardsBench bench;
    int later = 0;
    QObject::connect(&bench.cards, &InlineCards::signInLaterChosen, [&] { ++later; });
    bench.cards.showSignInCard(badge, true, false);
    ASSERT_TRUE(bench.cards.isOpen());
    EXPECT_TRUE(bench.cards.isBadgeCard());
    EXPECT_EQ(bench.layers, 1);
    EXPECT_EQ(drawnText(bench.cards, u"signIn.title"_qs), u"Your AI writing companion"_qs);
    EXPECT_EQ(drawnText(bench.cards, u"signInDetail"_qs),
              u"Your sign-in ended. Sign in again, and Parlavent starts here, in this card."_qs);
    EXPECT_EQ(bench.cards.panel()->window().frame().width(), 372);
    EXPECT_EQ(bench.cards.panel()->window().frame().top(), 428);
    ASSERT_EQ(bench.announcer.posts.size(), 1u);
    EXPECT_EQ(bench.announcer.posts[0].text,
              u"Your AI writing companion. Your sign-in ended. Sign in again, and Parlavent starts here, in this card."_qs);
    EXPECT_TRUE(bench.announcer.posts[0].wanted());

    QMetaObject::invokeMethod(bench.cards.panel()->view(), "signIn");
    EXPECT_FALSE(bench.cards.isOpen());
    EXPECT_FALSE(bench.announcer.posts[0].wanted());  // the card went before it was read
    EXPECT_EQ(bench.settingsOpened, std::vector<SettingsTab>{SettingsTab::account});
    EXPECT_EQ(bench.signIns, std::vector<bool>{true});

    bench.cards.showSignInCard(badge, false, true);
    EXPECT_EQ(drawnText(bench.cards, u"signIn.title"_qs), u"Sign in to use your own key"_qs);
    QMetaObject::invokeMethod(bench.cards.panel()->view(), "notNow");
    EXPECT_FALSE(bench.cards.isOpen());
    EXPECT_EQ(later, 1);
    EXPECT_EQ(bench.signIns.size(), 1u);

    bench.cards.showSignInCard(badge, false, false);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Escape));
    EXPECT_FALSE(bench.cards.isOpen());
}

TEST(InlineCards, TheBadgesUpdateCardShowsTheMessageAndStartsTheCheck)
{
    CardsBench bench;
    bench.cards.showUpdateCard(badge);
    ASSERT_TRUE(bench.cards.isOpen());
    EXPECT_EQ(drawnText(bench.cards, u"updateTitle"_qs), u"Update Parlavent"_qs);
    EXPECT_EQ(drawnText(bench.cards, u"updateMessage"_qs), u"Version 1 is retired."_qs);
    EXPECT_EQ(bench.cards.panel()->window().frame().width(), 440);
    ASSERT_EQ(bench.announcer.posts.size(), 1u);
    EXPECT_TRUE(bench.announcer.posts[0].text.startsWith(u"Update Parlavent. This version no longer checks"_qs));
    QMetaObject::invokeMethod(bench.cards.panel()->view(), "update");
    EXPECT_FALSE(bench.cards.isOpen());
    EXPECT_EQ(bench.updateChecks, 1);

    bench.cards.showUpdateCard(badge);
    QMetaObject::invokeMethod(bench.cards.panel()->view(), "closeRequested");
    EXPECT_FALSE(bench.cards.isOpen());
    EXPECT_EQ(bench.updateChecks, 1);
}

// The badge's cards never take the focus either: Tab and Shift+Tab, kept from the field, step
// through their buttons, ring and read each, and Return presses the one reached; before a button
// is reached, and after the last, Return stays the field's.
TEST(InlineCards, TabWalksTheBadgeCardsButtonsAndReturnPressesTheOneReached)
{
    struct Case {
        bool signIn;
        QStringList rings;  // after each Tab, the last one past the buttons
        QStringList spoken;
    };
    const Case cases[] = {
        {true, {u"signInPrimary"_qs, u"signInNotNow"_qs, u"signInClose"_qs, {}}, {u"Sign In Again"_qs, u"Not Now"_qs, u"Close"_qs}},
        {false, {u"Update"_qs, u"updateClose"_qs, {}}, {u"Update"_qs, u"Close"_qs}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.signIn ? "sign-in card" : "update card");
        CardsBench bench;
        int later = 0;
        QObject::connect(&bench.cards, &InlineCards::signInLaterChosen, [&] { ++later; });
        c.signIn ? bench.cards.showSignInCard(badge, true, false) : bench.cards.showUpdateCard(badge);
        ASSERT_TRUE(bench.actionTap && bench.actionTap->isRunning());
        const auto ringed = [&] { return ::ringed(bench.cards.panel()->view()); };
        EXPECT_TRUE(ringed().isEmpty()) << ringed().join(u',').toStdString();
        EXPECT_TRUE(bench.tap->type(Qt::Key_Return));  // nothing reached: the field's
        const qsizetype posted = bench.announcer.posts.size();
        for (const QString& ring : c.rings) {
            EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
            EXPECT_EQ(ringed(), ring.isEmpty() ? QStringList() : QStringList{ring});
        }
        QStringList spoken;
        for (qsizetype i = posted; i < qsizetype(bench.announcer.posts.size()); ++i)
            spoken << bench.announcer.posts[std::size_t(i)].text;
        EXPECT_EQ(spoken, c.spoken);
        EXPECT_TRUE(bench.tap->type(Qt::Key_Return));  // past the last button: the field's again
        ASSERT_TRUE(bench.cards.isOpen());

        // Back from none to the close button, then the one before it, which Return presses.
        EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab, Qt::ShiftModifier));
        EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab, Qt::ShiftModifier));
        EXPECT_FALSE(bench.tap->type(Qt::Key_Return));
        EXPECT_FALSE(bench.cards.isOpen());
        EXPECT_FALSE(bench.actionTap->isRunning());
        if (c.signIn) {
            EXPECT_EQ(later, 1);
            EXPECT_TRUE(bench.signIns.empty());
        } else {
            EXPECT_EQ(bench.updateChecks, 1);
        }
    }
}

TEST(InlineCards, APressOfAnyButtonInAnotherAppClosesTheCard)
{
    enum class Button { left, right, middle };
    for (const Button button : {Button::left, Button::right, Button::middle}) {
        CardsBench bench;
        bench.cards.openIssues(*bench.session, badge);
        const auto press = [&](QPointF at) {
            if (button == Button::left)
                bench.mouse.report({.down = true, .at = at, .clickCount = 1, .modifiers = {}});
            else
                bench.mouse.reportOtherButton(at);
        };
        press(badge.center());  // the press that opened it, heard late
        ASSERT_TRUE(bench.cards.isOpen()) << int(button);
        press(QPointF(40, 700));
        EXPECT_FALSE(bench.cards.isOpen()) << int(button);
    }
    // The wheel turned over another app leaves the card.
    CardsBench bench;
    bench.cards.openIssues(*bench.session, badge);
    bench.mouse.reportOther(QPointF(40, 700), false);
    EXPECT_TRUE(bench.cards.isOpen());
}

TEST(InlineCards, TheCardNamesALanguageOnlyWhenItIsNotTheUsers)
{
    struct Case {
        QString language;
        QStringList preferred;
        std::optional<QString> named;
    };
    const std::vector<Case> cases = {
        {u"fr"_qs, {u"en-US"_qs}, u"fr"_qs},
        {u"en"_qs, {u"en-GB"_qs}, std::nullopt},
        {u"de"_qs, {}, u"de"_qs},  // no languages listed: English
    };
    for (const Case& each : cases) {
        CardsBench bench(each.language, each.preferred);
        bench.cards.openIssues(*bench.session, badge);
        ASSERT_TRUE(bench.cards.issues());
        EXPECT_EQ(bench.cards.issues()->language(), each.named) << each.language.toStdString();
    }
}

TEST(InlineCards, EscapeClosesAnOpenReportBeforeTheCard)
{
    CardsBench bench;
    bench.cards.openIssues(*bench.session, badge);
    InlineIssuesCardModel* model = bench.cards.issues();
    ASSERT_TRUE(model->issues()[0].answer);
    model->reportRow(0);
    ASSERT_TRUE(model->reporter());
    EXPECT_FALSE(bench.tap->type(Qt::Key_Down));  // the report takes the keys
    EXPECT_EQ(model->focusedID(), model->issues()[0].id);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Escape));
    EXPECT_TRUE(bench.cards.isOpen());
    EXPECT_FALSE(model->reporter());
    EXPECT_FALSE(bench.tap->type(Qt::Key_Escape));
    EXPECT_FALSE(bench.cards.isOpen());
}

// A report on the issues card or a mark card is worked by the card keys alone: Tab reaches
// Report…, Return opens it (read out with its first reason), the arrows move the ringed reason
// (each read), Return sends it, and the outcome is read. Tab, Backspace and Return never reach
// the text.
TEST(InlineCards, AReportIsWorkedByTheCardKeysAlone)
{
    for (const bool mark : {false, true}) {
        SCOPED_TRACE(mark ? "mark card" : "issues card");
        CardsBench bench;
        if (mark) {
            bench.cards.openForMark(bench.issues()[0].id, *bench.session, badge);
        } else {
            bench.cards.openIssues(*bench.session, badge);
        }
        InlineIssuesCardModel* model = bench.cards.issues();
        ASSERT_TRUE(model && bench.actionTap && bench.actionTap->isRunning());
        if (mark) {
            EXPECT_TRUE(bench.tap->type(Qt::Key_Return));  // the text's until a button is reached
        }
        for (int press = 0; press < 4; ++press)
            EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
        ASSERT_EQ(model->focusedAction(), u"report"_qs);
        EXPECT_FALSE(bench.tap->type(Qt::Key_Return));
        ASSERT_TRUE(model->reporter());
        EXPECT_EQ(bench.announcer.posts.back().text, u"What’s wrong with this suggestion? It wasn’t a mistake"_qs);
        QCoreApplication::processEvents();
        EXPECT_EQ(ringed(bench.cards.panel()->view()), QStringList{u"reportReason"_qs});

        EXPECT_FALSE(bench.tap->type(Qt::Key_Down));
        EXPECT_EQ(model->reporter()->focusedRow(), 1);
        EXPECT_EQ(bench.announcer.posts.back().text, u"The fix is wrong"_qs);
        EXPECT_FALSE(bench.tap->type(Qt::Key_Up));
        EXPECT_FALSE(bench.tap->type(Qt::Key_Up));  // clamped at the first
        EXPECT_FALSE(bench.tap->type(Qt::Key_Down));
        EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
        EXPECT_FALSE(bench.tap->type(Qt::Key_Backspace));
        EXPECT_EQ(model->reporter()->focusedRow(), 1);

        bench.reports.failure = SuggestionReport::Failure::Kind::failed;
        EXPECT_FALSE(bench.tap->type(Qt::Key_Return));
        ASSERT_TRUE(QTest::qWaitFor([&] { return model->reporter()->phaseName() == u"failed"_qs; }, 2000));
        EXPECT_EQ(bench.announcer.posts.back().text,
                  u"Couldn’t send the report. Check your connection, then try once more."_qs);
        bench.reports.failure = std::nullopt;
        EXPECT_FALSE(bench.tap->type(Qt::Key_Return));  // Try Again, with the same reason
        ASSERT_TRUE(QTest::qWaitFor([&] { return !model->reporter(); }, 2000));
        EXPECT_EQ(bench.announcer.posts.back().text, u"Report sent. Thanks!"_qs);
        EXPECT_EQ(bench.cards.panel()->notification()->property("text").toString(), u"Report sent. Thanks!"_qs);
        std::vector<SuggestionReport::Reason> sentReasons;
        for (const SuggestionReport& report : bench.reports.sent)
            sentReasons.push_back(report.reason);
        EXPECT_EQ(sentReasons, std::vector(2, SuggestionReport::Reason::fixWrong));
        EXPECT_TRUE(bench.cards.isOpen());
        EXPECT_TRUE(bench.fixture.writes.empty());
    }
}

// Signed out, Return on the report's sign-in box signs in, Escape cancels it.
TEST(InlineCards, AReportThatNeedsAnAccountSignsInByReturn)
{
    CardsBench bench;
    bench.reports.isSignedIn = false;
    bench.cards.openIssues(*bench.session, badge);
    InlineIssuesCardModel* model = bench.cards.issues();
    model->reportRow(0);
    ASSERT_EQ(model->reporter()->phaseName(), u"signInNeeded"_qs);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Escape));
    EXPECT_FALSE(model->reporter());
    EXPECT_TRUE(bench.cards.isOpen());
    model->reportRow(0);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Return));
    EXPECT_FALSE(bench.cards.isOpen());
    EXPECT_EQ(bench.settingsOpened, std::vector{SettingsTab::account});
    EXPECT_EQ(bench.signIns, std::vector{false});
}

TEST(InlineCards, TheRewriteCardFollowsItsSelection)
{
    CardsBench bench;
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{u"en-US"_qs}; }};
    // A client the service refused: the card opens on its failure and sends nothing.
    SettableRewriteEnvironment refusedClient;
    refusedClient.refused = true;
    SettableRewriteCardServices services;
    services.services.model.store = &store;
    services.services.model.environment = &refusedClient;
    const RewriteCardFactory factory(services);
    const auto open = [&] {
        bench.cards.openRewrite(factory.make(InlineRewriteCardModel::Kind::rewrite, {2, 7}, u"recieve"_qs, u"Notes"_qs, {}),
                                bench.fixture.field.element(), badge);
    };
    bench.fixture.field.setSelection({2, 7});
    bench.session->selectionChanged();
    open();
    ASSERT_TRUE(bench.cards.rewrite());
    ASSERT_TRUE(bench.cards.panel()->view());
    EXPECT_TRUE(bench.tap->isRunning());
    ASSERT_TRUE(bench.actionTap && bench.actionTap->isRunning());
    EXPECT_EQ(bench.actionTap->watched(), std::vector<Qt::Key>{Qt::Key_Tab});
    EXPECT_TRUE(bench.actionTap->type(Qt::Key_Tab, Qt::ControlModifier));  // not a card key
    bench.refresh();
    EXPECT_TRUE(bench.cards.isOpen());
    EXPECT_FALSE(bench.tap->type(Qt::Key_Backspace));  // taken, and does nothing here
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_FALSE(bench.tap->type(Qt::Key_Escape));
    EXPECT_FALSE(bench.cards.isOpen());
    EXPECT_FALSE(bench.actionTap->isRunning());

    open();
    bench.fixture.field.setSelection({0, 1});
    bench.session->selectionChanged();
    bench.refresh();
    EXPECT_FALSE(bench.cards.isOpen());
}

// The translate card never takes the focus either: its Tab reaches the header's language chips,
// rings and reads them, and Return opens the chip's menu, with nothing reaching the field.
TEST(InlineCards, TabReachesTheTranslateCardsLanguagesAndReturnOpensTheirMenus)
{
    CardsBench bench;
    const TranslateCardOnBench translate(bench, u"en-US"_qs);
    ASSERT_TRUE(bench.cards.rewrite());
    QQuickItem* view = bench.cards.panel()->view();
    ASSERT_TRUE(view && bench.actionTap && bench.actionTap->isRunning());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !bench.cards.rewrite()->isBusy(); }));

    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_EQ(::ringed(view), QStringList{u"directionFrom"_qs});
    const QString fromName = view->findChild<QQuickItem*>(u"directionFrom"_qs)->property("accessibleName").toString();
    EXPECT_FALSE(fromName.isEmpty());
    EXPECT_EQ(bench.announcer.posts.back().text, fromName);
    EXPECT_EQ(bench.cards.panel()->notification()->property("text").toString(), fromName);  // heard without announcements too
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
    EXPECT_EQ(::ringed(view), QStringList{u"directionInto"_qs});

    auto* into = view->findChild<QQuickItem*>(u"directionInto"_qs);
    auto* anchor = into->findChild<MenuAnchor*>();
    ASSERT_TRUE(anchor);
    EXPECT_FALSE(bench.tap->type(Qt::Key_Return));
    EXPECT_TRUE(anchor->isOpen());
    EXPECT_TRUE(bench.cards.isOpen());
    ASSERT_TRUE(anchor->openMenu());
    anchor->openMenu()->close();
    EXPECT_TRUE(bench.fixture.writes.empty());

    // Shift+Tab walks back past From to none, and on from the last control.
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab, Qt::ShiftModifier));
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab, Qt::ShiftModifier));
    EXPECT_TRUE(::ringed(view).isEmpty());
    EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab, Qt::ShiftModifier));
    EXPECT_EQ(::ringed(view).size(), 1);
}

// A menu that a card opens is the card's: it is the card window's (which keeps it over the card),
// the keys the card holds are the menu's while it is open, a choice runs the card again, and the
// menu closes with the card. The press that chose an item of a
// menu of ours is that menu's, also when the monitor of other apps' presses hears it only once the
// menu has gone: the card's own menu, and the badge's menu that opened the update card.
TEST(InlineCards, AMenuOfOursHasTheKeysAndThePressThatChoseInIt)
{
    const auto click = [](QMenu& menu, QAction* item) {
        const QPoint at = menu.actionGeometry(item).center();
        const QPointF global = menu.mapToGlobal(QPointF(at));
        QTest::mouseClick(&menu, Qt::LeftButton, {}, at);
        return global;
    };
    const auto heard = [](CardsBench& bench, QPointF at) {
        bench.mouse.report({.down = true, .at = at, .clickCount = 1, .modifiers = {}});
    };
    {
        SCOPED_TRACE("the badge's menu that opens the update card");
        CardsBench bench;
        QMenu badgeMenu;
        QAction* update = badgeMenu.addAction(u"Update Parlavent\u2026"_qs);
        QObject::connect(update, &QAction::triggered, [&] { bench.cards.showUpdateCard(badge); });
        badgeMenu.popup(QPoint(int(badge.right()) + 4, int(badge.top())));
        ASSERT_TRUE(badgeMenu.isVisible());
        const QPointF at = click(badgeMenu, update);
        ASSERT_TRUE(bench.cards.isOpen());
        heard(bench, at);
        EXPECT_TRUE(bench.cards.isOpen()) << "the press that chose the update card closed it";
        // That press counts once: another one there is in another app.
        heard(bench, at);
        EXPECT_FALSE(bench.cards.isOpen());
    }
    {
        SCOPED_TRACE("the translate card's Into menu");
        CardsBench bench;
        // German, the user's language, is a choice of the Into menu.
        TranslateCardOnBench translate(bench, u"de-DE"_qs);
        const std::vector<QString>& targets = translate.french.targets;
        ASSERT_TRUE(QTest::qWaitFor([&] { return bench.cards.rewrite() && !bench.cards.rewrite()->isBusy(); }));
        ASSERT_EQ(targets.size(), 1u);
        QQuickItem* view = bench.cards.panel()->view();
        EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
        EXPECT_FALSE(bench.actionTap->type(Qt::Key_Tab));
        auto* anchor = view->findChild<QQuickItem*>(u"directionInto"_qs)->findChild<MenuAnchor*>();
        EXPECT_FALSE(bench.tap->type(Qt::Key_Return));
        QPointer<QMenu> menu = anchor->openMenu();
        ASSERT_TRUE(menu);
        ASSERT_TRUE(menu->windowHandle());
        EXPECT_EQ(menu->windowHandle()->transientParent(), &bench.cards.panel()->window());
        // The keys the card holds are the menu's now: Down moves in the menu, not among the
        // card's options, and Escape closes the menu first.
        const auto focusedIndex = bench.cards.rewrite()->focusedIndex();
        const QAction* current = menu->activeAction();
        EXPECT_FALSE(bench.tap->type(Qt::Key_Down));
        EXPECT_EQ(bench.cards.rewrite()->focusedIndex(), focusedIndex);
        EXPECT_NE(menu->activeAction(), current);
        EXPECT_FALSE(bench.tap->type(Qt::Key_Escape));
        EXPECT_TRUE(!menu || !menu->isVisible());
        ASSERT_TRUE(bench.cards.isOpen());
        QMetaObject::invokeMethod(view->findChild<QQuickItem*>(u"directionInto"_qs), "press");
        menu = anchor->openMenu();
        ASSERT_TRUE(menu);

        QAction* language = nullptr;
        for (QAction* item : menu->actions())
            if (!language && !item->isSeparator() && !item->menu() && item->isEnabled() && !item->isChecked())
                language = item;
        ASSERT_TRUE(language) << "no language to choose";
        const QPointF at = click(*menu, language);
        QTRY_VERIFY(!menu || !menu->isVisible());
        heard(bench, at);
        EXPECT_TRUE(bench.cards.isOpen()) << "the press that chose the language closed the card";
        ASSERT_TRUE(QTest::qWaitFor([&] { return targets.size() == 2; }));
        EXPECT_EQ(targets.back(), u"de-DE"_qs) << "the translation ran again into the language chosen";
        EXPECT_TRUE(bench.fixture.writes.empty());

        // The menu goes with its card.
        QMetaObject::invokeMethod(view->findChild<QQuickItem*>(u"directionInto"_qs), "press");
        menu = anchor->openMenu();
        ASSERT_TRUE(menu && menu->isVisible());
        const QPointer<QQuickItem> leaving = view;
        bench.cards.close();
        EXPECT_TRUE(!menu || !menu->isVisible());
        // The card's view reads the translation's services until it has faded out.
        EXPECT_TRUE(QTest::qWaitFor([&] { return leaving.isNull(); }, 10000));
    }
}

TEST(CardPanelPlacement, BelowAboveAndShifted)
{
    const QList<PanelScreen> screens = {{{0, 0, 1440, 900}, {0, 30, 1440, 840}, 1}};
    struct Case {
        const char* name;
        QRectF anchor;
        QPointF expected;
    };
    const std::vector<Case> cases = {
        {"below", {100, 200, 20, 20}, {100, 228}},
        {"above near the bottom", {100, 800, 20, 20}, {100, 800 - 8 - 100}},
        {"shifted from the right edge", {1400, 200, 20, 20}, {1440 - 300, 228}},
        {"no screen meets it: the main one", {3000, 200, 20, 20}, {1440 - 300, 228}},
    };
    for (const Case& each : cases)
        EXPECT_EQ(cardPanelOrigin(each.anchor, {300, 100}, screens), each.expected) << each.name;
    // Without screens the anchor bounds the card.
    const QRectF alone(50, 60, 10, 10);
    EXPECT_EQ(cardPanelOrigin(alone, {300, 100}, {}), panelOrigin(alone, {300, 100}, alone));
}
