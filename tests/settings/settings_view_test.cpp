/*
 * Loads the settings views and the real SettingsWindow over fakes and checks what a person sees,
 * clicks, types and hears from a screen reader. The SettingsView tests load one view into a
 * ViewHarness, act through clicks, keys, the navigator or an account status, let the view settle,
 * and then look items up by object name. The SettingsWindowKeys and SettingsWindowSize tests open
 * a SettingsWindow instead and wait until it is exposed before they send keys or read its
 * geometry. Tests that need still pictures or steady focus switch QmlMotion to still drawing at
 * their start and back at their end, since that setting reaches beyond one view.
 */
#include "capture/accessibility_status_row.h"
#include "cloud/account/checks_widget.h"
#include "settings/general_panel_model.h"
#include "settings/launch_at_login_view_model.h"
#include "settings/settings_window.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_accessibility_switch.h"
#include "support/review/review_fakes.h"
#include "support/setup/setup_fakes.h"
#include "support/settings/settings_fixture.h"
#include "support/ui/view_harness.h"
#include "ui/qml_motion.h"

#include <QAccessible>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>

#include <functional>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {

// Joins the settings fixture to a view harness so that both run on one clock. Members are built in
// the order they are declared, so view has to stand before f, which is handed the address of
// view.clock; destruction runs the other way, and the clock outlives f.
struct SettingsViewFixture {
    SettingsViewFixture() : f(&view.clock) {}
    // Hands the model over as a QObject pointer, the form in which QML can hold it. What a test
    // sets on f before this call is the state the view opens with. After a false result the
    // reasons are in view.errors(), which the tests print.
    bool load() { return view.load("SettingsView", {{"model", QVariant::fromValue<QObject*>(f.model.get())}}); }
    ViewHarness view;
    SettingsFixture f;
};

TEST(SettingsView, TheSidebarShowsSixEntriesAndSwitchesTabs)
{
    SettingsViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    for (const char* name : {"settings.tab.account", "settings.tab.general", "settings.tab.profile", "settings.tab.shortcuts",
                             "settings.tab.apps", "settings.tab.about"})
        EXPECT_NE(t.view.find(name), nullptr) << name;
    // The model accepts "models" as a name for the account tab, but the sidebar gives it no row of
    // its own.
    EXPECT_EQ(t.view.find("settings.tab.models"), nullptr);
    EXPECT_EQ(t.view.text("settings.title"), "General");
    EXPECT_EQ(t.view.text("settings.subtitle"), "Changes apply at once");

    t.view.click("settings.tab.apps");
    EXPECT_EQ(t.f.navigator.selection(), SettingsTab::apps);
    EXPECT_EQ(t.view.text("settings.title"), "Apps");
    // Finding a control of the Apps panel shows that the panel changed and not just the title.
    EXPECT_NE(t.view.find("apps.autoCheck"), nullptr);

    t.view.click("settings.tab.account");
    EXPECT_EQ(t.f.navigator.selection(), SettingsTab::account);
    EXPECT_EQ(t.view.text("accountTitle"), "Sign in to Parlavent");

    t.view.find("settingsTabList")->forceActiveFocus();
    t.view.pressKey(Qt::Key_Up);  // the first tab stays
    EXPECT_EQ(t.f.navigator.selection(), SettingsTab::account);
    // The focus goes from tab to tab, never through the list itself, which a screen reader would
    // read between every two tabs.
    QStringList focused;
    // Connected only after the list was given the focus by hand, so that step stays out of the
    // record.
    const auto watch = QObject::connect(t.view.window(), &QQuickWindow::activeFocusItemChanged, t.view.window(), [&] {
        // There may be no focus item for a moment during a change, so null is skipped.
        if (QQuickItem* item = t.view.window()->activeFocusItem())
            focused << item->objectName();
    });
    t.view.pressKey(Qt::Key_Down);
    EXPECT_EQ(t.f.navigator.selection(), SettingsTab::general);
    t.view.pressKey(Qt::Key_Down);
    t.view.pressKey(Qt::Key_Up);
    // The lambda writes to focused, which is destroyed before t and its window, so the connection
    // has to end here and not with the window.
    QObject::disconnect(watch);
    // Down, Down, Up gives general, profile, general. A stop on the list would add its name, and a
    // stop on an unnamed item an empty entry, seen as an extra space, so both would fail the
    // comparison.
    EXPECT_EQ(focused.join(u' '), "settings.tab.general settings.tab.profile settings.tab.general");
}

// In a short window the credits card gives way rather than cover the last tabs.
TEST(SettingsView, TheCreditsCardGivesWayToTheTabsInAShortWindow)
{
    SettingsViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    QQuickItem* place = t.view.find("sidebarChecksPlace");
    ASSERT_TRUE(place);
    // The call to first() on the next line needs a list that is not empty.
    ASSERT_FALSE(place->childItems().isEmpty());
    place->childItems().first()->setHeight(180);  // a card as tall as a signed-in one
    for (const int height : {620, 420}) {
        SCOPED_TRACE(height);
        // The window and the root item both get the size, and settling lets the layout catch up
        // before any geometry is read.
        t.view.window()->resize(940, height);
        t.view.root()->setSize(QSizeF(940, height));
        t.view.settle();
        const QRectF about = t.view.geometry(t.view.find("settings.tab.about"));
        // Two outcomes are right here: the card is hidden, or its top lies below the bottom of the
        // last tab (y grows downwards). Only the check after the loop, made at the last height of
        // 420, demands that it be hidden.
        EXPECT_TRUE(!place->isVisible() || t.view.geometry(place).top() > about.bottom());
    }
    EXPECT_FALSE(place->isVisible()) << "no room at 420 points";
}

TEST(SettingsView, APanelNotPluggedInIsNamedAndAboutCarriesTheFooter)
{
    SettingsViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_EQ(t.view.text("panelPlaceholder"), "General settings");
    t.view.click("appearance.light");  // the appearance choice heads the General tab
    EXPECT_EQ(t.f.store.appearanceSetting(), AppearanceSetting::light);
    t.f.navigator.setSelection(SettingsTab::about);
    t.view.settle();
    EXPECT_EQ(t.view.text("copyright"), "\u00A9 2026 Parlavent");
    t.view.click("privacyLink");
    ASSERT_EQ(t.f.opened.size(), 1u);
    EXPECT_EQ(t.f.opened[0].path(), "/privacy");
    // The footer's links are Tab stops that Space opens.
    t.view.window()->requestActivate();
    // The focus is set with the reason a real Tab press would give, and the key press below walks
    // on from this link.
    t.view.find("privacyLink")->forceActiveFocus(Qt::TabFocusReason);
    t.view.pressKey(Qt::Key_Tab);
    EXPECT_TRUE(t.view.find("termsLink")->hasActiveFocus());
    t.view.pressKey(Qt::Key_Space);
    // The list still holds the address from the earlier click, so the one opened by Space is the
    // second.
    ASSERT_EQ(t.f.opened.size(), 2u);
    EXPECT_EQ(t.f.opened[1].path(), "/terms");
}

TEST(SettingsView, TheAccountPanelFollowsTheSignIn)
{
    SettingsViewFixture t;
    // Chosen before the load, so the view opens on the account tab.
    t.f.navigator.setSelection(SettingsTab::account);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // Signed out, the account row's avatar draws the person symbol, and no initial is made.
    ASSERT_NE(t.view.find("avatarSymbol"), nullptr);
    EXPECT_TRUE(t.view.find("avatarSymbol")->isVisible());
    EXPECT_FALSE(t.view.find("avatarSymbol")->property("source").toString().isEmpty());
    // A null result means the item was never made. An item that is made but hidden is found and
    // answers false to isVisible(), so the two cases need different checks.
    EXPECT_EQ(t.view.find("avatarLetter"), nullptr);
    t.f.account.apply(AccountStatus::signingIn(attemptOf(AccountSignInAttempt::Mode::browser)));
    // The texts follow the status through the view, so each change is settled before it is read.
    t.view.settle();
    EXPECT_EQ(t.view.text("accountTitle"), "Finish signing in in your browser");
    // A browser that did not open: the page says so and offers the link.
    t.f.account.setBrowserFailed(true);
    t.view.settle();
    EXPECT_EQ(t.view.text("accountDetail"), "Your browser didn\u2019t open. Copy the link and open it in your browser.");
    EXPECT_EQ(t.view.text("accountRowSubtitle"), "Your browser didn\u2019t open");  // the sidebar, the same state
    ASSERT_NE(t.view.find("account.copyLink"), nullptr);
    EXPECT_TRUE(t.view.find("account.copyLink")->isVisible());
    // An item can count as visible and still be laid out with no width, so both are checked.
    EXPECT_GT(t.view.find("account.copyLink")->width(), 0);
    // Cleared first, so that the texts below come from the failed attempt and not from the browser
    // that did not open.
    t.f.account.setBrowserFailed(false);
    // A failed attempt reads the same on the page and in the sidebar.
    t.f.account.apply(
        AccountStatus::signingIn(attemptOf(AccountSignInAttempt::Mode::browser, AccountSignInAttempt::Status::failed)));
    t.view.settle();
    EXPECT_EQ(t.view.text("accountTitle"), "Couldn\u2019t sign in");
    EXPECT_EQ(t.view.text("accountRowSubtitle"), "Couldn\u2019t sign in");
    EXPECT_TRUE(t.view.find("accountRowSubtitle")->isVisible());
    t.f.account.apply(AccountStatus::signedIn(summaryOf("ada@example.com", AccountTier::free)));
    t.view.settle();
    EXPECT_EQ(t.view.text("account.email"), "ada@example.com");
    EXPECT_EQ(t.view.text("account.plan"), "Free");
    EXPECT_EQ(t.view.text("accountRowTitle"), "ada@example.com");
    ASSERT_NE(t.view.find("avatarLetter"), nullptr);
    EXPECT_EQ(t.view.text("avatarLetter"), "A");
    EXPECT_TRUE(t.view.find("avatarLetter")->isVisible());
    EXPECT_GT(t.view.find("avatarLetter")->width(), 0);
    // The symbol made for the signed-out state still exists after the sign-in; it is hidden, not
    // removed.
    EXPECT_FALSE(t.view.find("avatarSymbol")->isVisible());
    EXPECT_NE(t.view.find("account.signOut"), nullptr);
    EXPECT_NE(t.view.find("syncProfilesRow.switch"), nullptr);

    // Draft syncing starts switched on, so the first click turns it off and the second turns it on
    // again.
    t.view.click("syncDraftsRow.switch");
    EXPECT_FALSE(t.f.store.syncsDrafts());
    t.view.click("syncDraftsRow.switch");
    EXPECT_TRUE(t.f.store.syncsDrafts());
}

// The sidebar's credits card is made when it first shows (the hosted service selected), not with
// the window, and then draws its sign-in prompt.
TEST(SettingsView, TheCreditsCardComesWhenTheHostedServiceIsSelected)
{
    SettingsViewFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    ASSERT_NE(t.view.find("settingsChecksWidget"), nullptr);
    // The holder exists from the start, while its item property stays null until the card is made.
    EXPECT_EQ(t.view.find("settingsChecksWidget")->property("item").value<QQuickItem*>(), nullptr);

    CloudProviderCatalogSnapshot catalog;
    ProviderConnectionView hosted;
    hosted.provider.id = QStringLiteral("parlavent");
    hosted.selected = true;
    // The list takes a copy, so the id and the selected flag have to be set before this line.
    catalog.providers.push_back(hosted);
    // The card's model exists before its item does: the catalog is set on the model and the view
    // follows. The cast gives null for an object of another type, which the ASSERT catches.
    auto* card = qobject_cast<ChecksWidgetCard*>(t.f.model->checksCard());
    ASSERT_NE(card, nullptr);
    card->setCatalog(catalog);
    t.view.settle();
    QQuickItem* headline = t.view.find("checksWidgetHeadline");
    ASSERT_NE(headline, nullptr);
    EXPECT_TRUE(headline->isVisible());
    EXPECT_GT(headline->width(), 0);
    EXPECT_EQ(t.view.text("checksWidgetHeadline"), "Sign in to check with Parlavent");
}

// Qt Quick Controls loads after the first frame: the tab's scroll bar comes once the window has
// drawn it, attached to the tab's flickable; the code field comes when a code is asked for.
TEST(SettingsView, TheScrollBarComesAfterTheFirstFrameAndTheCodeFieldWhenAsked)
{
    SettingsViewFixture t;
    t.f.navigator.setSelection(SettingsTab::account);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    auto* flickable = t.view.find("settingsPanel")->property("item").value<QQuickItem*>();
    ASSERT_NE(flickable, nullptr);
    // Looks the bar up anew at each call, since the holder's item changes from null to the bar
    // while the test waits.
    const auto bar = [&] { return t.view.find("flickableScrollBar")->property("item").value<QQuickItem*>(); };
    // The wait keeps events running, which the late load depends on, and gives up after 5000 ms.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar() != nullptr; }, 5000));
    t.view.settle();
    EXPECT_EQ(bar()->parentItem(), flickable);
    EXPECT_EQ(bar()->height(), flickable->height()) << "laid out along the flickable, as an attached bar is";
    // The bar sits flush with the right edge: in a flickable 600 wide, a bar 10 wide would have x
    // = 590.
    EXPECT_EQ(bar()->x(), flickable->width() - bar()->width());

    EXPECT_EQ(t.view.find("account.code"), nullptr);
    // Mode::code is what brings the field; the browser mode of the same status is used by the
    // other tests.
    t.f.account.apply(AccountStatus::signingIn(attemptOf(AccountSignInAttempt::Mode::code)));
    t.view.settle();
    ASSERT_NE(t.view.find("account.code"), nullptr);
    EXPECT_GT(t.view.find("account.code")->height(), 0);
    EXPECT_TRUE(t.view.find("account.code")->isVisible());
}

TEST(SettingsView, TheRequestedRowLightsWhenTheAppsTabOpens)
{
    SettingsViewFixture t;
    // Both the row and the tab are requested before the load, so the view finds them waiting when
    // it first opens.
    t.f.navigator.setRowToLight(SettingsRow::surroundingContext);
    t.f.navigator.setSelection(SettingsTab::apps);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_DOUBLE_EQ(t.view.property("litRing", "opacity").toDouble(), 1);
    t.view.clock.advance(350ms);
    // The request is used up: 350 ms on the shared clock are enough for the navigator to hold no
    // row any more.
    EXPECT_EQ(t.f.navigator.rowToLight(), std::nullopt);
    // 80 steps of 16 ms make 1280 ms, or 1630 ms with the 350 before. Small steps let the fade run
    // frame by frame to its end.
    for (int i = 0; i < 80; ++i)
        t.view.clock.advance(16ms);
    EXPECT_DOUBLE_EQ(t.view.property("litRing", "opacity").toDouble(), 0);
}

// Every panel as a person sees it, light and dark. With PARLAVENT_RENDER_DIR set the pictures
// are written there (docs/ui holds the ones in the documentation).
TEST(SettingsView, RendersThePanelsLightAndDark)
{
    // Set before the first view is loaded and taken back at the end, because it is not bound to a
    // single view.
    QmlMotion::setDrawsStillEverywhere(true);
    // Empty when the variable is not set. The pictures are then still drawn and checked for null,
    // but not saved.
    const QString folder = qEnvironmentVariable("PARLAVENT_RENDER_DIR");
    // One view to draw: the status and the tab are put in place before the load, and the name
    // becomes the start of the file name.
    struct Shot {
        const char* name;
        SettingsTab tab;
        AccountStatus status;
    };
    const Shot shots[] = {
        {"settings-account-signed-out", SettingsTab::account, AccountStatus::signedOut(false)},
        {"settings-account-signed-in", SettingsTab::account,
         AccountStatus::signedIn(summaryOf("ada@example.com", AccountTier::free,
                                           HostedCredits{.used = 320, .limit = 1000, .resetsAt = std::nullopt}))},
        {"settings-apps", SettingsTab::apps, AccountStatus::signedOut(false)},
        {"settings-general", SettingsTab::general, AccountStatus::signedOut(false)},
    };
    for (const Shot& shot : shots) {
        // A fresh fixture for each shot keeps the status and the tab of one out of the next.
        SettingsViewFixture t;
        t.f.account.apply(shot.status);
        t.f.navigator.setSelection(shot.tab);
        ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
        t.view.settle();
        // One loaded view serves both schemes, so this also switches the scheme on a live view.
        for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
            t.view.setColorScheme(scheme);
            const QImage image = t.view.grab();
            ASSERT_FALSE(image.isNull());
            // Four shots in two schemes give eight files, such as settings-apps-dark.png.
            if (!folder.isEmpty())
                image.save(QStringLiteral("%1/%2-%3.png").arg(folder, shot.name, scheme == ColorScheme::dark ? "dark" : "light"));
        }
    }
    // The appearance panel is loaded by itself here, so it is given a width of its own.
    ViewHarness appearance;
    SettingsFixture f;
    ASSERT_TRUE(appearance.load("AppearancePanel", {{"model", QVariant::fromValue<QObject*>(f.model.get())}, {"width", 560}}))
        << appearance.errors().toStdString();
    // The stored choice stays dark for both pictures; the harness alone decides the scheme they
    // are drawn in.
    appearance.click("appearance.dark");
    EXPECT_EQ(f.store.appearanceSetting(), AppearanceSetting::dark);
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        appearance.setColorScheme(scheme);
        const QImage image = appearance.grab();
        ASSERT_FALSE(image.isNull());
        if (!folder.isEmpty())
            image.save(
                QStringLiteral("%1/settings-appearance-%2.png").arg(folder, scheme == ColorScheme::dark ? "dark" : "light"));
    }
    QmlMotion::setDrawsStillEverywhere(false);
}

}  // namespace

// The Settings window by keyboard: the tab list has the focus on open, Tab goes on into the panel
// and Shift+Tab back, while Escape and Ctrl+W close the window.
// The Auto and Dark pictures keep within their rounded frames: just outside the frame's curve
// at each corner the panel shows, not the dark picture.
TEST(SettingsView, TheAppearancePicturesKeepWithinTheirRoundedFrames)
{
    ViewHarness view;
    SettingsFixture f;
    ASSERT_TRUE(view.load("AppearancePanel", {{"model", QVariant::fromValue<QObject*>(f.model.get())}, {"width", 560}}))
        << view.errors().toStdString();
    // In the light scheme the panel around the frames is bright, so a dark picture reaching past
    // the curve stands out.
    view.setColorScheme(ColorScheme::light);
    view.settle();
    const QImage image = view.grab();
    const QList<QQuickItem*> pictures = view.findAll("appearanceThumbnail");
    // The count is asserted because the loop below would pass with nothing checked if no picture
    // were found.
    ASSERT_EQ(pictures.size(), 3);
    for (QQuickItem* picture : pictures) {
        // The image is measured in device pixels and the geometry in view units. At a ratio of 2,
        // a place at (10, 20) sized 100 by 60 becomes a frame at (20, 40) sized 200 by 120.
        const qreal ratio = image.devicePixelRatio();
        const QRectF place = view.geometry(picture->parentItem());
        const QRect frame = QRectF(place.topLeft() * ratio, place.size() * ratio).toRect();
        // Also keeps every pixel read below inside the image.
        ASSERT_TRUE(image.rect().contains(frame)) << "the pictures are drawn";
        const int inset = int(ratio);
        for (const QPoint corner : {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight()}) {
            // Moves one view unit diagonally inwards from the corner of the bounding rectangle,
            // which is still outside the rounded curve. For a frame from x = 20 to 219 at a ratio
            // of 2, the points lie at x = 22 and x = 217.
            const QPoint outside(corner.x() + (corner.x() == frame.left() ? inset : -inset),
                                 corner.y() + (corner.y() == frame.top() ? inset : -inset));
            // Lightness runs from 0 to 255; asking for more than 200 accepts the bright panel
            // without fixing its exact colour.
            EXPECT_GT(image.pixelColor(outside).lightness(), 200)
                << "setting " << picture->property("setting").toInt() << " at " << outside.x() << "," << outside.y();
        }
    }
}

TEST(SettingsWindowKeys, EscapeAndCtrlWCloseTheWindowThatTabWalks)
{
    SettingsFixture f;
    // Declared after the fixture, so the window is gone before the model it shows.
    SettingsWindow window({.model = f.services(), .workspace = nullptr});
    // Both rounds use the same window: the first key closes it, and the second round opens it
    // again.
    for (const QKeyCombination keys : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::ControlModifier, Qt::Key_W)}) {
        window.open();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
        QQuickItem* focused = window.window()->activeFocusItem();
        ASSERT_TRUE(focused);
        EXPECT_EQ(focused->objectName(), "settings.tab.general") << "the open tab holds the keys";
        // A screen reader hears the open tab as a selected tab of the list, and the ring marks its row.
        QAccessibleInterface* tab = QAccessible::queryAccessibleInterface(focused);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->role(), QAccessible::PageTab);
        EXPECT_EQ(tab->text(QAccessible::Name), window.model()->property("title").toString());
        EXPECT_TRUE(tab->state().selected && tab->state().focused);
        EXPECT_EQ(tab->parent()->role(), QAccessible::PageTabList);
        int rings = 0;
        // The lambda calls itself for the children, so it needs a named std::function type; an
        // auto variable could not be used in its own initializer.
        const std::function<void(QQuickItem*)> count = [&](QQuickItem* item) {
            // The condition adds 1 for a visible ring and 0 for anything else.
            rings += item->isVisible() && item->objectName().endsWith(QStringLiteral("TabRing"));
            for (QQuickItem* child : item->childItems())
                count(child);
        };
        // Starts two levels above the open tab, so that rings on the neighbouring rows are counted
        // too.
        count(focused->parentItem()->parentItem());
        EXPECT_EQ(rings, 1);
        // The arrows move the focus with the selection, so each tab is announced as it opens.
        QTest::keyClick(window.window(), Qt::Key_Down);
        QQuickItem* below = window.window()->activeFocusItem();
        ASSERT_TRUE(below && below != focused);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(below)->text(QAccessible::Name),
                  window.model()->property("title").toString());
        QTest::keyClick(window.window(), Qt::Key_Up);
        ASSERT_EQ(window.window()->activeFocusItem(), focused);
        // The tab changes through the model while the focus is in the tab list. Tab must then
        // enter the Apps panel, and Shift+Tab must return to the Apps row and not to General,
        // where the focus began.
        window.model()->select(QStringLiteral("apps"));
        QTest::keyClick(window.window(), Qt::Key_Tab);
        QQuickItem* next = window.window()->activeFocusItem();
        ASSERT_TRUE(next && next != focused) << "Tab leaves the tab list";
        EXPECT_EQ(next->objectName(), "apps.autoCheck.demo") << "the panel's first control, the demo beside its title";
        QTest::keyClick(window.window(), Qt::Key_Tab, Qt::ShiftModifier);
        ASSERT_TRUE(window.window()->activeFocusItem());
        EXPECT_EQ(window.window()->activeFocusItem()->objectName(), "settings.tab.apps") << "back on the open tab";
        // The next round expects to open on General, so the selection is put back before the
        // window closes.
        window.model()->select(QStringLiteral("general"));
        EXPECT_TRUE(window.isOpen());
        QTest::keyClick(window.window(), keys.key(), keys.keyboardModifiers());
        EXPECT_FALSE(window.isOpen()) << QKeySequence(keys).toString().toStdString();
    }
}

// The General tab in reading order: from the tab list, Tab reaches the three appearance
// thumbnails, the Language menu and Grant Access… before Run on startup; arrows and Space choose
// a thumbnail.
TEST(SettingsWindowKeys, TabWalksTheGeneralTabInReadingOrder)
{
    QmlMotion::setDrawsStillEverywhere(true);
    SettingsFixture f;
    // The order of these locals matters: environment keeps the address of row, general is given
    // those of defaults and launchAtLogin, and the window that of general. Destruction runs in
    // reverse, so each user goes before what it points to.
    InMemoryDefaults defaults;
    SimulatedAccessibilitySwitch accessibilitySwitch;  // off: the row offers Grant Access…
    AccessibilityOnboardingViewModel trust(accessibilitySwitch);
    CallLog log;
    FakeSetup setup{log};
    AccessibilityStatusRowModel row(trust, setup);
    FakeLoginItem loginItem;
    RecordingAnnouncer announcer;
    LaunchAtLoginViewModel launchAtLogin(loginItem, announcer);
    FakeGeneralPanelEnvironment environment;
    environment.row = &row;
    GeneralPanelModel general({.defaults = &defaults,
                               .launchAtLogin = &launchAtLogin,
                               .runningLanguage = "en",
                               .environment = environment,
                               .showsUpdates = false});
    SettingsWindow window({.model = f.services(), .workspace = nullptr});
    // Plugged in before the window opens, so that the first showing of the General tab already
    // finds this panel.
    window.setPanel(SettingsTab::general, QStringLiteral("GeneralPanel"), {{"model", QVariant::fromValue<QObject*>(&general)}});
    window.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    window.model()->select(QStringLiteral("general"));
    // Gives events that are already waiting a turn before the focus is read.
    QTest::qWait(0);
    // Returns an empty name when nothing has the focus, so a failed comparison prints a text
    // instead of following a null pointer.
    const auto focused = [&] {
        QQuickItem* item = window.window()->activeFocusItem();
        return item ? item->objectName() : QString();
    };
    ASSERT_EQ(focused(), "settings.tab.general");
    // Each name is exactly one Tab press further, so a control added or lost on the way shifts
    // every name after it.
    for (const char* name : {"appearance.auto", "appearance.light", "appearance.dark", "general.language", "accessibilityButton",
                             "general.launchAtLogin.switch"}) {
        QTest::keyClick(window.window(), Qt::Key_Tab);
        EXPECT_EQ(focused(), name);
    }
    const int before = window.model()->property("appearance").toInt();
    // Four steps back from the launch switch: accessibilityButton, general.language,
    // appearance.dark, appearance.light.
    QTest::keyClick(window.window(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(window.window(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(window.window(), Qt::Key_Tab, Qt::ShiftModifier);
    QTest::keyClick(window.window(), Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_EQ(focused(), "appearance.light");
    // Space chooses the focused thumbnail, light, which is 1. Right moves on to dark, 2, and the
    // two Left presses go through 1 to auto, 0; the arrows choose as they move, with no further
    // Space.
    QTest::keyClick(window.window(), Qt::Key_Space);
    EXPECT_EQ(window.model()->property("appearance").toInt(), 1);
    QTest::keyClick(window.window(), Qt::Key_Right);
    EXPECT_EQ(window.model()->property("appearance").toInt(), 2);
    EXPECT_EQ(focused(), "appearance.dark");
    QTest::keyClick(window.window(), Qt::Key_Left);
    QTest::keyClick(window.window(), Qt::Key_Left);
    EXPECT_EQ(window.model()->property("appearance").toInt(), 0);
    EXPECT_EQ(focused(), "appearance.auto");
    window.model()->setProperty("appearance", before);
    QmlMotion::setDrawsStillEverywhere(false);
}

// On a screen smaller than its designed size (the test screen, as a large scale factor makes
// one), the window keeps within the screen, and the view fills it.
TEST(SettingsWindowSize, KeepsWithinASmallScreen)
{
    SettingsFixture f;
    SettingsWindow window({.model = f.services(), .workspace = nullptr});
    window.open();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.window()));
    // The available area leaves out what the desktop keeps for its own bars, so it can be smaller
    // than the screen.
    const QSize available = window.window()->screen()->availableGeometry().size();
    // On a screen at least 940 wide the checks below could pass without the window having shrunk
    // at all.
    ASSERT_LT(available.width(), 940) << "a test screen smaller than the window's design";
    EXPECT_LE(window.window()->width(), available.width());
    EXPECT_LE(window.window()->height(), available.height());
    // The size alone would let the window hang over an edge, so its position is checked as well.
    EXPECT_TRUE(window.window()->screen()->availableGeometry().contains(window.window()->geometry()));
    // value(0) gives null for an empty list, which the ASSERT can report, while first() requires
    // an element.
    QQuickItem* view = window.window()->contentItem()->childItems().value(0);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->size(), window.window()->size());
    window.close();
}
