#include "app/interface_translations.h"
#include "model/inline_check.h"
#include "navigation/settings_navigator.h"
#include "profiles/dictionary_store.h"
#include "profiles/profile_store.h"
#include "settings/dictionary_section.h"
#include "settings/general_panel_model.h"
#include "settings/hotkey_panel_model.h"
#include "settings/models/cloud_ai_panel_view_model.h"
#include "settings/profile_panel_model.h"
#include "settings/shortcut_status.h"
#include "support/cloud/cloud_operations_fixture.h"
#include "support/inline/inline_fakes.h"
#include "support/platform/simulated_hotkey_center.h"
#include "support/review/review_fakes.h"
#include "support/settings/settings_fixture.h"
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QAccessible>
#include <QJSValue>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

const auto ctrlShiftSuper = Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier;

struct ShortcutsFixture {
    ShortcutsFixture()
    {
        for (const QString& name : HotkeyCenter::allShortcutNames())
            center.take(name);
        QObject::connect(&center, &HotkeyCenter::keyUp, [this](const QString& name) { ran << name; });
        status.refresh();
    }
    bool load() { return view.load("HotkeyPanel", {{"model", QVariant::fromValue<QObject*>(&model)}, {"width", 640}}); }
    QString message(const QString& name) const { return view.text("shortcuts.message." + name); }
    QStringList keycaps(const QString& name) const
    {
        for (const QVariant& card : model.cards())
            if (card.toMap()["name"] == name)
                return card.toMap()["keycaps"].toStringList();
        return {};
    }
    InMemoryDefaults defaults;
    SimulatedHotkeyCenter center{defaults};
    HotkeyRegistrationStatus status{center};
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    QStringList ran;
    int beeps = 0;
    int visits = 0;
    HotkeyPanelModel model{{.center = &center,
                            .status = &status,
                            .store = &store}};
    QMetaObject::Connection beepsCounted = QObject::connect(&model, &HotkeyPanelModel::keyRefused, [this] { ++beeps; });
    QMetaObject::Connection visitsCounted = QObject::connect(&model, &HotkeyPanelModel::visited, [this] { ++visits; });
    ViewHarness view;  // last: taken down before the model
};

TEST(ShortcutRecorder, RecordsWithRealKeyEventsAndRefusesWhatItCannotUse)
{
    ShortcutsFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_EQ(t.visits, 1);
    const QString check = ShortcutName::readSelection;

    t.view.click("shortcuts.recorder." + check);
    EXPECT_EQ(t.model.recordingName(), check);
    EXPECT_FALSE(t.center.isEnabled()) << "the shortcuts are off while recording";

    t.view.pressKey(Qt::Key_Shift, Qt::ShiftModifier);  // a modifier held alone is no key yet
    t.view.pressKey(Qt::Key_K, Qt::ShiftModifier);  // Shift alone does not make a shortcut
    EXPECT_EQ(t.beeps, 1);
    EXPECT_EQ(t.model.recordingName(), check);

    // Escape cancels; Caps Lock reaches us as no modifier, so it cancels with Caps Lock on too.
    t.view.pressKey(Qt::Key_Escape);
    EXPECT_EQ(t.model.recordingName(), "");
    EXPECT_TRUE(t.center.isEnabled());
    EXPECT_EQ(t.keycaps(check), (QStringList{"Ctrl", "Shift", "Super", "D"}));

    // Another card's keys are refused, and are not run as a command.
    t.view.click("shortcuts.recorder." + check);
    t.view.pressKey(Qt::Key_T, ctrlShiftSuper);
    EXPECT_TRUE(t.ran.isEmpty());
    EXPECT_EQ(t.message(check), "Ctrl+Shift+Super+T is already Translate Selection. Press another.");
    EXPECT_EQ(t.center.shortcut(check), QKeyCombination(ctrlShiftSuper, Qt::Key_D));

    // Super+Escape is a candidate: Super counts.
    t.view.click("shortcuts.recorder." + check);
    EXPECT_EQ(t.message(check), "") << "a new recording clears the refusal";
    t.view.pressKey(Qt::Key_Escape, Qt::MetaModifier);
    EXPECT_EQ(t.center.shortcut(check), QKeyCombination(Qt::MetaModifier, Qt::Key_Escape));

    t.view.click("shortcuts.recorder." + check);
    t.view.pressKey(Qt::Key_K, ctrlShiftSuper);
    EXPECT_EQ(t.center.shortcut(check), QKeyCombination(ctrlShiftSuper, Qt::Key_K));
    EXPECT_EQ(t.keycaps(check), (QStringList{"Ctrl", "Shift", "Super", "K"}));
    t.center.release(QKeyCombination(ctrlShiftSuper, Qt::Key_K));
    EXPECT_EQ(t.ran, QStringList{check}) << "registered again once recording stopped";
}

TEST(ShortcutRecorder, AClickEndsRecordingAndStillActs)
{
    ShortcutsFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    const QString check = ShortcutName::readSelection;
    const QString translate = ShortcutName::translateSelection;

    // A click on the recorder itself ends recording without starting it again.
    t.view.click("shortcuts.recorder." + check);
    t.view.click("shortcuts.recorder." + check);
    EXPECT_EQ(t.model.recordingName(), "");
    EXPECT_TRUE(t.center.isEnabled());

    // A click on another card's recorder ends this one and starts that one.
    t.view.click("shortcuts.recorder." + check);
    t.view.click("shortcuts.recorder." + translate);
    EXPECT_EQ(t.model.recordingName(), translate);
    EXPECT_FALSE(t.center.isEnabled());

    // Restore Defaults ends it too, and acts.
    t.center.setShortcut(check, QKeyCombination(Qt::AltModifier, Qt::Key_J));
    t.view.click("shortcuts.restoreDefaults");
    EXPECT_EQ(t.model.recordingName(), "");
    EXPECT_EQ(t.center.shortcut(check), QKeyCombination(ctrlShiftSuper, Qt::Key_D));
}

TEST(ShortcutsPanel, ARefusalHidesTheProblemUntilRestoreDefaults)
{
    ShortcutsFixture t;
    const QString check = ShortcutName::readSelection;
    t.center.setEnabled(false);
    t.center.takenElsewhere << QKeyCombination(ctrlShiftSuper, Qt::Key_D);
    t.center.setEnabled(true);
    t.status.refresh();
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_TRUE(t.message(check).startsWith("Your desktop didn\u2019t give Ctrl+Shift+Super+D"))
        << t.message(check).toStdString();

    t.center.reserved << QKeyCombination(ctrlShiftSuper, Qt::Key_L);
    t.view.click("shortcuts.recorder." + check);
    t.view.pressKey(Qt::Key_L, ctrlShiftSuper);
    EXPECT_TRUE(t.message(check).startsWith("Your desktop already uses Ctrl+Shift+Super+L")) << t.message(check).toStdString();

    t.view.click("shortcuts.restoreDefaults");
    EXPECT_TRUE(t.message(check).startsWith("Your desktop didn\u2019t give")) << "the problem shows again";
}

// Each card's demo is built at every opening from the shortcut as recorded then: its keys, or
// none (the choose-in-the-tray caption) when it is not set.
TEST(ShortcutsPanel, EachCardsDemoShowsTheShortcutRecordedNow)
{
    ShortcutsFixture t;
    const QString check = ShortcutName::readSelection;
    t.center.setShortcut(check, std::nullopt);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    QQuickItem* demo = t.view.find("shortcuts.demo." + check);
    ASSERT_TRUE(demo);
    const auto summary = [&] {
        QJSValue script = demo->property("script").value<QJSValue>();
        return script.call().toVariant().toMap().value("summary").toString();
    };
    EXPECT_EQ(summary(), "Demo: select text and choose Check Selection in the system tray, then accept or skip each change.");

    t.view.click("shortcuts.recorder." + check);
    t.view.pressKey(Qt::Key_K, ctrlShiftSuper);
    ASSERT_EQ(t.center.shortcut(check), QKeyCombination(ctrlShiftSuper, Qt::Key_K));
    t.view.settle();
    EXPECT_EQ(summary(),
              "Demo: select text and press " + shortcuts::shortcutKeycaps(QKeyCombination(ctrlShiftSuper, Qt::Key_K)).join("")
                  + ", then accept or skip each change.");
    EXPECT_TRUE(t.view.find("shortcuts.demo." + ShortcutName::pronounceSelection));
}

struct ProfileViewFixture {
    ProfileViewFixture()
    {
        account.current = AccountStatus::signedIn(summaryOf("a@example.com", AccountTier::free));
        dictionaryStore.add("Parlavent");
    }
    bool load()
    {
        if (!view.load("ProfilePanel",
                       {{"profiles", QVariant::fromValue<QObject*>(&profiles)},
                        {"dictionary", QVariant::fromValue<QObject*>(&dictionary)},
                        {"width", 640}}))
            return false;
        view.window()->resize(640, 1600);  // room for the sections that grow
        view.settle();
        return true;
    }
    ManualClock clock;
    InMemoryDefaults defaults;
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    SettingsNavigator navigator;
    ProfilePanelModel profiles{store, navigator};
    CallLog log;
    FakeAccount account{log};
    DictionaryStore dictionaryStore{defaults};
    DictionarySectionModel dictionary{{.store = &dictionaryStore, .account = &account, .syncs = nullptr, .clock = &clock}};
    ViewHarness view;  // last: taken down before the models
};

TEST(ProfilePanelView, EditsGoToTheStores)
{
    ProfileViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    for (const char* name :
         {"profile.new", "profile.delete", "profile.menu", "profile.context", "profile.name", "profile.variations",
          "profile.instructions", "newDrafts.underlines", "dictionary.field", "dictionary.add", "dictionary.remove.Parlavent"})
        EXPECT_NE(t.view.find(name), nullptr) << name;
    EXPECT_FALSE(t.view.find("profile.delete")->isEnabled()) << "one profile";
    EXPECT_TRUE(t.view.find("profile.defaultPill")->isVisible());

    t.view.click("profile.new");
    EXPECT_EQ(t.store.profiles().size(), 2);
    EXPECT_TRUE(t.view.find("profile.name")->hasActiveFocus()) << "the new profile's name field takes the focus";
    EXPECT_EQ(t.view.text("profile.name"), "New profile");
    EXPECT_FALSE(t.view.find("profile.contextQuote")->isVisible());
    t.view.pressKey(Qt::Key_A, Qt::ControlModifier);
    for (const char c : std::string("Blog"))
        QTest::keyClick(t.view.window(), c);
    t.view.settle();
    EXPECT_EQ(t.profiles.openProfile().name, "Blog");

    t.view.find("profile.variations")->forceActiveFocus();
    t.view.pressKey(Qt::Key_Up);
    EXPECT_EQ(t.profiles.openProfile().variationCount, 4);
    // A screen reader reads the number in its range, sets it, and steps it.
    QAccessibleInterface* variations = QAccessible::queryAccessibleInterface(t.view.find("profile.variations"));
    ASSERT_TRUE(variations && variations->valueInterface());
    EXPECT_EQ(variations->valueInterface()->currentValue().toInt(), 4);
    EXPECT_EQ(variations->valueInterface()->minimumValue().toInt(), 1);
    EXPECT_EQ(variations->valueInterface()->maximumValue().toInt(), 10);
    variations->valueInterface()->setCurrentValue(7);
    t.view.settle();
    EXPECT_EQ(t.profiles.openProfile().variationCount, 7);
    EXPECT_EQ(t.view.text("profile.variations"), "7");
    variations->actionInterface()->doAction(QAccessibleActionInterface::decreaseAction());
    t.view.settle();
    EXPECT_EQ(t.profiles.openProfile().variationCount, 6);
    EXPECT_EQ(variations->valueInterface()->currentValue().toInt(), 6);
    // Its caret moves as in any text field, read in its text.
    ASSERT_TRUE(variations->textInterface());
    EXPECT_EQ(variations->textInterface()->text(0, variations->textInterface()->characterCount()), "6");

    t.view.click("newDrafts.underlines.switch");
    EXPECT_EQ(newDraftsFlags(t.store.newDrafts()).underlines, true);

    t.view.click("dictionary.remove.Parlavent");
    EXPECT_TRUE(t.dictionaryStore.matcher().words().isEmpty());
    t.clock.advance(4s);
    t.view.settle();
    EXPECT_EQ(t.view.find("dictionary.remove.Parlavent"), nullptr);
}

// By keys: Tab walks the panel in reading order, its text fields included, and leaves the
// instructions box without writing a tab character into it.
TEST(ProfilePanelView, TabWalksTheFieldsInReadingOrder)
{
    ProfileViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.view.window()->requestActivate();
    t.view.find("profile.menu")->forceActiveFocus(Qt::TabFocusReason);
    const auto focused = [&] {
        QQuickItem* item = t.view.window()->activeFocusItem();
        return item ? item->objectName() : QString();
    };
    QStringList walked{focused()};
    for (int press = 0; press < 9; ++press) {
        t.view.pressKey(Qt::Key_Tab);
        walked << focused();
    }
    EXPECT_EQ(walked, (QStringList{"profile.menu", "profile.new", "profile.duplicate", "profile.name", "profile.context",
                                   "profile.variations", "profile.instructions", "newDrafts.underlines.switch",
                                   "newDrafts.predict.switch", "dictionary.field"}));
    EXPECT_EQ(t.profiles.openProfile().customInstructions, QString()) << "Tab typed nothing";
    t.view.find("profile.instructions")->forceActiveFocus(Qt::TabFocusReason);
    t.view.pressKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "profile.variations");
}

// The question before a profile goes: Cancel holds the keys as it opens, with its ring; Escape
// and Cancel change nothing and give the keys back to Delete…; Delete deletes, and the keys go
// to New… once Delete… is off.
TEST(ProfilePanelView, TheDeleteQuestionTakesTheKeysAndGivesThemBack)
{
    ProfileViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.view.window()->requestActivate();
    t.view.click("profile.new");
    ASSERT_EQ(t.store.profiles().size(), 2);
    const auto focused = [&] {
        QQuickItem* item = t.view.window()->activeFocusItem();
        return item ? item->objectName() : QString();
    };
    const auto ringShown = [&] {
        QQuickItem* item = t.view.window()->activeFocusItem();
        auto* ring = item ? item->findChild<QQuickItem*>(QStringLiteral("focusRing"), Qt::FindDirectChildrenOnly) : nullptr;
        return ring && ring->isVisible();
    };
    const auto ask = [&] {
        t.view.find("profile.delete")->forceActiveFocus(Qt::TabFocusReason);
        t.view.pressKey(Qt::Key_Space);
        t.view.settle();
        EXPECT_TRUE(t.view.property("profile.confirmDelete", "opened").toBool());
        EXPECT_EQ(focused(), "profile.confirmDelete.cancel");
        EXPECT_TRUE(ringShown());
    };
    const auto closed = [&] {
        return QTest::qWaitFor([&] { return !t.view.property("profile.confirmDelete", "visible").toBool(); }, 2000);
    };
    for (const Qt::Key answer : {Qt::Key_Escape, Qt::Key_Space}) {
        ask();
        t.view.pressKey(answer);
        EXPECT_TRUE(closed());
        EXPECT_EQ(focused(), "profile.delete");
        EXPECT_TRUE(ringShown());
        EXPECT_EQ(t.store.profiles().size(), 2);
    }
    ask();
    t.view.pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "profile.confirmDelete.delete");
    t.view.pressKey(Qt::Key_Return);
    EXPECT_TRUE(closed());
    EXPECT_EQ(t.store.profiles().size(), 1);
    EXPECT_EQ(focused(), "profile.new");
}

// Custom instructions hold at most 200 UTF-16 units: typing past the limit is refused where the
// caret is, and a text that arrived longer (from sync) shows whole and can only be shortened.
// The profile bar and the name row lay out at every width the window gives the panel: the
// narrowest is the window kept within a screen at scale 2. Long words (German, Japanese) wrap
// the row; nothing overlaps or runs past the panel or its card.
TEST(ProfilePanelView, TheBarAndTheNameRowFitEveryWidthAndLanguage)
{
    const QLocale previous;
    for (const char* code : {"en", "de", "ja"}) {
        InterfaceTranslations translations;
        if (QByteArray(code) != "en") {
            ASSERT_TRUE(translations.install(code)) << code;
        }
        for (const int width : {487, 560, 643}) {
            ProfileViewFixture t;
            t.store.addProfile(std::nullopt);  // two profiles: Delete… enabled
            ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
            t.view.window()->resize(width, 1600);
            t.view.root()->setWidth(width);
            for (const bool isDefault : {true, false}) {
                t.profiles.open(isDefault ? 0 : 1);
                t.view.settle();
                const std::string where = std::string(code) + " at " + std::to_string(width) + (isDefault ? ", default" : "");
                QList<QRectF> bar;
                for (const char* name : {"profile.menu", "profile.new", "profile.duplicate", "profile.delete",
                                         isDefault ? "profile.defaultPill" : "profile.makeDefault"}) {
                    QQuickItem* item = t.view.find(name);
                    ASSERT_TRUE(item && item->isVisible()) << name << " " << where;
                    const QRectF box = t.view.geometry(item);
                    EXPECT_GE(box.left(), 0) << name << " " << where;
                    EXPECT_LE(box.right(), width + 0.5) << name << " " << where;
                    for (const QRectF& before : bar)
                        EXPECT_FALSE(before.intersects(box)) << name << " overlaps an item before it, " << where;
                    bar.append(box);
                }
                for (const char* name : {"profile.name", "profile.context"})
                    EXPECT_LE(t.view.geometry(t.view.find(name)).right(), width - 16) << name << " " << where;
                for (QQuickItem* label : t.view.findAll("buttonLabel"))
                    EXPECT_FALSE(label->isVisible() && label->property("truncated").toBool()) << label->property("text").toString().toStdString() << " " << where;
            }
        }
    }
    QLocale::setDefault(previous);
}

TEST(ProfilePanelView, InstructionsAtTheLimitRefuseMoreTypingWithoutMovingTheCaret)
{
    ProfileViewFixture t;
    const QUuid id = t.store.profiles().first().id;
    const QString full = QString(190, 'a') + "0123456789";
    t.store.setCustomInstructions(id, full);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    auto* field = t.view.find("profile.instructions");
    ASSERT_TRUE(field);
    EXPECT_GE(field->height(), 37.5) << "the whole box takes a click, not only its first line";
    field->forceActiveFocus();
    auto type = [&](const QString& keys) {
        for (const QChar c : keys)
            QTest::keyClick(t.view.window(), c.toLatin1());
        t.view.settle();
    };
    auto caret = [&] { return field->property("cursorPosition").toInt(); };
    auto stored = [&] { return t.store.profiles().first().customInstructions; };

    field->setProperty("cursorPosition", 200);
    type("XYZ");
    EXPECT_EQ(stored(), full);
    EXPECT_EQ(field->property("text").toString(), full);
    EXPECT_EQ(caret(), 200);

    field->setProperty("cursorPosition", 5);  // in the middle: the end of the text stays
    type("Q");
    EXPECT_EQ(stored(), full);
    EXPECT_EQ(caret(), 5);
    EXPECT_TRUE(t.view.text("profile.instructionsNote").isEmpty());

    // Two units short of the limit: what fits of the typing is kept.
    field->setProperty("cursorPosition", 200);
    t.view.pressKey(Qt::Key_Backspace);
    t.view.pressKey(Qt::Key_Backspace);
    type("XYZ");
    EXPECT_EQ(stored(), full.left(198) + "XY");
    EXPECT_EQ(caret(), 200);

    // Longer from sync: shown whole with the note; typing more is refused, deleting is stored.
    QList<WritingProfile> synced = t.store.profiles();
    synced.first().customInstructions = QString(250, 'b');
    t.store.setProfiles(synced);
    t.view.settle();
    EXPECT_EQ(field->property("text").toString().size(), 250);
    EXPECT_EQ(t.view.text("profile.instructionsNote"), "Only the first 200 characters are used.");
    field->setProperty("cursorPosition", 10);
    type("c");
    EXPECT_EQ(stored(), QString(250, 'b'));
    EXPECT_EQ(caret(), 10);
    t.view.pressKey(Qt::Key_Backspace);
    EXPECT_EQ(stored(), QString(249, 'b'));
    EXPECT_EQ(caret(), 9);
    EXPECT_FALSE(t.view.text("profile.instructionsNote").isEmpty());
}

TEST(GeneralPanel, TheLanguageChoiceIsStoredAndOffersARelaunch)
{
    GeneralPanelModel::resetLanguageChangedThisRun();
    InMemoryDefaults defaults;
    FakeGeneralPanelEnvironment environment;
    int& relaunches = environment.relaunches;
    bool& relaunchGoesAhead = environment.relaunchGoesAhead;
    GeneralPanelModel model(
        {.defaults = &defaults, .launchAtLogin = nullptr, .runningLanguage = "en", .environment = environment, .showsUpdates = false});
    ViewHarness view;
    ASSERT_TRUE(view.load("GeneralPanel", {{"model", QVariant::fromValue<QObject*>(&model)}, {"width", 640}}))
        << view.errors().toStdString();
    EXPECT_FALSE(view.find("general.automaticUpdates")->isVisible()) << "no update feed";
    EXPECT_EQ(model.languageOptions().first(), "Same as your desktop (English)");

    model.chooseLanguage(1);  // German
    EXPECT_EQ(defaults.read(SettingKeys::interfaceLanguage), QStringList{"de"});
    view.settle();
    EXPECT_EQ(view.text("general.language.ask"), "Relaunch Parlavent to switch to Deutsch.");

    // A quit that unsaved work cancels leaves no request to reopen Settings.
    view.click("general.language.relaunch");
    EXPECT_EQ(relaunches, 1);
    EXPECT_FALSE(defaults.read(SettingKeys::appLanguageReopenSettings));
    relaunchGoesAhead = true;
    view.click("general.language.relaunch");
    EXPECT_TRUE(defaults.read(SettingKeys::appLanguageReopenSettings));

    view.click("general.language.later");
    EXPECT_EQ(view.text("general.language.next"), "Parlavent switches to Deutsch when it next opens.");

    model.chooseLanguage(2);  // English, the running language: nothing pending
    EXPECT_EQ(model.languageNote(), "");
    model.chooseLanguage(0);
    EXPECT_FALSE(defaults.contains(SettingKeys::interfaceLanguage.name));
    EXPECT_EQ(model.languageNote(), "");
}

TEST(LanguageRow, MatchingAndLabels)
{
    using namespace language_row;
    EXPECT_EQ(matchInterfaceLanguage({"sv-SE", "pt-BR", "de"}), "pt");
    EXPECT_EQ(matchInterfaceLanguage({"sv"}), "en");
    EXPECT_EQ(optionLabel(QString("ja"), "en").left(9), "Japanese ");
    EXPECT_EQ(optionLabel(QString("de"), "en"), "Deutsch");
    EXPECT_EQ(pendingLanguage(true, std::nullopt, "de", "en"), QString("de"));
    EXPECT_EQ(pendingLanguage(false, QString("de"), "en", "en"), std::nullopt);
    EXPECT_EQ(pendingLanguage(true, QString("en"), "de", "en"), std::nullopt);
}

TEST(SettingsView, TheModelsTabShowsTheAIServicesPanel)
{
    ViewHarness view;
    SettingsFixture f(&view.clock);
    CloudOperationsFixture cloud{true};
    FakeInlineSettings inlineSettings;
    RecordingAnnouncer announcer;
    CloudAIPanelViewModel cloudAI(cloud.cloud,
                                  {.inlineSettings = &inlineSettings,
                                   .announcer = &announcer,
                                   .account = &f.account});
    f.model->setPanel(SettingsTab::models, {}, {{"cloudAI", QVariant::fromValue<QObject*>(&cloudAI)}});
    ASSERT_TRUE(view.load("SettingsView", {{"model", QVariant::fromValue<QObject*>(f.model.get())}}))
        << view.errors().toStdString();
    EXPECT_EQ(view.find("models.search"), nullptr) << "the sidebar never selects it";
    // Only a view that sets its tab shows it.
    view.find("settingsPanel")->setProperty("tab", "models");
    view.settle();
    EXPECT_NE(view.find("models.search"), nullptr);
}

// The panels as a person sees them, light and dark. With PARLAVENT_RENDER_DIR set the pictures
// are written there (docs/ui holds the ones in the documentation).
TEST(SettingsPanels, RenderLightAndDark)
{
    QmlMotion::setDrawsStillEverywhere(true);
    const QString folder = qEnvironmentVariable("PARLAVENT_RENDER_DIR");
    auto render = [&folder](ViewHarness& view, const char* name) {
        view.settle();
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            view.setColorScheme(scheme);
            const QImage image = view.grab();
            ASSERT_FALSE(image.isNull()) << name;
            if (!folder.isEmpty())
                image.save(QStringLiteral("%1/%2-%3.png").arg(folder, name, scheme == ColorScheme::dark ? "dark" : "light"));
        }
    };
    {
        ProfileViewFixture t;
        for (const char* word : {"Anthropocene", "spreadsheet", "Zürich"})
            t.dictionaryStore.add(word);
        ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
        t.view.window()->resize(640, int(t.view.root()->implicitHeight()));
        render(t.view, "settings-profile");
    }
    {
        ShortcutsFixture t;
        ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
        render(t.view, "settings-shortcuts");
    }
    {
        InMemoryDefaults defaults;
        FakeGeneralPanelEnvironment environment;
        GeneralPanelModel model(
            {.defaults = &defaults, .launchAtLogin = nullptr, .runningLanguage = "en", .environment = environment, .showsUpdates = true});
        ViewHarness view;
        ASSERT_TRUE(view.load("GeneralPanel", {{"model", QVariant::fromValue<QObject*>(&model)}, {"width", 640}}))
            << view.errors().toStdString();
        render(view, "settings-general-panel");
    }
    QmlMotion::setDrawsStillEverywhere(false);
}

}  // namespace
