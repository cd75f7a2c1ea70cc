#include "app/interface_translations.h"
#include "settings/dictionary_section.h"
#include "settings/profile_panel_model.h"
#include "settings/shortcut_status.h"
#include "settings/writing_context.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_hotkey_center.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {

const auto ctrlShiftSuper = Qt::ControlModifier | Qt::ShiftModifier | Qt::MetaModifier;
using Kind = PersonalDictionary::EntryCheck::Kind;

PersonalDictionary::EntryCheck verdict(Kind kind, const QString& stored = {}, bool findsStored = false)
{
    return {kind, stored, findsStored};
}
using account_sync::ShownStatus;

TEST(ShortcutTexts, KeycapsSpokenFormsAndTitles)
{
    struct Case {
        QKeyCombination shortcut;
        QStringList keycaps;
        QString spoken;
    };
    const Case cases[] = {
        {QKeyCombination(ctrlShiftSuper, Qt::Key_D), {"Ctrl", "Shift", "Super", "D"}, "Control-Shift-Super-D"},
        // Alt goes between Ctrl and Shift, whatever order the modifiers come in.
        {QKeyCombination(Qt::MetaModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::ControlModifier, Qt::Key_K),
         {"Ctrl", "Alt", "Shift", "Super", "K"},
         "Control-Alt-Shift-Super-K"},
        {QKeyCombination(Qt::ControlModifier | Qt::MetaModifier, Qt::Key_Odiaeresis), {"Ctrl", "Super", "Ö"}, "Control-Super-Ö"},
        // Modifiers alone: the key reads "?".
        {QKeyCombination(Qt::ControlModifier, Qt::Key(0)), {"Ctrl", "?"}, "Control-?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shortcuts::shortcutKeycaps(c.shortcut), c.keycaps) << c.spoken.toStdString();
        EXPECT_EQ(shortcuts::spokenShortcut(c.shortcut), c.spoken);
    }
    // The keycaps name the keys as the interface's language does, as the tray and Setup do.
    {
        const QLocale before;
        InterfaceTranslations german;
        ASSERT_TRUE(german.install("de"));
        EXPECT_EQ(shortcuts::shortcutKeycaps(QKeyCombination(ctrlShiftSuper, Qt::Key_D)), (QStringList{"Strg", "Umschalt", "Super", "D"}));
        QLocale::setDefault(before);
    }
    EXPECT_EQ(shortcuts::spokenCheckDefault(HotkeyCenter::defaultShortcut(ShortcutName::readSelection)), "Control-Shift-Super-D");
    EXPECT_EQ(shortcuts::spokenCheckDefault(std::nullopt), "its default");
    EXPECT_EQ(shortcuts::shortcutTitle("translateSelection"), "Translate Selection");
    EXPECT_EQ(shortcuts::shortcutTitle("pronounceSelection"), "Pronounce Selection");
    EXPECT_EQ(shortcuts::shortcutTitle("somethingElse"), "Check Selection");
}

TEST(ShortcutTexts, RegistrationProblemOrder)
{
    const QString keys = "Ctrl+Shift+Super+D";
    const QString used = "Your desktop already uses Ctrl+Shift+Super+D, so it never reaches Parlavent. Change it in your "
                         "desktop\u2019s keyboard settings, or record another.";
    const QString notGiven = "Your desktop didn\u2019t give Ctrl+Shift+Super+D to Parlavent \u2014 another app may have claimed "
                             "it. Record another, or use Check Selection in the tray menu.";
    const QString offLayout = "Ctrl+Shift+Super+D isn\u2019t on the current keyboard layout, so Parlavent can\u2019t use it. "
                              "Switch the layout back, record another, or use Check Selection in the tray menu.";
    struct Case {
        std::optional<QString> display;
        bool reserved;
        bool registered;
        bool onKeyboard;
        std::optional<QString> problem;
    };
    const Case cases[] = {
        {std::nullopt, true, false, true, std::nullopt},  // no shortcut: never a problem
        {keys, true, false, true, used},  // reserved wins over a failed registration
        {keys, true, true, true, used},
        {keys, false, true, true, std::nullopt},
        {keys, false, false, true, notGiven},
        {keys, false, false, false, offLayout},  // the layout lacks the key: no other app to blame
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortcuts::registrationProblem(c.display, c.reserved, c.registered, c.onKeyboard, "Check Selection"), c.problem)
            << c.reserved << c.registered << c.onKeyboard;
}

TEST(HotkeyRegistrationStatus, RefreshReadsEachNameFromTheCenter)
{
    InMemoryDefaults defaults;
    SimulatedHotkeyCenter center(defaults);
    const QKeyCombination check(ctrlShiftSuper, Qt::Key_D);
    const QKeyCombination translate(ctrlShiftSuper, Qt::Key_T);
    center.takenElsewhere << check;
    center.reserved << translate;
    for (const QString& name : HotkeyCenter::allShortcutNames())
        center.take(name);
    center.setShortcut(ShortcutName::pronounceSelection, std::nullopt);

    HotkeyRegistrationStatus status(center);
    EXPECT_TRUE(status.problems().isEmpty()) << "nothing is reported before the first refresh";
    status.refresh();
    EXPECT_EQ(status.problems().keys(), (QStringList{"readSelection", "translateSelection"}));
    EXPECT_TRUE(status.problems().value("readSelection").startsWith("Your desktop didn\u2019t give"));
    EXPECT_TRUE(status.problems().value("translateSelection").startsWith("Your desktop already uses"));

    center.takenElsewhere.clear();
    center.setShortcut(ShortcutName::readSelection, QKeyCombination(ctrlShiftSuper, Qt::Key_K));
    center.setEnabled(false);  // recording: every name is off
    status.refresh();
    EXPECT_TRUE(status.problems().contains("readSelection"));
    center.setEnabled(true);
    status.refresh();
    EXPECT_FALSE(status.problems().contains("readSelection"));
}

TEST(WritingContextTexts, EveryContextHasItsOwnTitleAndGuidance)
{
    QSet<QString> titles, guidance;
    for (DomainProfile context : json::allCases<DomainProfile>()) {
        titles << settings::contextTitle(context);
        guidance << settings::contextGuidance(context);
    }
    EXPECT_EQ(titles.size(), 17);
    EXPECT_EQ(guidance.size(), 17);
    EXPECT_FALSE(titles.contains(QString()));
    EXPECT_EQ(settings::contextTitles().first(), "Legal");
    EXPECT_EQ(settings::contextTitles().last(), "Hospitality & travel");
    EXPECT_EQ(
        settings::contextQuote(DomainProfile::academicResearch),
        "\u201CFormal and careful with hedging. Keeps distinctions like \u201Csuggests\u201D versus \u201Cproves\u201D.\u201D");

    EXPECT_EQ(settings::shownContext(std::nullopt), std::nullopt);
    EXPECT_EQ(settings::shownContext(QString("legal")), DomainProfile::legal);
    EXPECT_EQ(settings::shownContext(QString("Legal")), DomainProfile::businessFinance) << "a slug naming none";
}

TEST(DictionaryRules, HintsAndTheAddButton)
{
    struct Case {
        PersonalDictionary::EntryCheck check;
        std::optional<dictionary_section::Hint> hint;
        bool canAdd;
        bool prominent;
    };
    const Case cases[] = {
        {verdict(Kind::empty), std::nullopt, false, false},
        {verdict(Kind::addable, QString(), true),
         dictionary_section::Hint{"Type to find a word. Add saves what you typed.", false}, true, false},
        {verdict(Kind::addable, QString(), false), dictionary_section::Hint{"No match.", false}, true, true},
        {verdict(Kind::notAWord), dictionary_section::Hint{"One word, with no spaces.", true}, false, false},
        {verdict(Kind::tooLong), dictionary_section::Hint{"One word, up to 50 characters.", true}, false, false},
        {verdict(Kind::already, "Parlavent"),
         dictionary_section::Hint{"\u201CParlavent\u201D is already in your dictionary.", false}, false, false},
        {verdict(Kind::full), dictionary_section::Hint{"Your dictionary holds 1,000 words. Remove one to add another.", true},
         false, false},
    };
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    for (const Case& c : cases) {
        EXPECT_EQ(dictionary_section::hint(c.check), c.hint) << int(c.check.kind);
        EXPECT_EQ(dictionary_section::canAdd(c.check), c.canAdd);
        EXPECT_EQ(dictionary_section::addIsProminent(c.check), c.prominent);
    }
    EXPECT_EQ(dictionary_section::countText(1), "1 word");
    EXPECT_EQ(dictionary_section::countText(2), "2 words");
}

TEST(DictionaryRules, SyncLineLoadingAndListArea)
{
    EXPECT_EQ(dictionary_section::syncNote(true, ShownStatus::offline), "Not in your account yet \u00B7 offline");
    EXPECT_EQ(dictionary_section::syncNote(true, ShownStatus::failed), "Not in your account yet \u00B7 trying again soon");
    EXPECT_EQ(dictionary_section::syncNote(true, ShownStatus::synced), "");
    EXPECT_EQ(dictionary_section::syncNote(false, ShownStatus::failed), "") << "nothing waits: nothing to say";

    EXPECT_TRUE(dictionary_section::isLoading(false, false, false, ShownStatus::syncing));
    EXPECT_TRUE(dictionary_section::isLoading(false, false, false, ShownStatus::idle));
    EXPECT_FALSE(dictionary_section::isLoading(false, false, true, ShownStatus::idle)) << "the plan read failed";
    EXPECT_FALSE(dictionary_section::isLoading(false, false, false, ShownStatus::offline));
    EXPECT_FALSE(dictionary_section::isLoading(true, false, false, ShownStatus::idle)) << "synchronised once";

    using dictionary_section::ListArea;
    EXPECT_EQ(dictionary_section::listArea(true, false, false, "  ", false), ListArea::skeleton);
    EXPECT_EQ(dictionary_section::listArea(true, false, false, "a", false), ListArea::nothing);
    EXPECT_EQ(dictionary_section::listArea(false, false, false, "", false), ListArea::empty);
    EXPECT_EQ(dictionary_section::listArea(false, false, true, "", true), ListArea::list);
    EXPECT_EQ(dictionary_section::listArea(false, true, false, "zz", false), ListArea::nothing);
}

TEST(DictionaryRules, RowsMergeRemovalsFilterAndSort)
{
    using Row = dictionary_section::Row;
    const QStringList words{"spreadsheet", "Zürich", "Parlavent", "café", "item10", "item9"};
    EXPECT_EQ(dictionary_section::rows(words, {"parlavent", "zebra"}, ""),
              (QList<Row>{{"café", false},
                          {"item9", false},
                          {"item10", false},
                          {"Parlavent", false},
                          {"spreadsheet", false},
                          {"zebra", true},
                          {"Zürich", false}}))
        << "a stored word hides its removal; case aside, numbers by value";
    EXPECT_EQ(dictionary_section::rows(words, {"zebra"}, "  CAFE "), (QList<Row>{{"café", false}}));
    using Span = std::pair<qsizetype, qsizetype>;
    EXPECT_EQ(dictionary_section::matchRange("Parlavent", " LAV"), Span(3, 3));
    EXPECT_EQ(dictionary_section::matchRange("Crème", "creme"), Span(0, 5));
    EXPECT_EQ(dictionary_section::matchRange("Parlavent", "x"), std::nullopt);
}

TEST(ProfileRules, NamesAreJudgedAsTheStoreKeepsThem)
{
    QList<WritingProfile> profiles(2);
    profiles[0].name = QString(39, 'A');
    profiles[1].name = "Work";
    const QUuid open = profiles[1].id;
    // 39 × "A" and an emoji: the store cuts the emoji (two units) and would keep another's name.
    EXPECT_EQ(profile_panel::nameStatus(QString(39, 'A') + "\U0001F600", open, profiles), ProfileNameCheck::taken);
    EXPECT_EQ(profile_panel::nameStatus("  work ", profiles[0].id, profiles), ProfileNameCheck::taken);
    EXPECT_EQ(profile_panel::nameStatus(" \n ", open, profiles), ProfileNameCheck::empty);
    EXPECT_EQ(profile_panel::nameStatus("  Work ", open, profiles), ProfileNameCheck::fine) << "its own name";
    EXPECT_EQ(profile_panel::nameMessage(ProfileNameCheck::taken, "  work "),
              "Another profile is already called \u201Cwork\u201D.");
    EXPECT_EQ(profile_panel::nameMessage(ProfileNameCheck::empty, ""), "A profile needs a name.");

    const QString e = "e\u0301";  // one character, two units
    EXPECT_EQ(profile_panel::cutDraft(QString(40, 'x')), QString(40, 'x'));
    EXPECT_EQ(profile_panel::cutDraft(e.repeated(41)), e.repeated(40));
}

TEST(ProfileRules, StepsNotesTooltipsAndTheDeleteMessage)
{
    struct Step {
        qint64 from;
        int step;
        qint64 to;
    };
    for (const Step& s : {Step{10, 1, 10}, Step{1, -1, 1}, Step{3, 1, 4}, Step{3, -1, 2}, Step{0, 1, 1}, Step{15, -1, 10}})
        EXPECT_EQ(profile_panel::steppedVariation(s.from, s.step), s.to) << s.from << s.step;

    EXPECT_EQ(profile_panel::instructionsNote(QString(200, 'x')), "");
    EXPECT_EQ(profile_panel::instructionsNote(QString(201, 'x')), "Only the first 200 characters are used.");
    EXPECT_EQ(profile_panel::addTooltip(10, false), "Up to 10 profiles.");
    EXPECT_EQ(profile_panel::addTooltip(9, true), "Make a copy of this profile");
    EXPECT_EQ(profile_panel::deleteTooltip(1), "A check needs at least one profile.");
    EXPECT_EQ(profile_panel::menuTitle("Work", true), "Work \u2014 default");

    QList<WritingProfile> profiles(3);
    profiles[0].name = "Work";
    profiles[1].name = "Home";
    EXPECT_EQ(profile_panel::deleteMessage(profiles, profiles[0].id, true),
              "\u201CHome\u201D becomes the default. This can\u2019t be undone.");
    EXPECT_EQ(profile_panel::deleteMessage(profiles, profiles[1].id, true),
              "\u201CWork\u201D becomes the default. This can\u2019t be undone.");
    EXPECT_EQ(profile_panel::deleteMessage(profiles, profiles[1].id, false), "This can\u2019t be undone.");
    EXPECT_EQ(profile_panel::deleteMessage(profiles.mid(0, 1), profiles[0].id, true), "This can\u2019t be undone.");
}

}  // namespace
