// Settings › General and Setup's first page in German and Japanese, the tray and Setup's steps in
// every language: every label shows the language's text, never the English source, and none is
// cut off or broken inside a word.
#include "app/interface_translations.h"
#include "app/menu_bar_fixture.h"
#include "app/tray_view_model.h"
#include "profiles/profile_store.h"
#include "settings/general_panel_model.h"
#include "settings/hotkey_panel_model.h"
#include "settings/shortcut_status.h"
#include "setup/setup_fixture.h"
#include "setup/setup_model.h"
#include "translate/pronounce_model.h"
#include "support/platform/in_memory_defaults.h"
#include "platform/language_recognizer.h"
#include "speech/speaker.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/platform/simulated_hotkey_center.h"
#include "support/settings/settings_fakes.h"
#include "support/translate/recorded_window_actions.h"
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QDir>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QQuickItem>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using namespace std::chrono_literals;

namespace {

// The language's file read for the views' check: its English sources whose translation reads
// otherwise or is missing, and every finished translation.
struct LanguageTexts {
    std::set<QString> english;
    QString translated;  // all finished translations, one a line
    std::set<QString> translations;  // each finished translation whole (Italian "Note" for "Notes")

    // Whether a label shows English the language has a translation for: a whole source, or a
    // piece of one that a view lays out apart (a headline's marked words).
    bool isEnglish(const QString& label) const
    {
        if (translations.count(label))
            return false;
        if (english.count(label))
            return true;
        if (label.trimmed().size() < 4 || translated.contains(label))
            return false;
        return std::any_of(english.begin(), english.end(), [&](const QString& source) { return source.contains(label); });
    }
};

LanguageTexts languageTexts(const QString& code)
{
    QFile file(QDir(qEnvironmentVariable("PARLAVENT_TEST_DATA"))
                   .absoluteFilePath(QStringLiteral("../../translations/parlavent_%1.ts").arg(code)));
    LanguageTexts texts;
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    std::set<QString> kept;
    QXmlStreamReader xml(&file);
    QString source;
    bool finished = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
            texts.english.insert(source);
        } else if (xml.name() == u"translation") {
            finished = xml.attributes().value(QLatin1String("type")).isEmpty();
        }
        if (finished && (xml.name() == u"translation" || xml.name() == u"numerusform")) {
            const QString translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            texts.translated += translation + u'\n';
            texts.translations.insert(translation);
            if (translation == source)
                kept.insert(source);  // the same in both languages ("OK", a name)
        }
    }
    for (const QString& same : kept)
        texts.english.erase(same);
    return texts;
}

bool shown(const QQuickItem* item)
{
    for (const QQuickItem* at = item; at; at = at->parentItem())
        if (!at->isVisible() || at->opacity() <= 0)
            return false;
    return item->width() > 0 && item->height() > 0;
}

void collectTexts(QQuickItem* item, QList<QQuickItem*>& texts)
{
    if (QByteArray(item->metaObject()->className()).startsWith("QQuickText") && item->property("truncated").isValid())
        texts.append(item);
    for (QQuickItem* child : item->childItems())
        collectTexts(child, texts);
}

// Whether a word of a wrapping label is wider than the label, so that it is broken or runs out
// of it. Words of scripts written without spaces (Japanese, Thai) break where their language may.
std::optional<QString> wordWiderThan(const QQuickItem* text)
{
    const QFontMetricsF metrics(text->property("font").value<QFont>());
    // A line may also break after a hyphen ("Auto-" "Prüfung").
    static const QRegularExpression breaks(QStringLiteral("\\s+|(?<=-)"));
    for (const QString& word : text->property("text").toString().split(breaks, Qt::SkipEmptyParts)) {
        const bool spaced = std::all_of(word.begin(), word.end(), [](QChar c) {
            return c.script() == QChar::Script_Latin || c.script() == QChar::Script_Common
                || c.script() == QChar::Script_Inherited || c.script() == QChar::Script_Hangul;
        });
        if (spaced && metrics.horizontalAdvance(word) > text->width() + 0.5)
            return word;
    }
    return std::nullopt;
}

// The sized item around a label that the label reaches out of sideways (a centred label wider
// than a pill of fixed width runs out at both sides); none when it stays inside them all.
const QQuickItem* boxLeftBy(const QQuickItem* text)
{
    for (const QQuickItem* box = text->parentItem(); box && box->parentItem(); box = box->parentItem()) {
        if (box->width() <= 0)
            continue;  // a bare holder of items, not a box
        const QRectF drawn = text->mapRectToItem(box, QRectF(0, 0, text->width(), text->height()));
        if (drawn.left() < -0.5 || drawn.right() > box->width() + 0.5)
            return box;
    }
    return nullptr;
}

// What is wrong with the shown labels of a view: English left in, text cut off, a word broken,
// or a label reaching past the view's edges.
QStringList labelProblems(QQuickItem* root, const LanguageTexts& language)
{
    QStringList problems;
    QList<QQuickItem*> texts;
    collectTexts(root, texts);
    int shownLabels = 0;
    for (QQuickItem* text : texts) {
        const QString content = text->property("text").toString();
        if (!shown(text) || content.trimmed().isEmpty())
            continue;
        ++shownLabels;
        if (language.isEnglish(content))
            problems.append(QStringLiteral("in English: \"%1\"").arg(content));
        const bool wraps = text->property("wrapMode").toInt() != 0;
        const bool elides = text->property("elide").toInt() != 0;
        const bool overflows = !wraps && !elides && text->property("contentWidth").toReal() > text->width() + 0.5;
        if (text->property("truncated").toBool() || overflows)
            problems.append(QStringLiteral("cut off: \"%1\"").arg(content));
        if (wraps)
            if (const auto word = wordWiderThan(text))
                problems.append(QStringLiteral("\"%1\" broken inside \"%2\"").arg(content, *word));
        const QRectF drawn = text->mapRectToItem(root, QRectF(0, 0, text->width(), text->height()));
        if (drawn.left() < -0.5 || drawn.right() > root->width() + 0.5)
            problems.append(QStringLiteral("past the edge: \"%1\"").arg(content));
        else if (const QQuickItem* box = boxLeftBy(text))
            problems.append(QStringLiteral("out of its %1: \"%2\"").arg(box->metaObject()->className(), content));
    }
    if (shownLabels == 0)
        problems.append(QStringLiteral("no label shown"));
    return problems;
}

class InterfaceLanguageViews : public ::testing::TestWithParam<const char*> {
protected:
    // With PARLAVENT_RENDER_DIR set, the view as a person sees it goes there as
    // <name>-<language>@<scale>x.png.
    void render(ViewHarness& view, const QString& name)
    {
        const QString folder = qEnvironmentVariable("PARLAVENT_RENDER_DIR");
        if (folder.isEmpty())
            return;
        const QImage image = view.grab();
        const int scale = qRound(image.width() / view.root()->width());
        image.save(QStringLiteral("%1/%2-%3@%4x.png").arg(folder, name, code).arg(scale));
    }

    void SetUp() override
    {
        code = QString::fromLatin1(GetParam());
        ASSERT_TRUE(translations.install(code));
        language = languageTexts(code);
        ASSERT_FALSE(language.english.empty() && language.translated.isEmpty()) << "no texts in parlavent_" << GetParam() << ".ts";
        QmlMotion::setDrawsStillEverywhere(true);  // every label at its place at once
    }
    void TearDown() override
    {
        QmlMotion::setDrawsStillEverywhere(false);
        QLocale::setDefault(previous);
    }

    const QLocale previous;
    QString code;
    InterfaceTranslations translations;
    LanguageTexts language;
};

TEST_P(InterfaceLanguageViews, SettingsGeneralSpeaksTheLanguageWithoutCuttingOff)
{
    GeneralPanelModel::resetLanguageChangedThisRun();
    InMemoryDefaults defaults;
    FakeGeneralPanelEnvironment environment;
    environment.languages = QStringList{code};
    GeneralPanelModel model(
        {.defaults = &defaults, .launchAtLogin = nullptr, .runningLanguage = code, .environment = environment, .showsUpdates = true});
    ViewHarness view;
    ASSERT_TRUE(view.load("GeneralPanel", {{"model", QVariant::fromValue<QObject*>(&model)}, {"width", 640}}))
        << view.errors().toStdString();
    model.chooseLanguage(1);  // the relaunch question, the longest line of the panel
    view.settle();
    const QStringList problems = labelProblems(view.root(), language);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_P(InterfaceLanguageViews, SetupsFirstPageSpeaksTheLanguageWithoutCuttingOff)
{
    SetupFixture fixture;
    SetupModel model{fixture.services()};
    ViewHarness view;
    ASSERT_TRUE(view.load("SetupHelloPage", {{"model", QVariant::fromValue(&model)}, {"width", 500}, {"height", 480}}))
        << view.errors().toStdString();
    view.clock.advance(8s);  // the headline has written itself in and Get Started has risen
    view.settle();
    const QStringList problems = labelProblems(view.root(), language);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, InterfaceLanguageViews, ::testing::Values("de", "ja"),
                         [](const auto& info) { return std::string(info.param); });

// The narrow labels, in every language: the tray's tiles and other apps, Setup's steps with each
// one current (its label semibold).
class NarrowLabels : public InterfaceLanguageViews {};

TEST_P(NarrowLabels, TheTrayFitsEveryLabel)
{
    MenuBarFixture f;
    TrayViewModel tray{f.controller};
    ViewHarness view;
    ASSERT_TRUE(view.load("TrayView", {{"tray", QVariant::fromValue<QObject*>(&tray)}})) << view.errors().toStdString();
    view.settle();
    ASSERT_TRUE(view.find("otherApps") && view.find("otherApps")->isVisible());
    const QStringList problems = labelProblems(view.root(), language);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

TEST_P(NarrowLabels, SettingsShortcutsFitsEveryLabel)
{
    InMemoryDefaults defaults;
    SimulatedHotkeyCenter center{defaults};
    HotkeyRegistrationStatus status{center};
    ProfileStore store{defaults, [] { return QStringList{"en-US"}; }};
    HotkeyPanelModel model{{.center = &center, .status = &status, .store = &store}};
    ViewHarness view;
    ASSERT_TRUE(view.load("HotkeyPanel", {{"model", QVariant::fromValue<QObject*>(&model)}, {"width", 600}}))
        << view.errors().toStdString();
    view.settle();
    render(view, "shortcuts");
    const QStringList problems = labelProblems(view.root(), language);
    EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
}

// Setup's demos page, each demo current: the tabs, stage and instruction never reach the footer.
TEST_P(NarrowLabels, SetupsDemosKeepTheirContentAboveTheFooter)
{
    SetupFixture fixture;
    SetupModel model{fixture.services()};
    model.setStep(SetupStep::demos);
    ViewHarness view;
    ASSERT_TRUE(view.load("SetupDemosPage", {{"model", QVariant::fromValue(&model)}, {"width", 500}, {"height", 480}}))
        << view.errors().toStdString();
    for (const SetupDemo demo : {SetupDemo::underlines, SetupDemo::check, SetupDemo::rewrite, SetupDemo::translate,
                                 SetupDemo::predict, SetupDemo::summarize}) {
        model.setDemo(demo);
        view.settle();
        const QRectF instruction = view.geometry(view.find("setupDemoInstruction"));
        const QRectF rule = view.geometry(view.find("setupPageRule"));
        EXPECT_LE(instruction.bottom(), rule.top() + 0.5) << int(demo) << ": the instruction runs onto the footer";
        const QStringList problems = labelProblems(view.root(), language);
        EXPECT_TRUE(problems.isEmpty()) << int(demo) << ":\n" << problems.join(u'\n').toStdString();
        render(view, QStringLiteral("setup-demo-%1").arg(int(demo)));
    }
}

// Pronounce over English with a word missing from the dictionary (the note quotes it), and over
// Khmer, for which there is no voice.
TEST_P(NarrowLabels, PronounceFitsEveryLabel)
{
    const PronouncingDictionary dictionary = parsePronouncingDictionary(QStringLiteral("the DH AH0\ncat K AE1 T\n"));
    for (const bool english : {true, false}) {
        FixedLanguageRecognizer recognizer{LanguageHypothesis{english ? u"en"_qs : u"km"_qs, 0.9}};
        FakeSpeechSynthesizer synthesizer{{{.identifier = u"us"_qs, .name = u"Alex"_qs, .language = u"en-US"_qs}}};
        Speaker speaker{synthesizer, recognizer, [] { return QStringList{u"en-US"_qs}; }};
        PronounceModel model{english ? u"the cat Zed"_qs : u"ខ្ញុំចូលចិត្តអាន"_qs, &dictionary, speaker};
        RecordedWindowActions actions;
        ViewHarness view;
        ASSERT_TRUE(view.load("PronounceView", {{"model", QVariant::fromValue<QObject*>(&model)},
                                                {"actions", QVariant::fromValue<QObject*>(&actions)}}))
            << view.errors().toStdString();
        view.settle();
        render(view, english ? u"pronounce-english"_qs : u"pronounce-khmer"_qs);
        const QStringList problems = labelProblems(view.root(), language);
        EXPECT_TRUE(problems.isEmpty()) << english << ":\n" << problems.join(u'\n').toStdString();
    }
}

// A title of one word wider than its tile shrinks to fit rather than breaking; titles of several
// words break between them.
TEST(NarrowLabels, AnActionTileBreaksBetweenWordsAndShrinksAWordThatDoesNotFit)
{
    for (const char* title : {"Aussprechen", "Nouveau brouillon"}) {
        ViewHarness view;
        ASSERT_TRUE(view.load("TrayActionTile", {{"title", title}, {"width", 56}})) << view.errors().toStdString();
        const QStringList problems = labelProblems(view.root(), LanguageTexts());
        EXPECT_TRUE(problems.isEmpty()) << problems.join(u'\n').toStdString();
        EXPECT_LE(view.find("actionTitle")->property("lineCount").toInt(), 2) << title;
    }
}

TEST_P(NarrowLabels, SetupsSidebarFitsEveryStepWhenCurrent)
{
    SetupFixture fixture;
    SetupModel model{fixture.services()};
    ViewHarness view;
    ASSERT_TRUE(view.load("SetupSidebar", {{"model", QVariant::fromValue(&model)}, {"height", 480}}))
        << view.errors().toStdString();
    for (const SetupStep step : {SetupStep::demos, SetupStep::signIn, SetupStep::accessibility}) {
        model.setStep(step);
        view.settle();
        const QStringList problems = labelProblems(view.root(), language);
        EXPECT_TRUE(problems.isEmpty()) << setupStepName(step).toStdString() << ":\n" << problems.join(u'\n').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, NarrowLabels, ::testing::Values("de", "es", "fr", "it", "ja", "ko", "nl", "pt", "th", "vi"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
