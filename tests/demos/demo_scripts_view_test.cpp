/*
 * Checks the demo scripts as data, without playing them: sizes, loop lengths, captions, key
 * presses and pointer paths. A script is a list of parts, each with a view type, properties, a
 * place on the stage and tracks, which hold time and value pairs for one property. The helpers
 * pick out parts by view type and tracks by property, and the tests compare the key times with
 * those the story should have. Some parts are found by index, so their order matters here too.
 */
#include "demos/demo_pictures.h"
#include "demos/demo_scripts.h"

#include <QVariantMap>

#include <gtest/gtest.h>

using demo::Key;
using demo::Track;

namespace {
// The opacity track of a part (its first one).
QList<Key> opacityKeys(const DemoScript::Part& part)
{
    for (const Track& track : part.tracks)
        if (track.property == Track::Property::opacity)
            return track.keys;
    return {};
}

// The result points into part and is good only as long as that part lives unchanged; null means
// that it has no such track.
const Track* trackOf(const DemoScript::Part& part, Track::Property property)
{
    for (const Track& track : part.tracks)
        if (track.property == property)
            return &track;
    return nullptr;
}

QList<DemoScript::Part> captions(const DemoScript& script)
{
    // Copies in script order, which the tests take as the order in time.
    QList<DemoScript::Part> found;
    for (const auto& part : script.parts)
        if (part.view.type == QLatin1String("DemoCaption"))
            found << part;
    return found;
}

// Where the pointer's tip is at a time: the stage point of its path at that key.
QPointF pointerAt(const DemoScript& script, double t)
{
    for (const auto& part : script.parts) {
        if (part.view.type != QLatin1String("DemoPointer"))
            continue;
        // Needs both an x and a y track on the pointer. The tip is the part's place plus the two
        // track values at t plus a fixed (1.5, 1.5).
        const double x = demo::trackValue(*trackOf(part, Track::Property::x), t, script.loop);
        const double y = demo::trackValue(*trackOf(part, Track::Property::y), t, script.loop);
        return part.at + QPointF(x, y) + QPointF(1.5, 1.5);
    }
    return {};
}
}  // namespace

TEST(DemoScripts, TypingGoesByCharacterAsTheUserSeesIt)
{
    const QString t1 = QStringLiteral("Thanks for the review. I\u2019ll send the deck ");
    const auto keys = DemoScript::typingKeys(t1, 0.05);
    // 42 characters and a starting key make 43; 42 steps of 0.05 s from 0.4 s end at 2.5 s.
    ASSERT_EQ(keys.size(), 43);
    EXPECT_EQ(keys.first(), (Key{0.4, 0}));
    EXPECT_DOUBLE_EQ(keys.last().t, 2.5);
    EXPECT_DOUBLE_EQ(keys.last().value, DemoScript::textWidth(t1));
    // An emoji with a skin tone is one character: one key, never half of it.
    const auto emoji = DemoScript::typingKeys(QStringLiteral("a\U0001F44D\U0001F3FD"), 0.1);
    // The emoji and its tone take four UTF-16 units but one key, so the letter, the emoji and the
    // starting key make 3.
    EXPECT_EQ(emoji.size(), 3);

    const DemoScript predictions = DemoScript::predictions();
    const Track* reveal = trackOf(predictions.parts[1], Track::Property::reveal);
    ASSERT_NE(reveal, nullptr);
    EXPECT_TRUE(reveal->steps);
    EXPECT_EQ(reveal->keys.first(), (Key{0.4, 0}));
    // Reveal ends at 1 for the whole text, unlike the keys of typingKeys, whose last value is the
    // width of the text.
    EXPECT_DOUBLE_EQ(reveal->keys.last().value, 1);
    const Track* caret = trackOf(predictions.parts[6], Track::Property::x);
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->steps);
    EXPECT_EQ(caret->keys.last(), (Key{9.7, 0}));  // back to the start of the line for the next pass

    const DemoScript autoCheck = DemoScript::autoCheck(CheckSources{});
    const Track* typed = trackOf(autoCheck.parts[1], Track::Property::reveal);
    ASSERT_EQ(typed->keys.size(), 36);
    EXPECT_DOUBLE_EQ(typed->keys.last().t, 2.5);
}

TEST(DemoScripts, SizesLoopsPartsAndSummaries)
{
    struct Case {
        const char* name;
        DemoScript script;
        QSizeF size;
        double loop;
        qsizetype parts;
    };
    // For check and pronounce, the loop is the end of the key presses plus a fixed rest: a check
    // takes 2.75 + 7.25 = 10 with no keys and 3.45 + 7.25 = 10.7 with four. The parts grow by one
    // more than the number of keys: 9 + 4 + 1 = 14 for check, 11 + 1 + 1 = 13 for pronounce.
    // KeyPressesEndAfterTheLastKey expects the same end times, so a change of timing touches both
    // tests.
    const Case cases[] = {
        {"predictions", DemoScript::predictions(), {520, 150}, 10, 11},
        {"autoCheck", DemoScript::autoCheck(CheckSources{}), {520, 232}, 10, 13},
        {"selectionPill", DemoScript::selectionPill(), {520, 314}, 9, 9},
        {"surroundingContext", DemoScript::surroundingContext(), {520, 330}, 11, 12},
        {"check, no keys", DemoScript::checkShortcut({}, "Work"), {520, 314}, 10.0, 9},
        {"translate, no keys", DemoScript::translateShortcut({}, "Work"), {520, 314}, 10.0, 9},
        {"pronounce, no keys", DemoScript::pronounceShortcut({}), {520, 314}, 9.0, 11},
        {"check, 4 keys", DemoScript::checkShortcut({"Ctrl", "Alt", "Shift", "C"}, "Work"), {520, 314}, 3.45 + 7.25, 14},
        {"pronounce, 1 key", DemoScript::pronounceShortcut({"F9"}), {520, 314}, 2.85 + 6.25, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.script.size, c.size);
        EXPECT_NEAR(c.script.loop, c.loop, 1e-9);
        EXPECT_EQ(c.script.parts.size(), c.parts);
        EXPECT_EQ(c.script.parts.first().view.type, QStringLiteral("DemoTextField"));
        EXPECT_TRUE(c.script.summary.startsWith(QStringLiteral("Demo: ")));
        // Everything that appears in the loop is gone before it ends.
        for (const auto& part : c.script.parts) {
            for (const Track& track : part.tracks) {
                // last() may not be called on an empty list. Looking at the last key alone relies
                // on the keys being in order of time.
                if (!track.keys.isEmpty()) {
                    EXPECT_LE(track.keys.last().t, c.script.loop);
                }
            }
        }
    }
}

TEST(DemoScripts, CaptionsAbutWithoutOverlapping)
{
    for (const DemoScript& script :
         {DemoScript::predictions(), DemoScript::autoCheck(CheckSources{}), DemoScript::selectionPill(),
          DemoScript::surroundingContext(), DemoScript::checkShortcut({"Super", "C"}, "Work"),
          DemoScript::translateShortcut({}, "Work"), DemoScript::pronounceShortcut({"Super", "P"})}) {
        SCOPED_TRACE(script.summary.toStdString());
        const auto all = captions(script);
        ASSERT_GE(all.size(), 3);
        for (qsizetype i = 1; i < all.size(); ++i) {
            const double previousEnd = opacityKeys(all[i - 1]).last().t;
            const double nextStart = opacityKeys(all[i]).first().t;
            EXPECT_NEAR(previousEnd, nextStart, 1e-9) << "caption " << i;
        }
        for (const auto& caption : all) {
            // Half of the stage width of 520, which with the 0.5 anchor centres the caption.
            EXPECT_EQ(caption.at.x(), 260);
            EXPECT_EQ(caption.anchor, QPointF(0.5, 0));
        }
    }
}

TEST(DemoScripts, KeyPressesEndAfterTheLastKey)
{
    struct Case {
        QStringList keys;
        QList<double> pressedAt;
        double end;
    };
    // With presses counted from 1.9 s, a single key goes down at 2.4. Of four keys the first goes
    // down at 2.3, the next two follow 0.2 s apart and the last 0.3 s later. The end comes 0.45 s
    // after the last press, 3.0 + 0.45 = 3.45, and with no keys it is 1.9 + 0.85 = 2.75.
    const Case cases[] = {
        {{}, {}, 2.75},
        {{"F9"}, {2.4}, 2.85},
        {{"Ctrl", "Alt", "Ctrl", "K"}, {2.3, 2.5, 2.7, 3.0}, 3.45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys.join('+').toStdString());
        const auto presses = DemoScript::keyPresses(c.keys, 1.9);
        EXPECT_NEAR(presses.end, c.end, 1e-9);
        // One part comes ahead of the presses, then one for each key; with no keys there is
        // nothing, not even that first part.
        ASSERT_EQ(presses.parts.size(), c.keys.isEmpty() ? 0 : c.keys.size() + 1);
        for (qsizetype j = 0; j < c.pressedAt.size(); ++j) {
            const auto& row = presses.parts[j + 1];
            EXPECT_EQ(row.view.properties.value("pressed").toInt(), j + 1);
            EXPECT_EQ(row.view.properties.value("keys").toStringList(), c.keys);  // a repeated label stays
            const auto keys = opacityKeys(row);
            EXPECT_NEAR(keys[0].t, c.pressedAt[j], 1e-9);
            EXPECT_NEAR(keys[1].t, c.pressedAt[j], 1e-9);  // shows at once
            EXPECT_NEAR(keys[3].t, c.end, 1e-9);  // and goes with the others
        }
    }
}

TEST(DemoScripts, ShortcutCaptionsNameTheKeysOrTheMenuCommand)
{
    // fromEnd counts back from the last caption, which is 0; the calls below look at the one
    // before it.
    const auto text = [](const DemoScript& script, qsizetype fromEnd) {
        return captions(script)[captions(script).size() - 1 - fromEnd].view.properties.value("text").toString();
    };
    EXPECT_EQ(text(DemoScript::checkShortcut({}, "Work"), 1), "Choose Check Selection in the system tray.");
    EXPECT_EQ(text(DemoScript::translateShortcut({}, "Work"), 1), "Choose Translate Selection in the system tray.");
    EXPECT_EQ(text(DemoScript::pronounceShortcut({}), 1), "Choose Pronounce Selection in the system tray.");
    const DemoScript check = DemoScript::checkShortcut({"Ctrl", "Alt", "C"}, "Work");
    EXPECT_EQ(text(check, 1), "Press CtrlAltC.");
    EXPECT_EQ(check.summary, "Demo: select text and press CtrlAltC, then accept or skip each change.");
    EXPECT_EQ(DemoScript::pronounceShortcut({}).summary,
              "Demo: select words and choose Pronounce Selection in the system tray to see how each one sounds. Play reads "
              "them aloud.");
    // The caption of a shortcut that is not set ends at 3.6 s (check) and 3.5 s (pronounce).
    EXPECT_NEAR(opacityKeys(captions(DemoScript::checkShortcut({}, "W"))[1]).last().t, 3.7, 1e-9);
    EXPECT_NEAR(opacityKeys(captions(DemoScript::pronounceShortcut({}))[1]).last().t, 3.6, 1e-9);
}

TEST(DemoScripts, PointerTouchesWhatTheStoryClicks)
{
    // The review's card and the translation's first card, on the stage.
    const DemoScript check = DemoScript::checkShortcut({}, "Work");
    // 2.75 s is where keyPresses ends when no keys are set, and the story's later times count from
    // there, so this looks at 4.25 s.
    const QPointF onCheck = pointerAt(check, 2.75 + 1.5);
    EXPECT_NEAR(onCheck.x(), 61.1, 1e-9);
    EXPECT_NEAR(onCheck.y(), 171, 1e-9);
    const QPointF onTranslate = pointerAt(DemoScript::translateShortcut({}, "Work"), 2.75 + 1.5);
    EXPECT_NEAR(onTranslate.x(), 78.6, 1e-9);
    EXPECT_NEAR(onTranslate.y(), 210.9, 1e-9);
    const QPointF onPlay = pointerAt(DemoScript::pronounceShortcut({}), 2.75 + 1.2);
    EXPECT_NEAR(onPlay.x(), 66, 1e-9);
    EXPECT_NEAR(onPlay.y(), 187.8, 1e-9);
    // Auto-check: the middle of the underline.
    const double a = DemoScript::textWidth("I ");
    const double u = DemoScript::textWidth("have send");
    const QPointF onUnderline = pointerAt(DemoScript::autoCheck(CheckSources{}), 5.2);
    // a is the width of the text ahead of the underlined words and u that of the words themselves,
    // so a + u / 2 is their middle, measured from the start of the line at 38.
    EXPECT_NEAR(onUnderline.x(), 38 + a + u / 2, 1e-9);
    EXPECT_NEAR(onUnderline.y(), 48, 1e-9);
}

TEST(DemoScripts, PronounceDemoReadsTheSampleDictionary)
{
    const auto record = samplePronouncingDictionary().phones(u"record");
    ASSERT_EQ(record.size(), 3);
    EXPECT_EQ(record[0], u"R AH0 K AO1 R D");
    EXPECT_EQ(record[1], u"R EH1 K ER0 D");
    EXPECT_EQ(record[2], u"R IH0 K AO1 R D");
    // Counts words, not readings: record alone has three of those.
    EXPECT_EQ(samplePronouncingDictionary().size(), 3);

    const QVariantList words = demoPronouncedWords("record the schedule");
    ASSERT_EQ(words.size(), 3);
    for (const QVariant& word : words)
        EXPECT_TRUE(word.toMap().value("hasIpa").toBool());

    // Lit words in order: record, the, schedule, each on and off at once.
    const DemoScript script = DemoScript::pronounceShortcut({});
    // Gathers the DemoPronounce parts that light a word. A negative lit is passed over; a part
    // that lacked the property would read as 0 and count as the first word.
    QList<std::pair<int, QList<Key>>> lit;
    for (const auto& part : script.parts)
        if (part.view.type == QLatin1String("DemoPronounce") && part.view.properties.value("lit").toInt() >= 0)
            lit.append({part.view.properties.value("lit").toInt(), opacityKeys(part)});
    ASSERT_EQ(lit.size(), 3);
    const double x = 2.75;
    // The spans meet end to end, at 4.4, 4.95, 5.3 and 6.1 s, so the light passes from one word to
    // the next without a gap.
    const double spans[3][2] = {{x + 1.65, x + 2.2}, {x + 2.2, x + 2.55}, {x + 2.55, x + 3.35}};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(lit[k].first, k);
        // Two keys at the same time make each change a jump, not a fade.
        EXPECT_EQ(lit[k].second, (QList<Key>{{spans[k][0], 0}, {spans[k][0], 1}, {spans[k][1], 1}, {spans[k][1], 0}}));
    }
}

TEST(DemoScripts, CardsCoverTheWholeOriginal)
{
    // The rocket takes two UTF-16 units, so the text has 15 characters but 16 units; a range
    // measured in characters would lose the final y.
    const QString original = QStringLiteral("Ship it \U0001F680 today");
    const QVariantList cards = demoCards(original, {"one", "two", "three"}, ReplacementScope::wholeSelection);
    ASSERT_EQ(cards.size(), 3);
    EXPECT_EQ(cards[0].toMap().value("original").toString(), original);
    EXPECT_EQ(cards[2].toMap().value("index").toInt(), 2);
    EXPECT_TRUE(demoCards(original, {}, ReplacementScope::sentence).isEmpty());
}

TEST(DemoScripts, PlayerShape)
{
    const QVariantMap script = DemoScript::surroundingContext().toVariant();
    EXPECT_EQ(script.value("width").toDouble(), 520);
    EXPECT_EQ(script.value("loop").toDouble(), 11);
    const QVariantList parts = script.value("parts").toList();
    ASSERT_EQ(parts.size(), 12);
    const QVariantMap reading = parts[5].toMap();
    EXPECT_EQ(reading.value("type").toString(), "DemoReading");
    EXPECT_EQ(reading.value("properties").toMap().value("stage").toString(), "asking");
    EXPECT_EQ(reading.value("zoom").toDouble(), 0.7);
    const QVariantMap track = reading.value("tracks").toList().first().toMap();
    EXPECT_EQ(track.value("property").toString(), "opacity");
    // Each key becomes a list of two numbers, the time first and then the value.
    EXPECT_EQ(track.value("keys").toList().first().toList(), (QVariantList{5.65, 0.0}));  // from 5.65 s, on at once
    EXPECT_EQ(track.value("keys").toList()[1].toList(), (QVariantList{5.65, 1.0}));
}
