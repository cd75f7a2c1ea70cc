/*
 * Loads the tray's QML views over the menu bar model and its doubles and checks what is drawn,
 * spoken and sent. A test sets fields on the doubles, loads the view, then finds items by object
 * name and reads their geometry and properties. Clicks and keys go the other way, through the view
 * or the controller, and are checked in the state or records the doubles keep. The list of visible
 * controls is compared with the model's keyboard rows, so that the drawn layout and the focus
 * order can't drift apart. After a change to a loaded view, the view has to settle before it is
 * read.
 */
#include "app/menu_bar_fixture.h"
#include "app/tray_view_model.h"
#include "app/web_links.h"
#include "support/ui/view_harness.h"
#include "ui/palette.h"
#include "ui/qml_motion.h"

#include <QAccessible>
#include <QColor>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

namespace {
// The tray view over the menu bar model and its doubles.
struct TrayViewFixture {
    MenuBarFixture f;
    // Built from the controller in f, so f has to be declared first. The view comes last and is
    // therefore destroyed first, while the tray object handed to its QML is still alive.
    TrayViewModel tray{f.controller};
    ViewHarness view;

    // Gives the view the tray as its "tray" property. On false, the callers stop and print the
    // view's errors, since every later lookup needs the loaded items.
    bool load() { return view.load("TrayView", {{"tray", QVariant::fromValue<QObject*>(&tray)}}); }
    // Tells the views that the doubles' fields changed.
    void refresh()
    {
        // The doubles' plain fields signal nothing when assigned, so the model's signal is sent on
        // their behalf; without it the bindings would keep their old values.
        Q_EMIT f.model.changed();
        view.settle();
    }
    bool shows(const QString& name) const
    {
        // A name that isn't found counts as not shown, so false covers both an absent item and a
        // hidden one.
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
    // The tiles of the controls that show, top to bottom, left to right.
    QStringList shownTiles() const
    {
        QList<std::pair<QPointF, QString>> found;
        // Each press area sits directly in its control, whose object name is the tile's raw
        // string; that is what lets the result be compared with tilesOf.
        for (QQuickItem* press : view.findAll("trayPressArea")) {
            QQuickItem* control = press->parentItem();
            if (!control->isVisible())
                continue;
            found.append({view.geometry(control).topLeft(), control->objectName()});
        }
        // The tops are rounded so that controls of one row compare as equal despite fractions of a
        // pixel: tops of 39.8 and 40.2 both become 40, and the left edge then decides.
        std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
            return std::pair(qRound(a.first.y()), a.first.x()) < std::pair(qRound(b.first.y()), b.first.x());
        });
        QStringList tiles;
        for (const auto& [at, tile] : found)
            tiles << tile;
        return tiles;
    }
    // Without credits the hosted source stands for an account whose usage isn't known, for which
    // the header shows no meter.
    CheckSources::Cloud hosted(bool needsSignIn, std::optional<HostedCredits> credits = std::nullopt) const
    {
        return {.provider = "Parlavent",
                .model = "Parlavent",
                .credential = "account",
                .isHosted = true,
                .needsSignIn = needsSignIn,
                .credits = credits};
    }
};

// The tooltip showing in the window, over everything else.
QQuickItem* shownTooltip(QQuickItem* item)
{
    // Looks at the item itself, then depth first through its children, and returns the first
    // match, or null when no tooltip exists below the item.
    if (item->objectName() == u"trayTooltip")
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = shownTooltip(child))
            return found;
    return nullptr;
}

// Flattens the rows in reading order, the same order in which shownTiles sorts the controls.
QStringList tilesOf(const TrayRows& rows)
{
    QStringList tiles;
    for (const auto& row : rows)
        for (const TrayTile tile : row)
            tiles << tray::rawValue(tile);
    return tiles;
}

// The rows with the Check tile, which the tray draws disabled while the rows leave it out.
QStringList withDisabledCheck(QStringList tiles)
{
    // Check goes directly before Translate, which must be in the list for indexOf to give a usable
    // place. The list is taken by value, so the caller's copy stays as it was.
    tiles.insert(tiles.indexOf("Translate Selection"), "Check Selection");
    return tiles;
}
}  // namespace

// Signed in and set up: header, toggles, actions, the other apps, footer; no band.
TEST(TrayView, SignedInShowsEveryControlTheKeyboardRowsHold)
{
    TrayViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_EQ(t.view.root()->width(), 320);
    // Compares both content and order: a control drawn but missing from the rows, or the reverse,
    // fails here.
    EXPECT_EQ(t.shownTiles(), tilesOf(t.f.model.rows()));
    EXPECT_FALSE(t.shows("setupBand"));
    EXPECT_FALSE(t.shows("outdatedBand"));
    EXPECT_FALSE(t.shows("updateBand"));
    EXPECT_FALSE(t.shows("Sign In…"));
    EXPECT_TRUE(t.shows("otherApps"));
    EXPECT_EQ(t.view.text("sourceTitle"), "Parlavent");
    EXPECT_FALSE(t.shows("creditsMeter"));  // no credits known
}

TEST(TrayView, SignedOutShowsTheSignInButtonAndDisablesCheck)
{
    TrayViewFixture t;
    // Set before loading, so the view's first state is already the signed-out one.
    t.f.model.setSources(CheckSources{t.hosted(true)});
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_TRUE(t.shows("Sign In…"));
    EXPECT_EQ(t.view.text("sourceTitle"), "Sign in to check with Parlavent");
    EXPECT_EQ(t.view.find("Sign In…")->property("label").toString(), "Sign In…, Free");
    EXPECT_EQ(t.shownTiles(), withDisabledCheck(tilesOf(t.f.model.rows())));
    QQuickItem* check = t.view.find("Check Selection");
    // The disabled state and the dimming sit on the item around the control; in Qt Quick a
    // disabled parent disables its children too, which is why the click below must not reach the
    // router.
    EXPECT_FALSE(check->parentItem()->isEnabled());
    EXPECT_DOUBLE_EQ(check->parentItem()->opacity(), 0.4);
    t.view.click(check);
    EXPECT_TRUE(t.f.log.filter("router").isEmpty());

    t.view.click("Sign In…");
    EXPECT_EQ(t.f.navigator.selection(), SettingsTab::account);
}

TEST(TrayView, TheHeaderWaitsForTheSourceThenShowsItsCredits)
{
    TrayViewFixture t;
    // No sources at all means the source isn't known yet, which differs from a known source that
    // needs signing in: the header shows a placeholder instead of a title.
    t.f.model.setSources(std::nullopt);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_TRUE(t.shows("sourcePlaceholder"));
    EXPECT_FALSE(t.shows("sourceTitle"));

    const QDateTime now = t.f.clock.now();
    // 890 of 1000 fills 0.89 of the meter and is still teal, while 900 below already has the
    // warning colour, so the two values hold the change of colour between 89 and 90 percent.
    HostedCredits credits{.used = 890, .limit = 1000, .resetsAt = now.addSecs(3600)};
    t.f.model.setSources(CheckSources{t.hosted(false, credits)});
    t.view.settle();
    EXPECT_FALSE(t.shows("sourcePlaceholder"));
    EXPECT_TRUE(t.shows("creditsMeter"));
    QQuickItem* meter = t.view.find("creditsMeter");
    QQuickItem* used = t.view.find("creditsUsed");
    EXPECT_NEAR(used->width(), meter->width() * 0.89, 0.01);
    EXPECT_EQ(used->property("color").value<QColor>(), paletteColor(PaletteToken::teal).light);
    // Flush with the card's bottom edge.
    QQuickItem* header = t.view.find("trayHeader");
    EXPECT_DOUBLE_EQ(t.view.geometry(meter).bottom(), t.view.geometry(header).bottom());

    credits.used = 900;
    t.f.model.setSources(CheckSources{t.hosted(false, credits)});
    t.view.settle();
    EXPECT_EQ(t.view.find("creditsUsed")->property("color").value<QColor>(), paletteColor(PaletteToken::warning).light);
}

// Qt tells screen readers of each change of an accessible item's "value" property as of a value:
// only a control that has one may hold such a property. The toggles' state in words reads as
// their description.
TEST(TrayView, PausedAndAutoCheckOffTiles)
{
    TrayViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // Both pointers serve the whole test because the view is loaded only once; the later checks
    // read the same items after each change.
    QQuickItem* pause = t.view.find("Pause for 1 Hour");
    QQuickItem* marks = t.view.find("Marks as you type");
    EXPECT_EQ(pause->property("label").toString(), "Pause");
    EXPECT_EQ(pause->property("stateText").toString(), "Off");
    EXPECT_EQ(marks->property("stateText").toString(), "On");

    t.view.click(pause);  // keeps the tray open and pauses for an hour
    EXPECT_TRUE(t.f.inlineSettings.pausedUntil.has_value());
    t.view.settle();
    EXPECT_EQ(pause->property("label").toString(), "Paused");
    EXPECT_TRUE(pause->property("stateText").toString().startsWith("Until "));

    // Auto-check off: its tile reads "Off"; with predictions off too, Pause is disabled and unlit.
    t.view.click(marks);
    t.view.settle();
    EXPECT_FALSE(t.f.inlineSettings.on);
    EXPECT_EQ(marks->property("stateText").toString(), "Off");
    // The first detail found is taken to be that of the marks tile, so this check depends on the
    // order of the toggles in the view.
    QStringList details;
    for (QQuickItem* detail : t.view.findAll("toggleDetail"))
        details << detail->property("text").toString();
    EXPECT_EQ(details.first(), "Off");
    EXPECT_FALSE(pause->parentItem()->isEnabled());
    EXPECT_EQ(pause->property("stateText").toString(), "Off");
    // Offenders are gathered by name rather than checked one by one, so that a failure lists all
    // of them at once.
    QStringList valuesWithoutValue;
    for (QQuickItem* item : t.view.rootObject()->findChildren<QQuickItem*>()) {
        const auto children = item->children();
        // Qt Quick keeps the object behind Accessible.* as a child of the item, and its class is
        // private to Qt, so it is recognised by its class name.
        const bool accessible = std::any_of(children.begin(), children.end(), [](const QObject* child) {
            return qstrcmp(child->metaObject()->className(), "QQuickAccessibleAttached") == 0;
        });
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(item);
        // An item offends only if it is accessible, has a "value" property and its interface
        // offers no value interface. Items without an accessible interface are passed over.
        if (accessible && item->metaObject()->indexOfProperty("value") >= 0 && interface && !interface->valueInterface())
            valuesWithoutValue << item->objectName();
    }
    EXPECT_TRUE(valuesWithoutValue.isEmpty()) << valuesWithoutValue.join(u", "_qs).toStdString();
}

TEST(TrayView, UpdateReadyShowsTheBandAndDropsTheUpdateCheck)
{
    TrayViewFixture t;
    t.f.updater.available = true;
    t.f.updater.version = "2.4.0";
    t.f.notice.record(QStringLiteral("2.3.0"), false);  // a note pending: hidden while an update waits
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_TRUE(t.shows("updateBand"));
    EXPECT_EQ(t.view.find("Update available")->property("label").toString(), "Update available, 2.4.0");
    EXPECT_FALSE(t.shows("updatedRow"));
    EXPECT_FALSE(t.shows("Check for Updates…"));
    // The rows have to drop the update check as well, or the keyboard could reach a tile that
    // isn't drawn.
    EXPECT_EQ(t.shownTiles(), tilesOf(t.f.model.rows()));
    t.view.click("Update available");
    // One check in total: the click starts it, and loading the view started none.
    EXPECT_EQ(t.f.updater.checks, 1);
}

TEST(TrayView, UpdatedRowOpensWhatsNewOrIsDismissed)
{
    TrayViewFixture t;
    t.f.notice.record(QStringLiteral("2.3.0"), false);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    ASSERT_TRUE(t.shows("updatedRow"));
    EXPECT_EQ(t.view.text("updatedTitle"), "Updated to 2.3.0");
    EXPECT_EQ(t.view.find("Updated")->property("label").toString(), "Updated to 2.3.0, What’s new");
    EXPECT_EQ(t.shownTiles(), tilesOf(t.f.model.rows()));
    // Opened first, because the check that the dismissal leaves the tray open would mean nothing
    // on a closed one.
    t.f.controller.openPanel();
    t.view.click("Dismiss Updated");
    EXPECT_TRUE(t.f.controller.isOpen());  // the dismissal keeps the tray open
    // No refresh is needed here: the dismissal goes through the tray itself, which lets the view
    // know.
    t.view.settle();
    EXPECT_FALSE(t.shows("updatedRow"));
}

TEST(TrayView, SetupUnfinishedShowsTheBandWithItsProgressAndNoOtherApps)
{
    TrayViewFixture t;
    // The one step left open; the other three count as done once the trust double grants access,
    // which gives 3 of 4.
    t.f.onboarding.suggestionSeen = false;
    t.f.trust.granted = true;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    ASSERT_TRUE(t.shows("setupBand"));
    EXPECT_FALSE(t.shows("otherApps"));
    EXPECT_EQ(t.view.text("setupCount"), "3 / 4");  // source, Accessibility, shortcuts tab
    QQuickItem* track = t.view.find("setupTrack");
    // The width is a floating-point number, so multiplying by 3 before dividing by 4 loses
    // nothing: a track 200 wide would expect 150.
    EXPECT_NEAR(t.view.find("setupProgress")->width(), track->width() * 3 / 4, 0.01);
    EXPECT_EQ(t.view.find("Finish setup")->property("label").toString(), "Finish setup, 3 of 4");
    // The band sits above the header.
    EXPECT_LT(t.view.geometry(t.view.find("setupBand")).top(), t.view.geometry(t.view.find("trayHeader")).top());
    EXPECT_EQ(t.shownTiles(), tilesOf(t.f.model.rows()));

    // Once a suggestion was seen the band goes and the other apps come.
    t.f.onboarding.suggestionSeen = true;
    // The band goes only once the model signals the change, since the onboarding double's field
    // was merely assigned.
    t.refresh();
    EXPECT_FALSE(t.shows("setupBand"));
    EXPECT_TRUE(t.shows("otherApps"));
}

TEST(TrayView, BandsStandInTheirPlacesAndSendTheirTiles)
{
    TrayViewFixture t;
    t.f.updateRequired.outdated = true;
    // Only the translate shortcut has a problem, which lets the checks below tell effects on that
    // shortcut from effects on all of them.
    t.f.hotkeyStatus.problemTexts = {{ShortcutName::translateSelection, "taken"}};
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    ASSERT_TRUE(t.shows("outdatedBand"));
    ASSERT_TRUE(t.shows("shortcutBand"));
    EXPECT_LT(t.view.geometry(t.view.find("outdatedBand")).top(), t.view.geometry(t.view.find("shortcutBand")).top());
    // Strong title in the warning colour; the shortcut band's in ink.
    QList<QQuickItem*> titles = t.view.findAll("bandTitle");
    // Finds a band's title by going two parents up from each title to the named band. With no
    // match it returns an invalid colour, which equals neither palette colour, so a missing band
    // fails the comparison.
    const auto titleColour = [&](const QString& band) {
        for (QQuickItem* title : titles)
            if (title->parentItem()->parentItem()->objectName() == band)
                return title->property("color").value<QColor>();
        return QColor();
    };
    EXPECT_EQ(titleColour("outdatedBand"), paletteColor(PaletteToken::warning).light);
    EXPECT_EQ(titleColour("shortcutBand"), paletteColor(PaletteToken::textPrimary).light);
    EXPECT_EQ(t.view.find("Shortcut problem")->property("label").toString(), "Ctrl+Shift+Super+T isn’t reaching Parlavent…");
    // The check tile is ringed for any shortcut's problem, and the translate tile's help drops its keys.
    EXPECT_DOUBLE_EQ(t.view.findAll("actionRing").first()->opacity(), 1);
    EXPECT_EQ(t.tray.translateHelp(), "Translate Selection");
    // The check shortcut works, so its help keeps the keys even though its tile is ringed.
    EXPECT_EQ(t.tray.checkHelp(), "Check Selection · Ctrl+Shift+Super+D");
    // In this state too the keyboard rows leave Check out while the view still draws it, so it has
    // to be added to the expected list.
    EXPECT_EQ(t.shownTiles(), withDisabledCheck(tilesOf(t.f.model.rows())));

    t.view.click("Update Parlavent…");
    EXPECT_EQ(t.f.updateCard.shownAt.size(), 1u);
}

TEST(TrayView, OtherAppsTilesOpenTheirPagesAndMarkOwnedApps)
{
    TrayViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    QStringList actions;
    for (QQuickItem* action : t.view.findAll("otherAppAction"))
        actions << action->property("text").toString();
    // The order matters: the first action belongs to the extension, and the ownership check below
    // reads it by position.
    EXPECT_EQ(actions, (QStringList{"Add ↗", "Open ↗", "See all ↗"}));

    // Set on the tray model after loading; settling is enough for the view to pick it up.
    t.tray.setOwnedApps({OtherApps::App::extension});
    t.view.settle();
    EXPECT_EQ(t.view.findAll("otherAppAction").first()->property("text").toString(), "✓ Yours");
    EXPECT_EQ(t.view.find("Parlavent for Chrome and Edge")->property("label").toString(),
              "Parlavent for Chrome and Edge, on your account");

    // The whole third of the row is the hit area, its padding included.
    QQuickItem* web = t.view.find("Parlavent on the web");
    // Two pixels below the top edge and centred across, so the click lands in the padding rather
    // than on the text.
    t.view.click(web, QPointF(web->width() / 2, 2));
    // Stops the test if nothing was opened, as back() on an empty list is undefined.
    ASSERT_EQ(t.f.opened.size(), 1u);
    EXPECT_EQ(t.f.opened.back(), web_links::webAppURL());
}

TEST(TrayView, TooltipsStayWholeInsideThePanel)
{
    TrayViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    const qreal panelWidth = t.view.window()->width();
    for (const QString& name : {QStringLiteral("Settings…"), QStringLiteral("Quit Parlavent")}) {
        QQuickItem* control = t.view.find(name);
        t.view.hover(control);
        QQuickItem* panel = t.view.window()->contentItem();
        QQuickItem* tip = nullptr;
        // Polls until the tooltip appears, keeping it in tip on the way; the extra parentheses
        // mark the assignment as intended. On a timeout the macro leaves the test, so tip is not
        // null below.
        QTRY_VERIFY((tip = shownTooltip(panel)) != nullptr);
        EXPECT_EQ(tip->parentItem(), panel);  // drawn over the cards after the control
        const QRectF shown = t.view.geometry(tip);
        // The tooltip keeps 4 from either side: in a window 320 wide it has to lie between 4 and
        // 316.
        EXPECT_GE(shown.left(), 4) << name.toStdString();
        EXPECT_LE(shown.right(), panelWidth - 4) << name.toStdString();
        EXPECT_LE(shown.bottom(), t.view.window()->height()) << name.toStdString();
        EXPECT_FALSE(shown.intersects(t.view.geometry(control))) << name.toStdString();
        t.view.hoverAway();
        // Waits for the tooltip to go, or the next round could find this one and measure it
        // against the wrong control.
        QTRY_VERIFY(shownTooltip(t.view.window()->contentItem()) == nullptr);
    }
}

TEST(TrayView, FooterAndFocusRing)
{
    TrayViewFixture t;
    t.f.feedback.configured = true;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_TRUE(t.shows("Send Feedback…"));
    EXPECT_EQ(t.view.find("Quit Parlavent")->property("tooltip").toString(), "Quit Parlavent · Ctrl+Q");
    EXPECT_EQ(t.view.find("Quit Parlavent")->property("label").toString(), "Quit Parlavent");
    // Quit stands at the trailing edge.
    EXPECT_NEAR(t.view.geometry(t.view.find("Quit Parlavent")).right(), 10 + 300 - 2, 0.5);

    // Counts rings by opacity as well as visibility, because a ring can be there and visible yet
    // fully transparent when its control has no focus.
    const auto ringsShown = [&] {
        int shown = 0;
        for (QQuickItem* ring : t.view.findAll("trayFocusRing"))
            if (ring->isVisible() && ring->opacity() > 0)
                ++shown;
        return shown;
    };
    EXPECT_EQ(ringsShown(), 0);
    t.f.controller.openPanel();
    // With nothing focused, moving up starts from the end, which is why Quit gets the focus at
    // once.
    t.f.controller.handleKey(TrayKey::up);  // the last tile of the last row
    t.view.settle();
    EXPECT_EQ(t.f.model.focused(), TrayTile::quit);
    EXPECT_EQ(ringsShown(), 1);
    QQuickItem* quitRing = t.view.find("Quit Parlavent")->findChild<QQuickItem*>("trayFocusRing");
    EXPECT_DOUBLE_EQ(quitRing->opacity(), 1);
    // Drawn in the kit's ring colour, which is opaque: seen on any fill.
    const QColor ringColour = quitRing->property("border").value<QObject*>()->property("color").value<QColor>();
    EXPECT_EQ(ringColour.alpha(), 255);

    t.view.click("Parlavent Help");
    // Unlike the dismissal of the update note, opening the help closes the tray.
    EXPECT_FALSE(t.f.controller.isOpen());
    EXPECT_EQ(t.f.opened.size(), 1u);
}

// The panel as a person sees it, light and dark, signed in and out. With PARLAVENT_RENDER_DIR set
// the pictures are written there (docs/ui holds the ones in the documentation).
TEST(TrayView, RendersThePanelLightAndDark)
{
    // A static switch rather than one on a view, so it is set before the first view loads and set
    // back after the loops.
    QmlMotion::setDrawsStillEverywhere(true);
    const QString folder = qEnvironmentVariable("PARLAVENT_RENDER_DIR");
    for (const bool signedIn : {true, false}) {
        // A new fixture for each account state; the two colour schemes then share its loaded view.
        TrayViewFixture t;
        if (!signedIn)
            t.f.model.setSources(CheckSources{t.hosted(true)});
        else
            t.f.model.setSources(CheckSources{
                t.hosted(false, HostedCredits{.used = 212, .limit = 1000, .resetsAt = t.f.clock.now().addSecs(3600)})});
        // Loads the panel's content rather than the bare tray view, so that the panel's own fill
        // is part of the picture. The fixture's load() always takes the tray view, hence the
        // direct call.
        ASSERT_TRUE(t.view.load("TrayPanelContent", {{"tray", QVariant::fromValue<QObject*>(&t.tray)}}))
            << t.view.errors().toStdString();
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            t.view.setColorScheme(scheme);
            const QImage image = t.view.grab();
            ASSERT_FALSE(image.isNull());
            // Whole-number division, checked by the line below: 640 gives a ratio of 2 and passes,
            // while 480 gives 1, expects 320 and fails. The sampling point needs a whole scale to
            // sit 3 logical pixels from the top.
            const int ratio = image.width() / 320;  // the window's scale
            ASSERT_EQ(image.width(), 320 * ratio);
            // The panel's fill, in the appearance's colour.
            EXPECT_EQ(image.pixelColor(image.width() / 2, 3 * ratio).rgb(),
                      paletteColor(PaletteToken::panelBackground).resolve(scheme).rgb());
            if (!folder.isEmpty())
                image.save(
                    QStringLiteral("%1/tray-%2-%3.png")
                        .arg(folder, signedIn ? "signed-in" : "signed-out", scheme == ColorScheme::dark ? "dark" : "light"));
        }
    }
    QmlMotion::setDrawsStillEverywhere(false);
}

TEST(TrayView, TheMascotPlaysTheModelsMood)
{
    TrayViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    QQuickItem* mascot = t.view.find("trayMascot");
    ASSERT_TRUE(mascot);
    EXPECT_TRUE(mascot->inherits("AnimatedMarkItem"));
    EXPECT_EQ(mascot->property("mood").toString(), t.tray.mascotMood());
    EXPECT_EQ(mascot->property("size").toDouble(), 30);

    // Changes the mood on the model after loading, which shows that the header's mascot follows
    // it.
    t.f.model.playOneShot(AnimatedMark::Mood::of(AnimatedMark::MoodKind::happy));
    t.view.settle();
    EXPECT_EQ(mascot->property("mood").toString(), "happy");
    // The other apps' mascot stays idle while the header's is happy, so it must not be tied to the
    // model's mood.
    EXPECT_EQ(t.view.property("otherAppsMascot", "mood").toString(), "idle");
    EXPECT_EQ(t.view.property("otherAppsMascot", "size").toDouble(), 18);
}

TEST(TrayView, AToggleTitleShrinksRatherThanTakingAThirdLine)
{
    ViewHarness view;
    // Loads the tile anew for each title, so no size carries over from the one before. The check
    // inside is an EXPECT because a fatal assertion can't be used in a function that returns a
    // value.
    const auto titleSize = [&](const QString& title) {
        EXPECT_TRUE(view.load("TrayToggleTile", {{"title", title}, {"width", 140}})) << view.errors().toStdString();
        return view.find("toggleTitle")->property("font").value<QFont>().pointSizeF();
    };
    const double full = titleSize("Auto-check");
    // The short title gives the full size, and one far too long for a tile 140 wide ends at four
    // fifths of it: 12 points would become 9.6.
    EXPECT_NEAR(titleSize("Pause auto-check in every app until tomorrow morning, please"), full * 0.8, 0.01);
}

// Numbers in the second lines change in place (credits, times): their digits keep one width.
TEST(TrayView, ChangingNumbersInSecondLinesKeepTheirWidth)
{
    ViewHarness view;
    const auto detailWidth = [&](const char* component, const char* detailName, const QString& detail) {
        EXPECT_TRUE(view.load(component, {{"title", "Title"}, {"detail", detail}, {"width", 400}}))
            << view.errors().toStdString();
        // The width the text itself takes up, not that of the item, which could stay equal
        // whatever the digits do.
        return view.find(detailName)->property("contentWidth").toDouble();
    };
    for (const auto& [component, detailName] :
         {std::pair{"TrayToggleTile", "toggleDetail"}, std::pair{"TrayBand", "bandDetail"}}) {
        // In many fonts a 1 is narrower than other digits, so a string of ones against 08:48
        // brings out any difference in width.
        const double ones = detailWidth(component, detailName, "Until 11:11");
        // Two empty texts would be equally wide, so a width of zero must not pass.
        EXPECT_GT(ones, 0) << component;
        EXPECT_DOUBLE_EQ(detailWidth(component, detailName, "Until 08:48"), ones) << component;
    }

    TrayViewFixture t;
    const QDateTime now = t.f.clock.now();
    // Only defined here; it looks up an item in the view and so is first called after the load
    // below.
    const auto headerDetailWidth = [&](qint64 used) {
        t.f.model.setSources(
            CheckSources{t.hosted(false, HostedCredits{.used = used, .limit = 1000, .resetsAt = now.addSecs(3600)})});
        t.view.settle();
        return t.view.find("sourceDetail")->property("contentWidth").toDouble();
    };
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    const double ones = headerDetailWidth(111);
    const QString before = t.view.text("sourceDetail");
    EXPECT_DOUBLE_EQ(headerDetailWidth(888), ones);
    // Without this, equal widths could simply mean that the header's text never changed.
    EXPECT_NE(t.view.text("sourceDetail"), before) << "the number shown changed";
}

// A screen reader's Toggle flips a switch tile as Space does, and the keyboard focus follows the
// ring: once the tray closes no tile holds it, so a second opening reads none as focused.
TEST(TrayView, ToggleActionFlipsASwitchAndTheFocusLeavesWithTheRing)
{
    TrayViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    QQuickItem* marks = t.view.find("Marks as you type");
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(marks);
    // Both interfaces are checked before use, as either can be null for an item that offers no
    // accessible actions.
    ASSERT_NE(accessible, nullptr);
    ASSERT_NE(accessible->actionInterface(), nullptr);
    EXPECT_TRUE(accessible->actionInterface()->actionNames().contains(QAccessibleActionInterface::toggleAction()));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    t.view.settle();
    EXPECT_FALSE(t.f.inlineSettings.on);
    // The same action a second time turns the setting on again, so it flips the state rather than
    // only switching it off.
    accessible->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
    t.view.settle();
    EXPECT_TRUE(t.f.inlineSettings.on);

    t.f.controller.openPanel();
    t.f.controller.handleKey(TrayKey::up);
    t.view.settle();
    QQuickItem* quit = t.view.find("Quit Parlavent");
    // The ring alone isn't enough: the item has to hold Qt's real keyboard focus, which is what a
    // screen reader follows.
    EXPECT_TRUE(quit->hasActiveFocus());
    t.f.controller.closePanel();
    t.view.settle();
    EXPECT_FALSE(quit->hasActiveFocus());
    t.f.controller.openPanel();
    t.view.settle();
    // The tray has been opened again but no key pressed, so focus on any control here would be
    // left over from the first opening.
    for (QQuickItem* press : t.view.findAll("trayPressArea"))
        EXPECT_FALSE(press->parentItem()->hasActiveFocus()) << press->parentItem()->objectName().toStdString();
}
