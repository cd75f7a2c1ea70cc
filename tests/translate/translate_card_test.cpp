// What the Translate card reads of its model, over a scripted translate call: the one action each
// failure offers and what it does, the write-back note, the direction chips in both forms, the
// menus' rows, and the proposal rows with their count.
#include "platform/settings_keys.h"
#include "profiles/profile_store.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/review/review_fakes.h"
#include "support/translate/fake_translate_surroundings.h"
#include "support/translate/fake_translation_account.h"
#include "support/translate/scripted_translations.h"
#include "translate/translate_model.h"

#include <QEventLoop>
#include <QTimer>
#include <QVariantMap>

#include <gtest/gtest.h>

using State = TranslateModel::State::Case;
using Action = TranslateModel::StatusAction;

namespace {

// Owns everything the model under test is wired to. A test adjusts the context, the account, the
// stored settings and the scripted replies first, then calls make() or started(), and calls
// settle() after each step that asks for a translation.
struct TranslateCardRig {
    // German is the reader's own language and English the language they write in, which decides
    // the targets that later tests expect. A read-only selection is also one that cannot be
    // written back to.
    explicit TranslateCardRig(bool readOnly = false, QString text = QStringLiteral("Bonjour à tous"))
    {
        context.text = std::move(text);
        context.isReadOnly = readOnly;
        context.canWriteBack = !readOnly;
        store.setYourLanguage(QStringLiteral("de"));
        store.setWritingLanguage(QStringLiteral("en"));
    }

    // Builds the model without starting it, so a test can look at the card before any request. A
    // second call would replace the model and leave earlier references dangling. The services are
    // passed as pointers to the rig's own members.
    TranslateModel& make()
    {
        TranslateModel::Services services;
        services.translate = script.function();
        services.store = &store;
        services.defaults = &defaults;
        services.pasteboard = &pasteboard;
        services.announcer = &announcer;
        services.surroundings = &surroundings;
        services.account = &account;
        model = std::make_unique<TranslateModel>(context, services);
        // The status object's signals are written to `calls` as short words, so a test can check
        // both what was requested and that nothing was.
        TranslationStatus& status = *model->status();
        QObject::connect(&status, &TranslationStatus::upgradeRequested, [this] { calls << "upgrade"; });
        QObject::connect(&status, &TranslationStatus::contactRequested, [this] { calls << "contact"; });
        QObject::connect(&status, &TranslationStatus::signInRequested,
                         [this](bool again) { calls << (again ? "signIn again" : "signIn"); });
        return *model;
    }
    // Starts the card and lets the scripted answers land.
    TranslateModel& started()
    {
        make().readAround();
        settle();
        return *model;
    }
    // Runs the event loop three times, each for about a millisecond, so that work queued by one
    // turn can run in the next. It does not check that an answer came: a test has to look at the
    // state afterwards.
    void settle()
    {
        for (int turn = 0; turn < 3; ++turn) {
            QEventLoop loop;
            QTimer::singleShot(1, &loop, &QEventLoop::quit);
            loop.exec();
        }
    }
    // Keeps "no action offered" apart from an action with an empty title.
    std::optional<QString> actionTitle() const
    {
        const std::optional<Action> action = model->status()->action();
        return action ? std::optional(action->title) : std::nullopt;
    }

    // The order of these members matters. The store is built on the defaults, and the model comes
    // last so that it is destroyed before the services it points to.
    ScriptedTranslations script;
    InMemoryDefaults defaults;
    // The system languages are fixed to en-US, so the results do not depend on the machine running
    // the tests.
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    SimulatedPasteboard pasteboard;
    RecordingAnnouncer announcer;
    SelectionContext context;
    FakeTranslateSurroundings surroundings;
    // This and the two references below only give short names to fields of the fakes; writing to
    // them changes what the model is told. Each must follow the fake it refers to.
    std::optional<QString>& appName = surroundings.app;
    bool& ownWindow = surroundings.ownWindow;
    FakeTranslationAccount account;
    std::optional<AccountTier>& tier = account.signedInTier;
    QStringList calls;
    std::unique_ptr<TranslateModel> model;
};

// Without a tier the failure does not say which plan ran out, and the card has to ask the account
// instead.
CreditsSpent creditsOf(std::optional<AccountTier> tier)
{
    CreditsSpent spent;
    spent.tier = tier;
    return spent;
}

}  // namespace

TEST(TranslateCard, EachFailureOffersItsOneActionOnTheRightFace)
{
    // `accountTier` is what the signed-in account reports, apart from any tier the error itself
    // carries. `prominent` is not looked at when the row has no action.
    struct Row {
        const char* name;
        TranslateError error;
        std::optional<AccountTier> accountTier;
        QString face;
        std::optional<QString> action;
        bool prominent;
    };
    // The two rows for a text already in the target show how the other language is found. For "en"
    // the card offers German, the reader's own language; "de-AT" counts as German despite its
    // region, so it offers English. For spent credits the tier in the error is enough, the
    // account's tier fills in when it is missing, and with neither no action is offered. A
    // rejected key has no action, while a rate limit can be tried again.
    const std::vector<Row> rows{
        {"your language needed",
         TranslateError(TranslateError::Case::yourLanguageNeeded),
         {},
         "failure",
         "Choose a Language\u2026",
         true},
        {"already in the target", TranslateError::alreadyInTarget("en"), {}, "failure", "Translate into German", true},
        {"already in your language: the default target",
         TranslateError::alreadyInTarget("de-AT"),
         {},
         "failure",
         "Translate into English",
         true},
        {"credits of a free plan",
         TranslateError::creditsExhausted(creditsOf(AccountTier::free)),
         {},
         "failure",
         "Upgrade to Velto \u2197",
         true},
        {"credits of a paid plan",
         TranslateError::creditsExhausted(creditsOf(AccountTier::paid)),
         {},
         "failure",
         "Need more? Contact us",
         false},
        {"credits: the account's tier", TranslateError::creditsExhausted(creditsOf({})), AccountTier::paid, "failure",
         "Need more? Contact us", false},
        {"credits signed out", TranslateError::creditsExhausted(creditsOf({})), {}, "failure", std::nullopt, false},
        {"network", TranslateError(TranslateError::Case::network), {}, "failure", "Try again", false},
        {"busy", TranslateError(TranslateError::Case::busy), {}, "failure", "Try again", false},
        {"too long", TranslateError(TranslateError::Case::tooLong), {}, "failure", std::nullopt, false},
        {"own key rate limited",
         TranslateError::ownKey(CloudCheckError::rateLimited(std::nullopt), "OpenAI"),
         {},
         "failure",
         "Try again",
         false},
        {"own key not accepted",
         TranslateError::ownKey(CloudCheckError(CloudCheckError::Case::invalidKey), "OpenAI"),
         {},
         "failure",
         std::nullopt,
         false},
        {"own key signed out",
         TranslateError::ownKey(CloudCheckError::ownKeySignedOut(true), "OpenAI"),
         {},
         "signIn",
         std::nullopt,
         false},
        {"sign-in ended", TranslateError(TranslateError::Case::signInEnded), {}, "signIn", std::nullopt, false},
        {"client outdated", TranslateError(TranslateError::Case::clientOutdated), {}, "update", std::nullopt, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new rig for each row, so no reply, tier or stored setting carries over to the next.
        TranslateCardRig rig;
        rig.tier = row.accountTier;
        rig.script.replies = {failingWith(row.error)};
        TranslateModel& model = rig.started();
        ASSERT_EQ(model.state().kind, State::failed);
        EXPECT_EQ(model.status()->face(), row.face);
        EXPECT_EQ(rig.actionTitle(), row.action);
        // Without an action there is nothing to dereference.
        if (row.action) {
            EXPECT_EQ(model.status()->action()->isProminent, row.prominent);
        }
        // The list form holds the same action, so it has one row or none.
        EXPECT_EQ(model.status()->actionRows().size(), row.action ? 1 : 0);
    }

    // Kept out of the table because it checks more than a face. Signed out and sign-in ended share
    // the "signIn" face, and signInEnded() is what tells them apart.
    TranslateCardRig signedOut;
    signedOut.script.replies = {failingWith(TranslateError(TranslateError::Case::signedOut))};
    TranslateModel& model = signedOut.started();
    EXPECT_EQ(model.status()->face(), "signIn");
    EXPECT_FALSE(model.status()->signInEnded());
    model.status()->announceSignIn();
    EXPECT_EQ(signedOut.announcer.texts().back(), "Your AI writing companion. Sign in and Parlavent starts here.");
}

TEST(TranslateCard, StatusActionsDoWhatTheySay)
{
    {
        SCOPED_TRACE("credits: the page opens and the window closes");
        TranslateCardRig rig;
        rig.script.replies = {failingWith(TranslateError::creditsExhausted(creditsOf(AccountTier::free)))};
        TranslateModel& model = rig.started();
        // A title that is not the current action does nothing and gives false, so `calls` stays
        // empty.
        EXPECT_FALSE(model.status()->run("Try again"));  // not this failure's action
        EXPECT_TRUE(rig.calls.isEmpty());
        // True tells the caller that the window can close. The two actions below keep the card in
        // use and give false.
        EXPECT_TRUE(model.status()->run("Upgrade to Velto \u2197"));
        EXPECT_EQ(rig.calls, QStringList({"upgrade"}));
    }
    {
        SCOPED_TRACE("your language needed opens the target picker");
        TranslateCardRig rig;
        rig.script.replies = {failingWith(TranslateError(TranslateError::Case::yourLanguageNeeded))};
        TranslateModel& model = rig.started();
        EXPECT_FALSE(model.status()->run("Choose a Language\u2026"));
        EXPECT_EQ(model.picking(), TranslateModel::Picking::target);
        // Still only the first request: opening the picker does not translate until a language is
        // chosen.
        EXPECT_EQ(rig.script.calls, 1);
    }
    {
        SCOPED_TRACE("try again translates again");
        TranslateCardRig rig;
        // Replies are used in order, the failure for the first request and the translation for the
        // retry.
        rig.script.replies = {failingWith(TranslateError(TranslateError::Case::network)), translatedAs({"Hello all"})};
        TranslateModel& model = rig.started();
        EXPECT_FALSE(model.status()->run("Try again"));
        rig.settle();
        EXPECT_EQ(model.state().kind, State::ready);
        // An empty face means there is no failure to show.
        EXPECT_EQ(model.status()->face(), "");
    }
}

TEST(TranslateCard, TranslateIntoKeepsTheTargetOnlyForEditableText)
{
    for (const bool readOnly : {true, false}) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        // Longer than 1000 units: a read-only card is not explained instead.
        TranslateCardRig rig(readOnly, QString(1001, u'a'));
        // The first reply refuses English as the target, which leads to the German offer; the
        // second is the answer to the request which that offer sends.
        rig.script.replies = {failingWith(TranslateError::alreadyInTarget("en")), translatedAs({"Hallo"}, "en", "de")};
        TranslateModel& model = rig.started();
        EXPECT_FALSE(model.keepsTarget());
        ASSERT_EQ(rig.actionTitle(), "Translate into German");
        model.status()->run("Translate into German");
        rig.settle();
        ASSERT_EQ(model.state().kind, State::ready);
        // Checks the target of the request itself, since the scripted reply would say German
        // whatever had been asked for.
        EXPECT_EQ(rig.script.requests.back().target, "de");
        // The flag was false before the action ran, so for editable text it is the action that
        // sets it.
        EXPECT_EQ(model.keepsTarget(), !readOnly);
        // The one-off target is not the reader's new language.
        EXPECT_FALSE(rig.defaults.stored(SettingKeys::readingLanguage));
    }
}

TEST(TranslateCard, WriteBackNoteSaysWhyNothingIsWritten)
{
    struct Row {
        const char* name;
        bool canWriteBack;
        bool viaServices;
        bool ownWindow;
        std::optional<QString> appName;
        QString note;
    };
    // The rows also fix which reason wins. The one through Services names Mousepad as its app but
    // gets the Services note. The one in our own window gets a plain hint about Copy and does not
    // say that Parlavent refuses the text. An app without a name is called "This app".
    const std::vector<Row> rows{
        {"written back", true, false, false, QString("Mousepad"), ""},
        {"through Services", false, true, false, QString("Mousepad"),
         "This came through Services, so nothing is written back. Use Copy instead."},
        {"our own window", false, false, true, QString("Parlavent"), "Copy puts the translation on the clipboard."},
        {"a named app", false, false, false, QString("Mousepad"),
         "Mousepad doesn\u2019t let Parlavent write here. Copy puts it on the clipboard."},
        {"an unknown app", false, false, false, std::nullopt,
         "This app doesn\u2019t let Parlavent write here. Copy puts it on the clipboard."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TranslateCardRig rig;
        // Set before started(), because the context is handed to the model when it is built.
        rig.context.canWriteBack = row.canWriteBack;
        rig.context.viaServices = row.viaServices;
        rig.ownWindow = row.ownWindow;
        rig.appName = row.appName;
        rig.script.replies = {translatedAs({"Hello all"})};
        TranslateModel& model = rig.started();
        EXPECT_EQ(model.proposals()->writeBackNote(), row.note);
        // value(0) gives an empty variant if there are no rows, so a missing proposal shows up as
        // a failed comparison and not as a crash.
        const QVariantMap first = model.proposals()->rows().value(0).toMap();
        // The title is Copy exactly in the rows where nothing can be written back.
        EXPECT_EQ(first["acceptTitle"].toString(), row.canWriteBack ? "" : "Copy");
        EXPECT_EQ(model.proposals()->yourTextLabel(), row.viaServices ? "From Services \u00B7 French" : "Your text \u00B7 French");
    }
}

TEST(TranslateCard, DirectionChipsInBothForms)
{
    TranslateCardRig rig;
    // Holds the answers back until the event loop runs, so the card can be read between a request
    // and its result.
    rig.script.later = true;
    rig.store.setRecentTranslateTargets({"fr"});
    // The languages in the replies differ on purpose from the stored ones. Spanish and German, and
    // later Italian, can only have come from a result.
    rig.script.replies = {translatedAs({"Hallo"}, "es", "de"), translatedAs({"Hello"}, "en", "it")};
    TranslateModel& model = rig.make();
    // Before any result: both pending, the source sized by the default target.
    EXPECT_TRUE(model.menus()->chipPending("source"));
    EXPECT_TRUE(model.menus()->chipPending("target"));
    EXPECT_EQ(model.menus()->chipValue("source", false), "French (detected)");
    EXPECT_EQ(model.menus()->chipValue("target", false), "French");

    model.readAround();
    rig.settle();
    EXPECT_FALSE(model.menus()->chipPending("source"));
    EXPECT_EQ(model.menus()->chipValue("source", false), "Spanish (detected)");
    // The second argument asks for the short form, which drops "(detected)".
    EXPECT_EQ(model.menus()->chipValue("source", true), "Spanish");
    EXPECT_EQ(model.menus()->chipValue("target", false), "German");
    EXPECT_EQ(model.menus()->chipAccessibleName("source"), "From Spanish (detected). Choose the language the text is in");
    EXPECT_EQ(model.menus()->chipAccessibleName("target"), "Into German. Choose the language to translate into");

    // A chosen source shows at once, without "(detected)"; the target chip keeps naming the kept
    // result's target until the new one arrives.
    model.chooseLanguage(TranslateModel::Picking::source, QStringLiteral("en"));
    EXPECT_EQ(model.menus()->chipValue("source", false), "English");
    EXPECT_EQ(model.menus()->chipValue("target", false), "German");
    EXPECT_FALSE(model.menus()->chipPending("target"));
    rig.settle();
    EXPECT_EQ(model.menus()->chipValue("target", false), "Italian");

    // A read-only card's target is its reading language, never pending.
    TranslateCardRig reading(true);
    reading.defaults.write(SettingKeys::readingLanguage, QStringLiteral("pt"));
    TranslateModel& readingModel = reading.make();
    EXPECT_FALSE(readingModel.menus()->chipPending("target"));
    EXPECT_EQ(readingModel.menus()->chipValue("target", true), "Portuguese");
}

TEST(TranslateCard, MenuRowsCarrySubtitlesAndDisableTheTextsOwnLanguage)
{
    // Flattens each row to its title and subtitle, with "|checked" and "|off" added when they
    // apply. The first bar is always there, so "German|" is a row with no subtitle.
    const auto rowsOf = [](const QVariantList& rows) {
        QStringList out;
        for (const QVariant& row : rows) {
            const QVariantMap map = row.toMap();
            out << map["title"].toString() + "|" + map["subtitle"].toString() + (map["checked"].toBool() ? "|checked" : "")
                    + (map["enabled"].toBool() ? "" : "|off");
        }
        return out;
    };
    TranslateCardRig rig;
    // The reader's own language is the default target and heads the list, followed by the recent
    // ones. The text is French, so French is switched off as a target, and German is checked
    // because the result is in it.
    rig.store.setYourLanguage(QStringLiteral("en-US"));
    rig.store.setRecentTranslateTargets({"de", "fr"});
    rig.script.replies = {translatedAs({"Hallo"}, "fr", "de")};
    TranslateModel& model = rig.started();
    EXPECT_EQ(rowsOf(model.menus()->languageMenuRows(TranslateModel::Picking::target)),
              QStringList({"English (United States)|default", "German|recent|checked", "French|recent|off"}));
    // As a source the detected language comes first and is checked, and no row is switched off.
    EXPECT_EQ(rowsOf(model.menus()->languageMenuRows(TranslateModel::Picking::source)),
              QStringList({"French|detected|checked", "German|", "English (United States)|"}));

    // A read-only card lists its reading language first and checks it. The rig's German and
    // English follow without a subtitle, as neither is a recent target here.
    TranslateCardRig reading(true);
    reading.defaults.write(SettingKeys::readingLanguage, QStringLiteral("it"));
    reading.script.replies = {translatedAs({"Ciao"}, "fr", "it")};
    TranslateModel& readingModel = reading.started();
    EXPECT_EQ(rowsOf(readingModel.menus()->languageMenuRows(TranslateModel::Picking::target)),
              QStringList({"Italian|your language|checked", "German|", "English|"}));
}

TEST(TranslateCard, ProposalRowsAndTheirCount)
{
    TranslateCardRig rig;
    // Set before the model is built, so that the card can already make room for three proposals
    // while it waits.
    rig.store.setVariationCount(rig.store.defaultProfile().id, 3);
    TranslateModel& model = rig.make();
    EXPECT_EQ(model.proposals()->countLabel(), "Translating \u00B7");
    // The reserve holds the longer text that is expected next, and is empty once the real count is
    // shown.
    EXPECT_EQ(model.proposals()->countReserve(), "3 proposals \u00B7");
    EXPECT_EQ(model.placeholderCount(), 3);

    rig.script.replies = {translatedAs({"A", "B", "C"})};
    model.readAround();
    rig.settle();
    EXPECT_EQ(model.proposals()->countLabel(), "3 proposals \u00B7");
    EXPECT_EQ(model.proposals()->countReserve(), "");
    // Takes the proposal at index 1, "B", out of the rows and leaves "A" and "C".
    model.markReported(1);
    const QVariantList rows = model.proposals()->rows();
    ASSERT_EQ(rows.size(), 2);
    const QVariantMap last = rows[1].toMap();
    // `index` still names the proposal's place in the result, while `position` is its place among
    // the rows left. "C" is therefore at index 2 and position 1, and is read out as "Proposal 2 of
    // 2".
    EXPECT_EQ(last["index"].toInt(), 2);
    EXPECT_EQ(last["position"].toInt(), 1);
    EXPECT_EQ(last["accessibleLabel"].toString(), "Proposal 2 of 2: C");
    EXPECT_EQ(last["language"].toString(), "en");
    EXPECT_EQ(model.proposals()->countLabel(), "2 proposals \u00B7");
    model.proposals()->announce();
    EXPECT_EQ(rig.announcer.texts().back(), "French \u2192 English, 3 proposals");
}
