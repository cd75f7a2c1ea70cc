// Settings › General and Setup's first page in German and Japanese: every label shows the
// language's text, never the English source, and none is cut off.
#include "app/interface_translations.h"
#include "settings/general_panel_model.h"
#include "setup/setup_fixture.h"
#include "setup/setup_model.h"
#include "support/platform/in_memory_defaults.h"
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QDir>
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

    // Whether a label shows English the language has a translation for: a whole source, or a
    // piece of one that a view lays out apart (a headline's marked words).
    bool isEnglish(const QString& label) const
    {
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

// What is wrong with the shown labels of a view: English left in, or text cut off.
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
    }
    if (shownLabels == 0)
        problems.append(QStringLiteral("no label shown"));
    return problems;
}

class InterfaceLanguageViews : public ::testing::TestWithParam<const char*> {
protected:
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
    GeneralPanelModel model({.defaults = &defaults,
                             .launchAtLogin = nullptr,
                             .runningLanguage = code,
                             .preferredLanguages = [this] { return QStringList{code}; },
                             .relaunch = [] {},
                             .relaunchUnderWay = [] { return false; },
                             .showsUpdates = true,
                             .automaticUpdates = [] { return true; },
                             .setAutomaticUpdates = [](bool) {},
                             .accessibilityRow = {}});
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

}  // namespace
