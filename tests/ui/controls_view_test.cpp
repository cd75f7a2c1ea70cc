/*
 * Drives the QML controls through a ViewHarness: a component is loaded by name or from inline QML,
 * pointer and key input is sent, and properties, geometry or grabbed pixels are read back, mostly
 * by objectName. Views aren't shared between tests, but the announcement route and the draw-still
 * setting are set through static calls, so the tests that change them put them back. Values that
 * come through bindings are read at once, while animated ones are waited for with a timeout. The
 * spoken note and the busy gate run on clocks that the tests advance by hand.
 */
#include "review/delayed_announcer.h"
#include "support/common/manual_clock.h"
#include "support/platform/recording_announcement_speaker.h"
#include "support/ui/view_harness.h"
#include "ui/artwork_image_provider.h"
#include "ui/qml_announcements.h"
#include "ui/menu_anchor.h"
#include "ui/motion.h"
#include "ui/palette.h"
#include "ui/qml_motion.h"

#include <QAccessible>
#include <QImageReader>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// Gives the colour a palette token has in one scheme. Comparisons that leave the scheme out rely
// on the harness drawing in the light one.
QColor token(PaletteToken t, ColorScheme scheme = ColorScheme::light)
{
    return paletteColor(t).resolve(scheme);
}
// A null item gives a default QColor, which is invalid but has alpha 255, so a failed lookup can't
// pass for a transparent wash.
QColor colorOf(QQuickItem* item)
{
    return item ? item->property("color").value<QColor>() : QColor();
}
}  // namespace

TEST(CloseButtonView, NamesItsKeyInTheTooltipWashesWhileHoveredAndClicks)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("CloseButton", {{"label", "Close suggestions"}, {"key", "esc"}})) << view.errors().toStdString();
    // The label passed in doesn't enter the help text, which is the fixed word and the key.
    EXPECT_EQ(view.root()->property("helpText").toString(), QString::fromUtf8("Close \u00B7 esc"));
    EXPECT_EQ(view.root()->size(), QSizeF(22, 22));

    auto* wash = view.find("closeButtonWash");
    // The wash item is there from the start; hovering changes its colour, not its existence.
    EXPECT_EQ(colorOf(wash).alpha(), 0);
    // The tooltip is made only while hovered.
    const auto tip = [&] { return view.find("hoverToolTip")->property("item").value<QObject*>(); };
    // The tooltip is looked up anew at each check, since it goes from null to an object and back
    // to null.
    EXPECT_EQ(tip(), nullptr);
    view.hover(view.root(), QPointF(1, 1));  // a transparent corner still counts
    EXPECT_EQ(colorOf(wash), token(PaletteToken::controlFill));
    ASSERT_NE(tip(), nullptr);
    EXPECT_EQ(tip()->property("text").toString(), QString::fromUtf8("Close \u00B7 esc"));
    view.hoverAway();
    EXPECT_EQ(colorOf(wash).alpha(), 0);
    EXPECT_EQ(tip(), nullptr);

    QSignalSpy clicked(view.root(), SIGNAL(clicked()));
    // In a 22-point square (21, 21) is the corner opposite the hovered one, so the click area
    // reaches both ends.
    view.click(view.root(), QPointF(21, 21));
    EXPECT_EQ(clicked.size(), 1);

    // Loaded with no properties at all, the button needs neither label nor key: the help text is
    // then the bare word.
    ViewHarness plain;
    ASSERT_TRUE(plain.load("CloseButton"));
    EXPECT_EQ(plain.root()->property("helpText").toString(), "Close");
}

TEST(PillView, BorderAndFixedWidthFollowTheLayoutRules)
{
    ViewHarness bare;
    ASSERT_TRUE(bare.load("Pill", {{"text", "Beta"}, {"horizontalPadding", 6}, {"verticalPadding", 2}}));
    // The pill is measured against its own content, so the sums hold for whatever font is used:
    // twice the padding is added, 2 × 6 = 12 across and 2 × 2 = 4 down.
    const QSizeF content = bare.find("pillContent")->size();
    EXPECT_EQ(bare.root()->width(), content.width() + 12);
    EXPECT_EQ(bare.root()->height(), content.height() + 4);

    ViewHarness bordered;
    ASSERT_TRUE(bordered.load("Pill",
                              {{"text", "Beta"},
                               {"horizontalPadding", 6},
                               {"verticalPadding", 2},
                               {"hasBorder", true},
                               {"borderColor", QColor(Qt::red)}}));
    EXPECT_EQ(bordered.root()->width(), bare.root()->width() + 2);  // one point on each side
    EXPECT_EQ(bordered.root()->height(), bare.root()->height() + 2);

    ViewHarness fixed;
    ASSERT_TRUE(fixed.load("Pill", {{"text", "On"}, {"fixedWidth", 80}, {"horizontalPadding", 6}, {"hasBorder", true}}));
    EXPECT_EQ(fixed.root()->width(), 80);
    // The fixed width includes padding and border, so the frame inside gets what is left: 80 - 2 ×
    // 6 - 2 × 1 = 66.
    EXPECT_EQ(fixed.root()->property("frameWidth").toReal(), 66);

    ViewHarness overflowing;
    const QString longText = "A label much wider than sixty-six points";
    ASSERT_TRUE(overflowing.load("Pill", {{"text", longText}, {"fixedWidth", 80}, {"hasBorder", true}}));
    EXPECT_EQ(overflowing.text("pillText"), longText);  // shown whole
    const QRectF text = overflowing.geometry(overflowing.find("pillText"));
    // The text is neither shortened nor squeezed into the pill's inner width. Its centre stays at
    // 40, half of 80, so what sticks out is shared by both sides.
    EXPECT_GT(text.width(), 66);
    EXPECT_NEAR(text.center().x(), 40, 1);  // centred on the pill
}

TEST(PillView, GlyphsAreTheirSymbolsAtTheirSizes)
{
    ViewHarness mac;
    // The glyph key isn't always the symbol's name: "mac" is drawn as "display" at size 8, while
    // "cloud" keeps its name and is drawn at 8.5.
    ASSERT_TRUE(mac.load("Pill", {{"text", "On this computer"}, {"glyph", "mac"}}));
    EXPECT_EQ(mac.property("pillGlyph", "name").toString(), "display");
    EXPECT_EQ(mac.property("pillGlyph", "size").toReal(), 8);
    ViewHarness cloud;
    ASSERT_TRUE(cloud.load("Pill", {{"text", "Cloud"}, {"glyph", "cloud"}}));
    EXPECT_EQ(cloud.property("pillGlyph", "name").toString(), "cloud");
    EXPECT_EQ(cloud.property("pillGlyph", "size").toReal(), 8.5);

    ViewHarness provenance;
    ASSERT_TRUE(provenance.load("ProvenanceLabel", {{"text", "From the cloud"}, {"size", 11}}));
    // The symbol is smaller than the text it stands beside, 9.5 for a text size of 11.
    EXPECT_EQ(provenance.property("provenanceSymbol", "size").toReal(), 9.5);
    EXPECT_EQ(provenance.property("provenanceText", "color").value<QColor>(), token(PaletteToken::textTertiary));
}

TEST(KeycapView, DrawsARimWithADeeperLip)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("Keycap", {{"label", "D"}, {"verticalPadding", 6}, {"cornerRadius", 1}}));
    const QRectF whole = view.geometry(view.root());
    const QRectF face = view.geometry(view.find("keycapFace"));
    const QRectF label = view.geometry(view.find("keycapLabel"));
    // The rim shows one point at the top and left and two at the bottom; the extra point is the
    // lip.
    EXPECT_EQ(face.top() - whole.top(), 1);
    EXPECT_EQ(whole.bottom() - face.bottom(), 2);
    EXPECT_EQ(face.left() - whole.left(), 1);
    // The padding of 6 is counted from the outer edge, and the lip adds one below, 6 + 1 = 7.
    // Measured from the face, the label has 6 - 1 = 5 points above and 7 - 2 = 5 below, so it sits
    // in the middle of the face.
    EXPECT_EQ(label.top() - whole.top(), 6);
    EXPECT_EQ(whole.bottom() - label.bottom(), 7);
    EXPECT_EQ(view.property("keycapFace", "radius").toReal(), 0);  // square inside a radius-1 key
}

TEST(SettingsButtonView, ColoursFollowHoverPressAndEnabled)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("SettingsButton", {{"text", "A rather long title for a button"}}));
    auto* body = view.find("buttonBody");
    // The long title leaves the height at 24, so it neither wraps nor stretches the button.
    EXPECT_EQ(view.root()->height(), 24);
    EXPECT_EQ(colorOf(body), token(PaletteToken::controlFill));
    view.hover(view.root());
    EXPECT_EQ(colorOf(body), token(PaletteToken::controlFillHover));
    view.press(view.root());
    EXPECT_EQ(colorOf(body), token(PaletteToken::controlFillPressed));
    // The spy is connected between press and release, so the one signal it counts shows that the
    // click is sent on release.
    QSignalSpy clicked(view.root(), SIGNAL(clicked()));
    view.release(view.root());
    EXPECT_EQ(clicked.size(), 1);
    // The pointer is still over the button after the release, so the body goes back to the hover
    // colour and not to the resting one.
    EXPECT_EQ(colorOf(body), token(PaletteToken::controlFillHover));

    ViewHarness disabled;
    ASSERT_TRUE(disabled.load("SettingsButton", {{"text", "Save"}, {"prominent", true}, {"enabled", false}}));
    // Hovering a disabled prominent button must leave it at accent, not accentHover. The dimmed
    // look comes from the opacity of the whole item, while fill and label keep their normal
    // colours.
    disabled.hover(disabled.root());
    EXPECT_EQ(colorOf(disabled.find("buttonBody")), token(PaletteToken::accent));
    EXPECT_EQ(disabled.property("buttonLabel", "color").value<QColor>(), token(PaletteToken::onAccent));
    EXPECT_DOUBLE_EQ(disabled.root()->opacity(), 0.45);

    ViewHarness destructive;
    // Both roles are set, and the destructive one decides the fill and the label colour, as in the
    // colour table of settingsButtonColors.
    ASSERT_TRUE(destructive.load("SettingsButton", {{"text", "Delete"}, {"prominent", true}, {"destructive", true}}));
    EXPECT_EQ(colorOf(destructive.find("buttonBody")), token(PaletteToken::destructive));
    EXPECT_EQ(destructive.property("buttonLabel", "color").value<QColor>(), QColor(Qt::white));
}

TEST(SettingsLinkView, UnderlinesOnHoverUnlessDisabledAndDimsWhilePressed)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("SettingsLink", {{"text", "Learn more"}}));
    EXPECT_EQ(colorOf(view.root()), token(PaletteToken::teal));
    view.hover(view.root());
    EXPECT_TRUE(view.root()->property("font").value<QFont>().underline());
    view.press(view.root());
    // Pressing fades the whole link to 0.7.
    EXPECT_DOUBLE_EQ(view.root()->opacity(), 0.7);
    view.release(view.root());

    ViewHarness disabled;
    ASSERT_TRUE(disabled.load("SettingsLink", {{"text", "Learn more"}, {"enabled", false}}));
    // The same hover that underlined the enabled link must leave this one plain.
    disabled.hover(disabled.root());
    EXPECT_FALSE(disabled.root()->property("font").value<QFont>().underline());
}

TEST(SettingsSwitchView, AClickFlipsOnceAndTheLabelIsOnlyForAssistiveSoftware)
{
    ViewHarness view;
    // The state lives in value, outside the control. A click goes out as toggled, the handler
    // writes value, and the binding on checked brings it back; a double flip would end at false
    // and fail the check below.
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        SettingsSwitch {
            property bool value: false
            label: "Check as I type"
            checked: value
            onToggled: on => value = on
        })"));
    EXPECT_EQ(view.root()->size(), QSizeF(30, 17));
    EXPECT_EQ(colorOf(view.find("switchTrack")), token(PaletteToken::switchOffTrack));
    EXPECT_EQ(view.find("switchKnob")->x(), 2);
    view.click(view.root());
    // The checked property changes with the click itself, but the knob is animated from 2 to 2 +
    // 13 = 15, so its position has to be waited for.
    EXPECT_TRUE(view.root()->property("checked").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.find("switchKnob")->x() == 15; }, 2000));  // travels 13 points
    EXPECT_EQ(colorOf(view.find("switchKnob")), token(PaletteToken::windowBackground));
    // The label is nowhere on screen.
    for (auto* item : view.root()->childItems())
        EXPECT_NE(item->property("text").toString(), "Check as I type");
    // The knob slides on the kit's ease-in-out curve.
    for (const char* name : {"switchKnobAnimation", "switchTrackAnimation"}) {
        // Knob and track have separate animations. Sharing the curve and the 150 ms keeps the
        // movement and the colour change in step.
        const auto easing = view.property(name, "easing").value<QEasingCurve>();
        EXPECT_EQ(easing, motion::easing(motion::easeInOutCurve)) << name;
        EXPECT_EQ(view.property(name, "duration").toInt(), 150) << name;
    }
}

// The focus ring of a switch that is on, in the dark scheme where both are the accent colour: a
// line of the window's colour keeps the ring apart from the track.
TEST(SettingsSwitchView, TheFocusRingStandsApartFromATrackOfItsColour)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Item {
            width: 60
            height: 40
            SettingsSwitch { objectName: "switch"; x: 15; y: 11; checked: true; label: "On" }
        })"));
    // The scheme is switched after loading, so the colours in the picture must have followed the
    // change.
    view.setColorScheme(ColorScheme::dark);
    QQuickItem* control = view.find("switch");
    // The focus is given with the Tab reason, as if the user had arrived by keyboard, because the
    // ring belongs to keyboard focus.
    control->forceActiveFocus(Qt::TabFocusReason);
    view.settle();
    const QImage image = view.grab();
    const qreal ratio = image.devicePixelRatio();
    const QColor accent = token(PaletteToken::accent, ColorScheme::dark);
    const QColor background = token(PaletteToken::windowBackground, ColorScheme::dark);
    // Takes scene points and reads device pixels, so both coordinates are multiplied by the
    // image's ratio: at a ratio of 2, x = 18 reads pixel 36.
    const auto at = [&](int x, int y) { return image.pixelColor(QPoint(qRound(x * ratio), qRound(y * ratio))); };
    // The switch starts at y = 11 and is 17 high. Integer division makes 17 / 2 = 8, so the
    // samples are taken in row 19.
    const int middle = 11 + 17 / 2;
    // The switch starts at x = 15, so 18 is three points inside it, well left of the knob, which
    // rests at 15 within the switch when on. The ring is sampled three points outside, at 12, and
    // the two columns between them must not have the accent colour.
    EXPECT_EQ(at(18, middle), accent) << "the track";
    EXPECT_EQ(at(12, middle), accent) << "the ring";
    for (const int x : {13, 14}) {
        const QColor between = at(x, middle);
        // Lightness runs from 0 to 255. A difference below 40 is accepted, since smoothed edges
        // can mix some accent into these narrow columns.
        EXPECT_LT(std::abs(between.lightness() - background.lightness()), 40) << "at " << x << ": " << between.name().toStdString();
    }
}

// The switch only asks: the owner's model decides, and its binding keeps showing the model.
TEST(SettingsSwitchView, ShowsTheOwnersValueWhenItRefusesOrChangesElsewhere)
{
    ViewHarness view;
    // The owner logs what it is asked and changes value only when it doesn't refuse. The log is
    // extended with concat and assigned back because QML signals a change for a new array, but not
    // for one altered in place.
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Item {
            width: 30; height: 17
            property bool value: false
            property bool refuses: true
            property var asked: []
            SettingsSwitch {
                objectName: "switch"
                anchors.fill: parent
                checked: parent.value
                onToggled: on => {
                    parent.asked = parent.asked.concat([on])
                    if (!parent.refuses)
                        parent.value = on
                }
            }
        })"));
    auto* control = view.find("switch");
    view.click(control);
    // The request did arrive, once and with true, so the switch staying off is the owner's
    // decision and not a lost click.
    EXPECT_EQ(view.root()->property("asked").toList(), QVariantList{true});
    EXPECT_FALSE(control->property("checked").toBool());  // refused: still off
    EXPECT_EQ(colorOf(view.find("switchTrack")), token(PaletteToken::switchOffTrack));

    // This works only while the binding on checked is intact. If the control had assigned checked
    // itself during the click, the binding would be gone and this change wouldn't reach it.
    view.root()->setProperty("value", true);  // changed elsewhere: the switch follows
    EXPECT_TRUE(control->property("checked").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.find("switchKnob")->x() == 15; }, 2000));

    view.click(control);  // asks for off, refused again
    // The value asked for is the opposite of the one shown: the switch was on, so it asks for
    // false.
    EXPECT_EQ(view.root()->property("asked").toList(), (QVariantList{true, false}));
    EXPECT_TRUE(control->property("checked").toBool());
    view.root()->setProperty("refuses", false);
    view.click(control);
    EXPECT_FALSE(control->property("checked").toBool());
    // The same check after an accepted click: the binding has to survive that path too.
    view.root()->setProperty("value", true);
    EXPECT_TRUE(control->property("checked").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return view.find("switchKnob")->x() == 15; }, 2000));
}

// Without a voice the button speaks its note itself, 0.2 s after the press, wherever it stands.
TEST(SpeakButtonView, APressWithoutAVoiceHasTheNoteSpokenAfterAFifthOfASecond)
{
    // The announcer is built on the clock and the speaker, so it is declared after them and
    // destroyed before them.
    ManualClock clock;
    RecordingAnnouncementSpeaker speaker;
    QStringList& spoken = speaker.spoken;
    DelayedAnnouncer announcer(clock, speaker);
    // The route holds a reference to the local announcer, so it must not outlive this test.
    QmlAnnouncements::setRoute([&](const QString& text) { announcer.post(text); });
    ViewHarness view;
    ASSERT_TRUE(view.load("SpeakButton", {{"label", "Read aloud"}, {"missing", "No Icelandic voice on this computer"}}));
    QSignalSpy action(view.root(), SIGNAL(action()));
    // A button without a voice is dimmed but not disabled: it must still take the click that asks
    // for the note.
    EXPECT_DOUBLE_EQ(view.root()->opacity(), 0.35);
    view.click(view.root());
    EXPECT_TRUE(spoken.isEmpty());
    // 199 + 1 = 200 ms: silence just before the deadline, and speech exactly on it.
    clock.advance(std::chrono::milliseconds(199));
    EXPECT_TRUE(spoken.isEmpty());
    clock.advance(std::chrono::milliseconds(1));
    EXPECT_EQ(spoken, QStringList{u"No Icelandic voice on this computer"_qs});
    // The press that asks for the note must not also start the button's action.
    EXPECT_EQ(action.count(), 0);

    // An empty note turns it back into a working button: the next click sends the action, and
    // another second on the clock adds nothing to the one note already spoken.
    view.root()->setProperty("missing", QString());
    view.click(view.root());
    EXPECT_EQ(action.count(), 1);
    clock.advance(std::chrono::seconds(1));
    EXPECT_EQ(spoken.size(), 1);
    // Clears the route while the announcer still exists; left in place, a later announcement would
    // call into a destroyed object.
    QmlAnnouncements::setRoute(nullptr);
}

TEST(HoverWashView, ShowsOnlyWhenHoveredEnabledAndActive)
{
    ViewHarness view;
    // The wash starts inactive, which lets two properties be told apart: hovered follows the
    // pointer alone, while showing also needs the wash to be active and enabled.
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Rectangle {
            width: 60; height: 30
            color: "white"
            property alias washActive: wash.active
            HoverWash { id: wash; objectName: "wash"; cornerRadius: 6; active: false }
            TapHandler { objectName: "tap" }
        })"));
    auto* wash = view.find("wash");
    view.hover(view.root());
    EXPECT_TRUE(wash->property("hovered").toBool());
    EXPECT_FALSE(wash->property("showing").toBool());
    view.root()->setProperty("washActive", true);  // under the pointer already: shows at once
    EXPECT_TRUE(wash->property("showing").toBool());
    // Disabling the parent is enough, because Qt Quick items inherit the disabled state from their
    // parent.
    view.root()->setEnabled(false);
    EXPECT_FALSE(wash->property("showing").toBool());
}

TEST(FieldMenuView, ShowsTheChoiceOrThePlaceholderAndOpensAChoiceMenu)
{
    ViewHarness view;
    // There are two title functions: title gives the text in the field, menuTitle the text of the
    // menu items. Options are named by value, also in disabledOptions, and selected passes that
    // value on, not a title.
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        FieldMenu {
            width: 200
            options: ["en", "de", "fr"]
            title: function(o) { return { en: "English", de: "German", fr: "French" }[o] }
            menuTitle: function(o) { return "Menu " + o }
            disabledOptions: ["fr"]
            placeholder: "Choose"
            property var chosen: []
            onSelected: function(option) { chosen = chosen.concat([option]) }
        })"))
        << view.errors().toStdString();
    EXPECT_EQ(view.text("fieldMenuText"), "Choose");
    EXPECT_EQ(view.property("fieldMenuText", "color").value<QColor>(), token(PaletteToken::textSecondary));

    view.click(view.root());
    auto* anchor = view.root()->property("menuAnchor").value<MenuAnchor*>();
    // openMenu() is null while no menu is open, so it is checked before its actions are read.
    ASSERT_TRUE(anchor && anchor->openMenu());
    auto actions = anchor->openMenu()->actions();
    ASSERT_EQ(actions.size(), 3);
    EXPECT_EQ(actions[0]->text(), "Menu en");
    // Nothing has been selected yet, so no item may carry the check mark.
    for (auto* action : actions)
        EXPECT_FALSE(action->isChecked());
    EXPECT_FALSE(actions[2]->isEnabled());
    // Triggering the action directly doesn't close the menu as a click on it would, so it is
    // closed by hand below before the field is clicked again.
    actions[1]->trigger();
    EXPECT_EQ(view.root()->property("chosen").toStringList(), QStringList{"de"});
    anchor->openMenu()->close();

    // Choosing an item only reports it. The field goes on showing its selection property, which
    // the owner sets, here the test itself.
    view.root()->setProperty("selection", "de");
    view.settle();
    EXPECT_EQ(view.text("fieldMenuText"), "German");  // the field keeps `title`
    EXPECT_EQ(view.property("fieldMenuText", "color").value<QColor>(), token(PaletteToken::textPrimary));
    view.click(view.root());
    ASSERT_TRUE(anchor->openMenu());
    // The actions are read again from the menu that is open now; those of the closed one aren't
    // relied on.
    actions = anchor->openMenu()->actions();
    EXPECT_TRUE(actions[1]->isChecked());
    // A repeated choice is reported and not dropped as no change, so an owner must cope with the
    // same option twice in a row.
    actions[1]->trigger();  // the checked item again: selected again
    EXPECT_EQ(view.root()->property("chosen").toStringList(), (QStringList{"de", "de"}));
}

// Assistive software hears the caller's label as the name and the shown text beside it.
TEST(FieldMenuView, NamesItselfByTheLabelAndReadsTheChoiceAsItsValue)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        FieldMenu {
            width: 200
            options: ["en", "de"]
            title: function(o) { return { en: "English", de: "German" }[o] }
            selection: "de"
            placeholder: "Choose"
            label: "Language"
        })"))
        << view.errors().toStdString();
    // The interface is fetched once and asked again after the hint changes, so its answers must
    // come from the item's current properties.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(view.root());
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->text(QAccessible::Name), "Language");
    EXPECT_EQ(accessible->text(QAccessible::Description), "German");
    view.root()->setProperty("hint", "Sets the app's language.");
    // The hint is added behind the choice, parted by a full stop and a space, and doesn't replace
    // it.
    EXPECT_EQ(accessible->text(QAccessible::Description), "German. Sets the app's language.");
}

TEST(FieldMenuView, ControlLookAndOpenAction)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        FieldMenu {
            look: "control"
            options: ["a", "b"]
            placeholder: "Model"
            property int opened: 0
            openAction: function() { opened += 1 }
        })"));
    EXPECT_EQ(view.root()->height(), 24);
    // Nothing is selected, so this is the placeholder; the control look draws it in the primary
    // text colour, where the default look uses the secondary one.
    EXPECT_EQ(view.property("fieldMenuControlText", "color").value<QColor>(), token(PaletteToken::textPrimary));
    view.click(view.root());
    // An openAction takes the place of the menu: it runs once for the click, and no menu opens
    // even though there are options.
    EXPECT_EQ(view.root()->property("opened").toInt(), 1);
    EXPECT_FALSE(view.root()->property("menuAnchor").value<MenuAnchor*>()->openMenu());
}

TEST(SkeletonView, KeepsTheContentsSizeAndDrawsBarsInstead)
{
    // One source is loaded twice, with and without active, so the plain view supplies the expected
    // size whatever the font's metrics are.
    const QString source = R"(
        import QtQuick
        import Parlavent
        Skeleton {
            Text { text: "1,234 credits left today"; font: Typography.font(15) }
        })";
    ViewHarness plain;
    ASSERT_TRUE(plain.load(source));
    EXPECT_TRUE(plain.findAll("skeletonBar").isEmpty());
    const QSizeF size = plain.root()->size();

    ViewHarness loading;
    ASSERT_TRUE(loading.load(source, {{"active", true}}));
    EXPECT_EQ(loading.root()->size(), size);
    const auto bars = loading.findAll("skeletonBar");
    // One line of text gives one bar. The count is asserted because bars[0] is read next.
    ASSERT_EQ(bars.size(), 1);
    // The lower bound is 15 × 0.6 = 9 points.
    EXPECT_GT(bars[0]->height(), 15 * 0.6);  // a line of the 15-point text
    // The content is hidden by opacity alone, so it can go on giving the skeleton its size.
    EXPECT_EQ(loading.find("skeletonContent")->opacity(), 0);
}

TEST(SkeletonView, ClicksPassThroughAnActiveSkeletonToWhatLiesBelow)
{
    ViewHarness view;
    // The MouseArea comes first in the item, so the skeleton is stacked above it. The two counters
    // tell which of them received a click.
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Item {
            id: root
            width: 120; height: 40
            property alias loading: skeleton.active
            property int below: 0
            property int inside: 0
            MouseArea { anchors.fill: parent; onClicked: root.below += 1 }
            Skeleton {
                id: skeleton
                objectName: "skeleton"
                active: true
                SettingsButton { text: "Upgrade"; onClicked: root.inside += 1 }
            }
        })"))
        << view.errors().toStdString();
    auto* root = view.root();
    view.click(view.find("skeleton"));
    EXPECT_EQ(root->property("below").toInt(), 1);
    EXPECT_EQ(root->property("inside").toInt(), 0);

    root->setProperty("loading", false);
    view.click(view.find("skeleton"));
    // The same click now goes to the button, which keeps it: the area below stays at 1.
    EXPECT_EQ(root->property("below").toInt(), 1);
    EXPECT_EQ(root->property("inside").toInt(), 1);
}

// A running animation redraws its whole window every frame: a hidden placeholder must not keep
// an idle window drawing.
TEST(SkeletonView, LetsItsWindowRestWhileHidden)
{
    // Counts the frames a window draws in 400 ms with the skeleton shown or hidden. The window
    // settles before the spy is connected, so the frames of its first appearance aren't counted.
    const auto framesIn = [](bool shown) {
        ViewHarness view;
        // A fatal assertion returns without a value, so it can't be used in a lambda that returns
        // a count; hence EXPECT here.
        EXPECT_TRUE(view.load(R"(
            import QtQuick
            import Parlavent
            Item {
                width: 200; height: 60
                property bool shown: false
                Skeleton { active: true; visible: parent.shown; Text { text: "Loading" } }
            })", {{"shown", shown}})) << view.errors().toStdString();
        view.window()->show();
        view.settle();
        QSignalSpy frames(view.window(), &QQuickWindow::frameSwapped);
        QTest::qWait(400);
        return frames.count();
    };
    // At 60 frames a second 400 ms would give about 24, so more than 3 leaves room for a slow
    // machine. The hidden case allows one stray frame.
    EXPECT_GT(framesIn(true), 3);  // the pulse does draw while it shows
    EXPECT_LE(framesIn(false), 1);
}

TEST(FadeInView, DrawsStillContentAtFullOpacityAtOnce)
{
    // Set before loading, because the opacity is read straight afterwards with no waiting.
    QmlMotion::setDrawsStillEverywhere(true);
    ViewHarness view;
    ASSERT_TRUE(view.load("import QtQuick\nimport Parlavent\nFadeIn { Rectangle { width: 10; height: 10 } }"));
    EXPECT_EQ(view.root()->opacity(), 1);
    // Put back here so that the second view, and the tests that follow, animate again.
    QmlMotion::setDrawsStillEverywhere(false);

    ViewHarness moving;
    ASSERT_TRUE(moving.load("import QtQuick\nimport Parlavent\nFadeIn { Rectangle { width: 10; height: 10 } }"));
    // The shown flag is true at once while the opacity still has to climb, so only the opacity is
    // waited for.
    EXPECT_TRUE(moving.root()->property("shown").toBool());
    EXPECT_TRUE(QTest::qWaitFor([&] { return moving.root()->opacity() == 1; }, 2000));
}

TEST(DelayedBusyView, RunsOnTheViewClock)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(R"(
        import QtQuick
        import Parlavent
        Item {
            property alias busy: gate.busy
            property alias shown: gate.shown
            DelayedBusy { id: gate; busy: true }
        })"));
    EXPECT_FALSE(view.root()->property("shown").toBool());
    // Time is moved on the harness's own clock, so nothing really waits. The gate must be closed
    // at 0 and open at 300 ms; the exact delay in between isn't fixed here.
    view.clock.advance(300ms);
    EXPECT_TRUE(view.root()->property("shown").toBool());
}

TEST(AppIconView, LaysOutAsItsTileWhileTheArtworkOverflows)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("AppIcon", {{"tile", 64}}));
    EXPECT_EQ(view.root()->size(), QSizeF(64, 64));
    const QRectF artwork = view.geometry(view.find("appIconArtwork"));
    // The artwork sticks out evenly around the 64-point tile: (79.53 - 64) / 2 is about 7.77,
    // hence the negative left edge. Neighbours are laid out by the tile's size, not by this one.
    EXPECT_NEAR(artwork.width(), 79.53, 0.01);
    EXPECT_NEAR(artwork.left(), -7.77, 0.01);
}

// The artwork is drawn without Qt's image reader (which loads every image plugin), pixel for
// pixel as the reader draws the file at that size, and shows in the icon.
TEST(AppIconView, DrawsTheArtworkAsTheImageReaderDoes)
{
    for (const QSize size : {QSize(80, 80), QSize(40, 40), QSize(159, 159)}) {
        QImageReader reader(QStringLiteral(":/icons/app.svg"));
        reader.setScaledSize(size);
        // Comparing two QImages takes their format into account, so the reader's picture is
        // brought to the premultiplied format first. A failed read stays null through the
        // conversion and is caught by the assertion.
        const QImage read = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        ASSERT_FALSE(read.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(ArtworkImageProvider::render("app", size), read) << size.width();
    }
    EXPECT_TRUE(ArtworkImageProvider::render("no.such.artwork", QSize(20, 20)).isNull());
    // A name that climbs out to another folder gives a null image, just as an unknown name does.
    EXPECT_TRUE(ArtworkImageProvider::render("../symbols/xmark", QSize(20, 20)).isNull());

    ViewHarness view;
    ASSERT_TRUE(view.load("AppIcon", {{"tile", 64}}));
    const QImage drawn = view.grab();
    ASSERT_FALSE(drawn.isNull());
    // Counts the pixels with alpha 255; they must make up more than half of the grabbed picture.
    int opaque = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x)
            opaque += qAlpha(drawn.pixel(x, y)) == 255 ? 1 : 0;
    }
    EXPECT_GT(opaque, drawn.width() * drawn.height() / 2);
}

// The kit's controls by keyboard alone: Tab and Shift+Tab walk them in reading order past a
// disabled one, the focused one alone draws the ring, and its keys work it as its kind does. A
// click never takes the focus (nor shows the ring).
TEST(ControlsKeyboardView, TabWalksTheControlsAndTheirKeysWorkThem)
{
    ViewHarness view;
    // The disabled button stands second in the row, so the first Tab step after "button" shows
    // whether it is skipped. Every control but the switch logs its name in pressed; the switch
    // flips on instead.
    ASSERT_TRUE(view.load(R"(import QtQuick
import Parlavent
Row {
    property var pressed: []
    property bool on: false
    spacing: 10
    SettingsButton { objectName: "button"; text: "Save"; onClicked: parent.pressed = parent.pressed.concat(["button"]) }
    SettingsButton { objectName: "dimmed"; text: "Never"; enabled: false; onClicked: parent.pressed = parent.pressed.concat(["dimmed"]) }
    SettingsSwitch { objectName: "switch"; label: "Sync"; checked: parent.on; onToggled: (value) => parent.on = value }
    SettingsLink { objectName: "link"; text: "Privacy"; onClicked: parent.pressed = parent.pressed.concat(["link"]) }
    FieldMenu { objectName: "menu"; options: ["a", "b"]; openAction: function() { parent.pressed = parent.pressed.concat(["menu"]) } }
    ReviewButtonStyle { objectName: "review"; text: "Accept"; onClicked: parent.pressed = parent.pressed.concat(["review"]) }
    CloseButton { objectName: "close"; onClicked: parent.pressed = parent.pressed.concat(["close"]) }
})")) << view.errors().toStdString();
    // Items hold active focus only in an active window, so the window is activated before keys are
    // sent.
    view.window()->requestActivate();
    view.click("button");
    EXPECT_FALSE(view.find("button")->hasActiveFocus()) << "a click takes no focus";

    // Looks at the rings of all controls, not just the named one: a ring may be visible exactly
    // when its parent is that control, so one left behind on the previous control fails too.
    const auto ringShown = [&](const char* name) {
        for (QQuickItem* ring : view.findAll("focusRing")) {
            if (ring->isVisible() != (ring->parentItem() == view.find(name)))
                return false;
        }
        return true;
    };
    const QStringList order{"button", "switch", "link", "menu", "review", "close"};
    for (const QString& name : order) {
        // The click left the focus alone, so the first Tab lands on the first control and not on
        // the second.
        view.pressKey(Qt::Key_Tab);
        EXPECT_TRUE(view.find(name)->hasActiveFocus()) << name.toStdString();
        EXPECT_TRUE(ringShown(qPrintable(name))) << name.toStdString();
    }
    // The walk ended on the close button, so one step back is the review button.
    view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(view.find("review")->hasActiveFocus());

    QStringList pressed{"button"};  // the click
    for (const QString& name : order) {
        view.find(name)->forceActiveFocus(Qt::TabFocusReason);
        // Down opens the menu, the others take Space, and Return works them all. That makes two
        // entries a control in the expected log.
        view.pressKey(name == "menu" ? Qt::Key_Down : Qt::Key_Space);
        view.pressKey(Qt::Key_Return);
        // With Ctrl held, the key must be left alone: an extra entry would break the log, and a
        // third flip would leave the switch on.
        view.pressKey(Qt::Key_Space, Qt::ControlModifier);  // a window's shortcut, not the control's
        if (name != "switch")
            pressed << name << name;
    }
    // The log has 11 entries: one from the click and two from each of the five controls other than
    // the switch.
    EXPECT_EQ(view.root()->property("pressed").toStringList(), pressed);
    EXPECT_FALSE(view.root()->property("on").toBool()) << "flipped twice";
    EXPECT_FALSE(view.find("dimmed")->activeFocusOnTab());
}

// The features' own small buttons (the report, read-aloud, profile and answer buttons, a demo's
// info button) are Tab stops like the kit's: each takes the focus in turn with its ring, and
// Space works it.
TEST(ControlsKeyboardView, TheFeaturesSmallButtonsAreTabStops)
{
    ViewHarness view;
    // The buttons report in different ways but end in one log: most call row.press from a signal,
    // the profile switch through the openProfileMenu function of its review object, and the demo
    // button when isOpen turns true.
    ASSERT_TRUE(view.load(R"(import QtQuick
import Parlavent
Row {
    id: row
    property var pressed: []
    function press(name) { pressed = pressed.concat([name]) }
    spacing: 10
    QuietReportButton { objectName: "report"; title: "Report…"; onAction: row.press("report") }
    SpeakButton { objectName: "speak"; label: "Read aloud"; onAction: row.press("speak") }
    ProfileSwitch {
        objectName: "profile"
        name: "Standard"
        review: QtObject { function openProfileMenu(anchor, title) { row.press("profile") } }
    }
    AskIconButton { objectName: "copy"; symbol: "doc.on.doc"; label: "Copy"; onClicked: row.press("copy") }
    DemoButton { objectName: "demo"; feature: "Auto-check"; onIsOpenChanged: if (isOpen) row.press("demo") }
})")) << view.errors().toStdString();
    view.window()->requestActivate();
    // Both the Tab order and the expected log, so it must match the order in the row.
    const QStringList order{"report", "speak", "profile", "copy", "demo"};
    for (const QString& name : order) {
        SCOPED_TRACE(name.toStdString());
        view.pressKey(Qt::Key_Tab);
        QQuickItem* item = view.find(qPrintable(name));
        ASSERT_TRUE(item->hasActiveFocus());
        // Asks only whether the focused button has a visible ring of its own; rings elsewhere
        // aren't judged here.
        bool ringShown = false;
        for (QQuickItem* ring : view.findAll("focusRing"))
            ringShown = ringShown || (ring->isVisible() && ring->parentItem() == item);
        EXPECT_TRUE(ringShown);
        view.pressKey(Qt::Key_Space);
    }
    // Closes what Space opened before moving on. The change handler runs for this too, but logs
    // only while isOpen is true, so "demo" isn't logged twice.
    view.find("demo")->setProperty("isOpen", false);
    EXPECT_EQ(view.root()->property("pressed").toStringList(), order);
    view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(view.find("copy")->hasActiveFocus());
}

// Assistive software reads a disabled control as disabled (and its press does nothing), and an
// enabled one as enabled.
TEST(ControlsAccessibleView, ADisabledControlIsExposedAsDisabled)
{
    ViewHarness view;
    ASSERT_TRUE(view.load(R"(import QtQuick
import Parlavent
Row {
    property bool on: false
    property int presses: 0
    SettingsButton { objectName: "button"; text: "Save"; onClicked: parent.presses += 1 }
    SettingsSwitch { objectName: "switch"; label: "Sync"; checked: parent.on; onToggled: (value) => parent.on = value }
    SettingsLink { objectName: "link"; text: "Privacy"; onClicked: parent.presses += 1 }
    FieldMenu { objectName: "menu"; options: ["a", "b"]; label: "Language" }
    ReviewButtonStyle { objectName: "review"; text: "Accept"; onClicked: parent.presses += 1 }
    CloseButton { objectName: "close"; onClicked: parent.presses += 1 }
})")) << view.errors().toStdString();
    for (const char* name : {"button", "switch", "link", "menu", "review", "close"}) {
        SCOPED_TRACE(name);
        QQuickItem* item = view.find(name);
        // Fetched while the control is enabled and kept through both changes, so the state it
        // reports has to follow the item.
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(item);
        ASSERT_NE(accessible, nullptr);
        EXPECT_FALSE(accessible->state().disabled);
        item->setEnabled(false);
        EXPECT_TRUE(accessible->state().disabled);
        EXPECT_FALSE(accessible->state().focusable);
        // A disabled control may have no action interface at all. If it has one, whatever it
        // offers is run, and the totals after the loop show whether anything got through.
        if (QAccessibleActionInterface* actions = accessible->actionInterface())
            for (const QString& action : actions->actionNames())
                actions->doAction(action);
        // Enabled again within the loop, to check that the state also returns.
        item->setEnabled(true);
        EXPECT_FALSE(accessible->state().disabled);
    }
    EXPECT_EQ(view.root()->property("presses").toInt(), 0);
    EXPECT_FALSE(view.root()->property("on").toBool());
}

// A screen reader lists each of a control's actions once, Toggle only on a switch, and Press
// presses once.
TEST(ControlsAccessibleView, EachActionIsOfferedOnce)
{
    ViewHarness view;
    // Five controls add to one counter. The TapButton is given a size by hand, and the switch has
    // no handler because only its list of actions is read.
    ASSERT_TRUE(view.load(R"(import QtQuick
import Parlavent
Row {
    property int presses: 0
    SettingsButton { objectName: "button"; text: "Save"; onClicked: parent.presses += 1 }
    SettingsLink { objectName: "link"; text: "Privacy"; onClicked: parent.presses += 1 }
    ReviewButtonStyle { objectName: "review"; text: "Accept"; onClicked: parent.presses += 1 }
    CloseButton { objectName: "close"; onClicked: parent.presses += 1 }
    TapButton { objectName: "tap"; width: 20; height: 20; onActivated: parent.presses += 1 }
    SettingsSwitch { objectName: "switch"; label: "Sync" }
})")) << view.errors().toStdString();
    int presses = 0;
    for (const char* name : {"button", "link", "review", "close", "tap"}) {
        SCOPED_TRACE(name);
        QAccessibleActionInterface* actions = QAccessible::queryAccessibleInterface(view.find(name))->actionInterface();
        ASSERT_NE(actions, nullptr);
        QStringList names = actions->actionNames();
        EXPECT_TRUE(names.contains(QAccessibleActionInterface::pressAction()));
        // removeDuplicates returns how many entries it took out, so 0 means that no action was
        // listed twice.
        EXPECT_EQ(names.removeDuplicates(), 0) << names.join(", ").toStdString();
        EXPECT_FALSE(names.contains(QAccessibleActionInterface::toggleAction()));
        actions->doAction(QAccessibleActionInterface::pressAction());
        // The expected total goes up by one before the comparison, so a press that counts twice or
        // not at all fails at the control that caused it.
        EXPECT_EQ(view.root()->property("presses").toInt(), ++presses);
    }
    // The switch is looked at apart from the others, as the one control here that must offer
    // Toggle.
    const QStringList switchActions =
        QAccessible::queryAccessibleInterface(view.find("switch"))->actionInterface()->actionNames();
    EXPECT_TRUE(switchActions.contains(QAccessibleActionInterface::toggleAction()));
}
