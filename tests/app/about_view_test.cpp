/*
 * Loads the About pane's QML over a real view model and test doubles, then clicks, presses keys
 * and advances a clock to check what shows, what is announced, which links open and what reaches
 * the clipboard. AboutFixture owns the doubles and hands them to the view model in make(), which
 * load() calls if the test has not, so a double set up beforehand is in place when the pane first
 * reads it. An outcome travels from its double through the view model to the view, and settle()
 * lets that happen before a test looks. Further tests cover the acknowledgments sheet, the notices
 * file and pictures in both colour schemes.
 */
#include "app/about_view_model.h"
#include "app/acknowledgments.h"
#include "app/web_links.h"
#include "platform/settings_keys.h"
#include "support/app/app_fakes.h"
#include "support/platform/recording_links.h"
#include "support/cloud/cloud_fakes.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_pasteboard.h"
#include "support/review/review_fakes.h"
#include "support/ui/view_harness.h"
#include "ui/palette.h"
#include "ui/qml_motion.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace std::chrono_literals;

namespace {
// An updater whose outcome the test sets.
class OutcomeUpdater final : public AppUpdater {
public:
    bool updateAvailable() const override { return false; }
    std::optional<QString> availableVersion() const override { return std::nullopt; }
    std::optional<AppUpdateStatus> status() const override { return m_status; }
    void checkForUpdates() override
    {
        ++checks;
        // A check first clears the last outcome, so the status stays absent, as while a real check
        // runs, until the test calls report() with a result.
        report(std::nullopt);
    }
    void report(std::optional<AppUpdateStatus> status)
    {
        // An unchanged status sends no signal: a check made while the status is already absent
        // raises the count but does not emit changed().
        if (status == m_status)
            return;
        // Stored before the signal goes out, so that a slot which reads status() gets the new
        // value.
        m_status = status;
        Q_EMIT changed();
    }
    int checks = 0;

private:
    std::optional<AppUpdateStatus> m_status;
};

// The About pane over its doubles.
struct AboutFixture {
    // The order of these members matters. The reporter takes defaults and the view's clock,
    // otherApps takes links, and about is given most of the doubles, so each is declared after
    // what it uses and destroyed before it.
    OutcomeUpdater updater;
    FakeFeedbackLink feedback;
    FakeCloudOperations cloud;
    RecordingLinks links;
    // The answer to the device request, nullopt until a test sets it. The lambda below reads it
    // when the request is made, not when the fixture is built.
    std::optional<QStringList> devices;
    int deviceRequests = 0;
    OtherApps otherApps{[this]() -> QCoro::Task<std::optional<QStringList>> {
                            ++deviceRequests;
                            co_return devices;
                        },
                        links};
    SimulatedPasteboard pasteboard;
    RecordingAnnouncer announcer;
    InMemoryDefaults defaults;
    ViewHarness view;
    AppResultsReporter appResults{defaults, view.clock};
    std::unique_ptr<AboutViewModel> about;
    AcknowledgmentsModel acknowledgments{QStringLiteral("Qt: LGPL 3.0\n")};

    void make()
    {
        // The fixed texts come back in the expectations: 2.3.1 and 412 give "v2.3.1 (Build 412) -
        // " in the header, and the system name appears in the copied support text.
        about = std::make_unique<AboutViewModel>(AboutInputs{
            .updater = updater,
            .feedback = feedback,
            .otherApps = otherApps,
            .cloud = cloud,
            .clock = view.clock,
            .links = links,
            .pasteboard = pasteboard,
            .announcer = announcer,
            .appResults = appResults,
            .version = "2.3.1",
            .build = "412",
            .releaseDate = "2026-12-01",
            .os = "Debian GNU/Linux 12",
        });
    }
    bool load()
    {
        // Keeps a view model the test has already made, so that the pane and the test share one.
        // It must exist before the call below, which passes its pointer to QML while the fixture
        // keeps ownership.
        if (!about)
            make();
        return view.load("AboutView",
                         {{"about", QVariant::fromValue<QObject*>(about.get())},
                          {"acknowledgments", QVariant::fromValue<QObject*>(&acknowledgments)},
                          {"width", 560}});
    }
    bool shows(const QString& name) const
    {
        // In Qt Quick isVisible() also takes the parents into account, so an item inside a hidden
        // one does not count as shown, and neither does a name that is not found.
        QQuickItem* item = view.find(name);
        return item && item->isVisible();
    }
    void settle()
    {
        // Posted events are delivered first, so that the view settles with their effects already
        // in it.
        QCoreApplication::processEvents();
        view.settle();
    }
};
}  // namespace

TEST(AboutView, HeaderVersionAndTheMinimumSystem)
{
    AboutFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_TRUE(t.view.text("aboutVersion").startsWith("v2.3.1 (Build 412) - "));
    EXPECT_TRUE(t.view.text("aboutMinimumSystem").contains("Debian 12"));
    t.view.click("aboutWhatsNew");
    // Ends the test if nothing opened, since back() on an empty container is undefined.
    ASSERT_EQ(t.links.opened.size(), 1u);
    // The link is built from the bare version given in make(), without the v that the header puts
    // before it.
    EXPECT_EQ(t.links.opened.back(), web_links::changelogURL("2.3.1"));
    t.view.click("aboutHelp");
    EXPECT_EQ(t.links.opened.back(), web_links::docsLink("help"));
}

TEST(AboutView, ACheckEmptiesTheStatusLineThenShowsAndAnnouncesTheOutcome)
{
    AboutFixture t;
    t.updater.report(AppUpdateStatus::upToDate);  // an earlier outcome: shown, not announced
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    EXPECT_EQ(t.view.text("about.updateStatus"), "Parlavent is up to date.");
    EXPECT_TRUE(t.announcer.texts().isEmpty());

    t.view.click("about.checkForUpdates");
    EXPECT_EQ(t.updater.checks, 1);
    // The click ran checkForUpdates(), which reported an absent status; settling lets the line
    // drop the earlier text.
    t.settle();
    EXPECT_EQ(t.view.text("about.updateStatus"), "");
    EXPECT_TRUE(t.announcer.texts().isEmpty());  // an absent status is not announced

    // Taken after the line was emptied, so that the comparison below measures the new outcome
    // alone.
    const int serial = t.about->statusSerial();
    t.updater.report(AppUpdateStatus::unavailable);
    t.settle();
    EXPECT_EQ(t.view.text("about.updateStatus"), "Couldn’t check for updates. Try again later.");
    EXPECT_GT(t.about->statusSerial(), serial);  // a fresh copy that fades in
    // One text for the whole test: neither the outcome present at load nor the emptied line added
    // another.
    EXPECT_EQ(t.announcer.texts(), QStringList{"Couldn’t check for updates. Try again later."});
}

TEST(AboutView, TheFeedbackLinkShowsOnlyWithAPage)
{
    for (const bool configured : {false, true}) {
        AboutFixture t;
        t.feedback.configured = configured;
        ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
        int links = 0;
        // childItems() returns hidden children too, hence the visibility test: four links show
        // with a feedback page, three without.
        for (QQuickItem* link : t.view.find("aboutLinks")->childItems())
            links += link->isVisible() ? 1 : 0;
        EXPECT_EQ(links, configured ? 4 : 3);
        if (configured) {
            t.view.click("aboutFeedback");
            EXPECT_EQ(t.feedback.opens, 1);
        }
    }
}

TEST(AboutView, CopySupportInfoPutsTheTextOnTheClipboardAndConfirmsForTwoSeconds)
{
    AboutFixture t;
    // The key goes into both the gateway's address and its header, so the checks on the copied
    // text would notice it from either place.
    const QString key = QStringLiteral("sk-proj-RECOGNISABLE-4f2a9c");
    ProviderConnectionView custom;
    custom.provider.id = QStringLiteral("my-gateway");
    custom.provider.name = QStringLiteral("My Gateway");
    // The selected provider is the one the support text mentions. As it has a custom definition,
    // the text says only Custom, without its id, name or address.
    custom.selected = true;
    custom.customDefinition = CustomProviderDefinition{};
    custom.customDefinition->baseURL = QUrl(QStringLiteral("https://gateway.example/v1?token=") + key);
    custom.customDefinition->headers.insert(QStringLiteral("Authorization"), QStringLiteral("Bearer ") + key);
    t.cloud.snapshot.providers = {custom};
    t.cloud.recentChecks = {"req_2", "req_1"};
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();

    t.view.click("aboutCopySupportInfo");
    t.settle();
    ASSERT_EQ(t.pasteboard.changeCount(), 1);
    // An absent plain text type reads as an empty string, which then fails the comparison instead
    // of dereferencing nothing.
    const QString copied = QString::fromUtf8(t.pasteboard.data(0, PasteboardType::plainText).value_or(QByteArray()));
    // The recent checks keep the order in which the cloud double lists them, req_2 before req_1.
    EXPECT_EQ(copied,
              "Parlavent 2.3.1 (linux) · Debian GNU/Linux 12 · Custom · signed out\nRecent checks: req_2, req_1");
    EXPECT_FALSE(copied.contains("RECOGNISABLE"));
    // Case is ignored so that one check covers the id my-gateway, the name My Gateway and the
    // host.
    EXPECT_FALSE(copied.contains("gateway", Qt::CaseInsensitive));
    EXPECT_TRUE(t.shows("aboutCopied"));
    EXPECT_FALSE(t.shows("aboutCopySupportInfo"));
    EXPECT_EQ(t.announcer.texts(), QStringList{"Copied"});

    // The confirmation runs on the harness clock, so its end can be tested to the millisecond: at
    // 1999 ms it still shows, and one more makes 2000 and brings the button back.
    t.view.clock.advance(1999ms);
    t.settle();
    EXPECT_TRUE(t.shows("aboutCopied"));
    t.view.clock.advance(1ms);
    t.settle();
    EXPECT_FALSE(t.shows("aboutCopied"));
    EXPECT_TRUE(t.shows("aboutCopySupportInfo"));
}

TEST(AboutView, TheAppResultsSwitchReadsAndWritesTheSetting)
{
    AboutFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // Nothing is stored yet, so this is the default: on.
    EXPECT_TRUE(t.view.property("aboutAppResultsSwitch", "checked").toBool());
    // One gathered line is waiting, so that turning the switch off has something to discard.
    t.defaults.write(SettingKeys::inlineProbeReportsPending, QByteArray(R"({"lines":[{"app":"x"}]})"));
    t.view.click("aboutAppResultsSwitch");
    t.settle();
    EXPECT_EQ(t.defaults.stored(SettingKeys::inlineProbeReports), false);
    EXPECT_EQ(t.defaults.read(SettingKeys::inlineProbeReportsPending), R"({"lines":[]})");  // nothing gathered goes out
    EXPECT_FALSE(t.view.property("aboutAppResultsSwitch", "checked").toBool());

    // The change goes through the reporter, not the switch. A control that has been clicked could
    // hold on to its own value; this shows that it still follows the setting afterwards.
    t.appResults.setOn(true);  // turned on elsewhere
    t.settle();
    EXPECT_TRUE(t.view.property("aboutAppResultsSwitch", "checked").toBool());
}

TEST(AboutView, OtherAppsAskTheDevicesOnceShownAndMarkOwnedApps)
{
    AboutFixture t;
    t.devices = QStringList{"Chrome"};
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.settle();
    // One request serves all three entries.
    EXPECT_EQ(t.deviceRequests, 1);
    QStringList actions;
    for (QQuickItem* action : t.view.findAll("otherAppAction"))
        actions << action->property("text").toString();
    // The device named Chrome marks the extension as owned, so the first action turns into Yours
    // while the other two keep their link texts.
    EXPECT_EQ(actions, (QStringList{"✓ Yours", "Open ↗", "See all ↗"}));
    EXPECT_EQ(t.otherApps.label(OtherApps::App::extension), "Parlavent for Chrome and Edge, on your account");
    t.view.click("otherApp.all");
    ASSERT_FALSE(t.links.opened.empty());
    EXPECT_EQ(t.links.opened.back().path(), "/download");
    // Each entry is a Tab stop that Return opens.
    t.links.opened.clear();
    // An item gets active focus only in an active window, so the window is activated before focus
    // is forced.
    t.view.window()->requestActivate();
    // Focus starts on the entry just before the last, so a single Tab has to land on otherApp.all.
    t.view.find("otherApp.web")->forceActiveFocus(Qt::TabFocusReason);
    t.view.pressKey(Qt::Key_Tab);
    EXPECT_TRUE(t.view.find("otherApp.all")->hasActiveFocus());
    t.view.pressKey(Qt::Key_Return);
    // The list was emptied above, so this one link came from Return and not from the earlier
    // click.
    ASSERT_EQ(t.links.opened.size(), 1u);
    EXPECT_EQ(t.links.opened.back().path(), "/download");
}

TEST(AboutView, AcknowledgmentsListTheShippedLibrariesAndCloseOnReturn)
{
    AboutFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    // The sheet does not exist until it is opened, which is why find() is used here and not
    // shows().
    EXPECT_FALSE(t.view.find("acknowledgmentsSheet"));
    t.view.window()->resize(700, 900);  // room for the whole sheet
    t.view.window()->requestActivate();
    // What the sheet covers is hidden from a screen reader while it shows, as it is from the eyes.
    const auto readsShowing = [&](const char* name) {
        // The item must be in the view and have an accessible interface, as both pointers are used
        // directly.
        return !QAccessible::queryAccessibleInterface(t.view.find(name))->state().invisible;
    };
    // Checked before the sheet opens, so that the later false can be put down to the sheet.
    EXPECT_TRUE(readsShowing("aboutAcknowledgments"));
    t.view.click("aboutAcknowledgments");
    t.settle();
    ASSERT_TRUE(t.view.find("acknowledgmentsSheet"));
    EXPECT_FALSE(readsShowing("aboutAcknowledgments"));
    EXPECT_TRUE(readsShowing("acknowledgmentsDone"));
    const auto cells = t.view.findAll("acknowledgment");
    // The number comes from the list itself, so adding a library needs no change here.
    EXPECT_EQ(cells.size(), qsizetype(acknowledgmentsList().size()));
    // Two to a row, in the list's order.
    EXPECT_EQ(t.view.geometry(cells[0]).top(), t.view.geometry(cells[1]).top());
    // The third cell starts the second row, so it lies below the first.
    EXPECT_GT(t.view.geometry(cells[2]).top(), t.view.geometry(cells[0]).top());
    EXPECT_TRUE(t.shows("noticesBox"));
    // The full height, which the enlarged window leaves room for; in a smaller one the box may be
    // shorter.
    EXPECT_EQ(t.view.find("noticesBox")->height(), 220);
    EXPECT_EQ(t.view.text("noticesText"), "Qt: LGPL 3.0\n");
    EXPECT_FALSE(t.shows("noticesMissing"));

    // Done holds the keys, and Tab keeps to the sheet over the window: Done and the notices, whose
    // box outlines itself in the accent while they hold the keys.
    const auto focused = [&] {
        // With no focused item the name is empty, so lost focus fails a comparison and does not
        // crash the test.
        QQuickItem* item = t.view.window()->activeFocusItem();
        return item ? item->objectName().toStdString() : std::string();
    };
    EXPECT_EQ(focused(), "acknowledgmentsDone");
    t.view.pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "noticesText");
    // The border is a grouped property: it is read as an object first, and its width from that
    // object.
    EXPECT_EQ(t.view.find("noticesBox")->property("border").value<QObject*>()->property("width").toInt(), 2);
    t.view.pressKey(Qt::Key_Tab);
    EXPECT_EQ(focused(), "acknowledgmentsDone");
    t.view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "noticesText");
    t.view.pressKey(Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focused(), "acknowledgmentsDone");

    // The last Shift+Tab left the focus on Done, so Return presses it and closes the sheet.
    t.view.pressKey(Qt::Key_Return);
    t.settle();
    EXPECT_FALSE(t.view.find("acknowledgmentsSheet"));
    EXPECT_EQ(focused(), "aboutAcknowledgments") << "the keys go back where the sheet came from";
    EXPECT_TRUE(readsShowing("aboutAcknowledgments"));
}

// In the Settings window at its default size the pane scrolls in the detail area, under the
// header and above the window's footer: the sheet still shows whole, Done within the window,
// drawn over everything that follows the pane.
TEST(AboutView, TheAcknowledgmentsSheetShowsWholeInTheSettingsWindow)
{
    AboutFixture t;
    t.make();
    // The pane sits in a clipping Flickable from y 64 to the window's bottom at 620, so a sheet
    // drawn inside that area would be cut off. The red footer follows the pane in the Column and
    // by default paints over what comes before it; its colour is what the count below looks for.
    ASSERT_TRUE(t.view.load(R"(import QtQuick
import Parlavent
Item {
    width: 940
    height: 620
    property QtObject about
    property QtObject acknowledgments
    Flickable {
        x: 256
        y: 64
        width: 684
        height: 556
        clip: true
        contentHeight: column.implicitHeight
        Column {
            id: column
            width: parent.width
            AboutView { width: column.width; about: root.about; acknowledgments: root.acknowledgments }
            Rectangle { objectName: "footer"; width: column.width; height: 80; color: "#ff0000" }
        }
    }
    id: root
})",
                            {{"about", QVariant::fromValue<QObject*>(t.about.get())},
                             {"acknowledgments", QVariant::fromValue<QObject*>(&t.acknowledgments)}}))
        << t.view.errors().toStdString();
    t.view.click("aboutAcknowledgments");
    t.settle();
    QQuickItem* done = t.view.find("acknowledgmentsDone");
    QQuickItem* box = t.view.find("noticesBox");
    ASSERT_TRUE(done && box);
    EXPECT_LE(t.view.geometry(done).bottom(), 620);
    EXPECT_GE(box->height(), 120);  // shorter than 220 if need be: its text scrolls
    const QImage shot = t.view.grab();
    const QRectF boxRect = t.view.geometry(box);
    int red = 0;
    // Samples every fourth point, starting two in from the edges to leave out the border. Points
    // are in the scene's 940 by 620 and are scaled to the picture, which may have more pixels: at
    // double size, x 100 reads pixel 200.
    for (int y = int(boxRect.top()) + 2; y < int(boxRect.bottom()) - 2; y += 4)
        for (int x = int(boxRect.left()) + 2; x < int(boxRect.right()) - 2; x += 4)
            red += QColor(shot.pixel(x * shot.width() / 940, y * shot.height() / 620)) == QColor(0xff0000);
    EXPECT_EQ(red, 0) << "what follows the pane is drawn over the notices";
    // The veil lies under the sheet: the prominent Done keeps its dark fill.
    const QPointF doneEdge(t.view.geometry(done).left() + 5, t.view.geometry(done).center().y());
    const QColor doneFill(shot.pixel(int(doneEdge.x() * shot.width() / 940), int(doneEdge.y() * shot.height() / 620)));
    // Lightness runs from 0 to 255, so a value under 120 lies in the darker half.
    EXPECT_LT(doneFill.lightness(), 120) << doneFill.name().toStdString();
}

// The outcome of a check wraps beside the button rather than being cut.
TEST(AboutView, ALongUpdateStatusWraps)
{
    AboutFixture t;
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.view.click("about.checkForUpdates");
    t.updater.report(AppUpdateStatus::noFeed);
    t.settle();
    QQuickItem* status = t.view.find("about.updateStatus");
    ASSERT_TRUE(status);
    // The three checks belong together: the text is not cut, it takes more than one line, and it
    // ends within the 560 that load() gives the pane.
    EXPECT_FALSE(status->property("truncated").toBool());
    EXPECT_GT(status->property("lineCount").toInt(), 1);
    EXPECT_LE(t.view.geometry(status).right(), 560);
}

TEST(Acknowledgments, NoticesAreReadOnlyWhenTheyAreUtf8)
{
    QTemporaryDir folder;
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(folder.filePath(name));
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        // The file is closed and flushed when the QFile is destroyed on return, before the path is
        // read again.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    EXPECT_EQ(readNoticesFile(write("empty.txt", "")), QString());  // an empty box, not the missing line
    // The byte 0xff cannot occur in UTF-8, so the whole file is refused and not repaired with
    // replacement characters. A missing file gives the same nullopt.
    EXPECT_EQ(readNoticesFile(write("bad.txt", "\xff\xfe broken")), std::nullopt);
    EXPECT_EQ(readNoticesFile(folder.filePath("missing.txt")), std::nullopt);
    // The shipped notices hold every listed project's licence.
    const auto& shipped = noticesFileText();
    ASSERT_TRUE(shipped);
    // Each name is looked for as a heading between equals signs, so a mention inside another
    // licence does not count.
    for (const char* name : {"Qt 6", "QCoro", "ICU", "QtKeychain", "CLD2", "eSpeak NG", "CMU Pronouncing Dictionary", "OpenSSL"})
        EXPECT_TRUE(shipped->contains(QStringLiteral("==== %1 ====").arg(name))) << name;
}

TEST(AboutView, TheMissingNoticesLineAndALongTextThatScrollsInItsBox)
{
    AboutFixture t;
    ViewHarness missing;
    // nullopt stands for notices that could not be read and shows the line about it; an empty
    // string would give an empty box.
    AcknowledgmentsModel none{std::nullopt};
    ASSERT_TRUE(missing.load("AcknowledgmentsSheet", {{"acknowledgments", QVariant::fromValue<QObject*>(&none)}}))
        << missing.errors().toStdString();
    EXPECT_TRUE(missing.find("noticesMissing")->isVisible());
    EXPECT_FALSE(missing.find("noticesBox")->isVisible());

    ViewHarness longText;
    AcknowledgmentsModel many{QStringLiteral("line\n").repeated(500)};
    ASSERT_TRUE(longText.load("AcknowledgmentsSheet", {{"acknowledgments", QVariant::fromValue<QObject*>(&many)}}))
        << longText.errors().toStdString();
    EXPECT_EQ(longText.find("noticesBox")->height(), 220);
    QQuickItem* scroll = longText.find("noticesScroll");
    EXPECT_GT(scroll->property("contentHeight").toDouble(), 220);
    // The keys scroll it, within its ends.
    longText.find("noticesText")->forceActiveFocus(Qt::TabFocusReason);
    const auto contentY = [&] { return scroll->property("contentY").toDouble(); };
    // The furthest the text can scroll is its height less the visible height: 1000 of text in a
    // view of 200 gives 800.
    const double bottom = scroll->property("contentHeight").toDouble() - scroll->height();
    // Each position builds on the one before. Down moves 40, Page Down moves the view's height
    // less 40, and Up goes back 40: with a height of 200 that is 40, 200, 160. End and Home go to
    // the ends, where a further Down or Up changes nothing.
    const struct {
        Qt::Key key;
        double expected;
    } steps[] = {{Qt::Key_Down, 40}, {Qt::Key_PageDown, 40 + scroll->height() - 40}, {Qt::Key_Up, scroll->height() - 40},
                 {Qt::Key_End, bottom}, {Qt::Key_Down, bottom}, {Qt::Key_Home, 0}, {Qt::Key_Up, 0}};
    for (const auto& step : steps) {
        longText.pressKey(step.key);
        EXPECT_DOUBLE_EQ(contentY(), step.expected) << step.key;
    }
    ViewHarness shortText;
    AcknowledgmentsModel one{QStringLiteral("line\n")};
    ASSERT_TRUE(shortText.load("AcknowledgmentsSheet", {{"acknowledgments", QVariant::fromValue<QObject*>(&one)}}));
    // The sheets hold 500 lines and one line; both harnesses are still alive, so their heights can
    // be compared directly.
    EXPECT_EQ(longText.root()->height(), shortText.root()->height());  // the sheet does not grow with the text
}

// The pane as a person sees it, light and dark. With PARLAVENT_RENDER_DIR set the pictures are
// written there (docs/ui holds the ones in the documentation).
TEST(AboutView, RendersThePaneLightAndDark)
{
    // This setting is static and would carry over into later tests, so it is turned on before the
    // pane loads and off again at the end.
    QmlMotion::setDrawsStillEverywhere(true);
    const QString folder = qEnvironmentVariable("PARLAVENT_RENDER_DIR");
    AboutFixture t;
    t.feedback.configured = true;
    t.devices = QStringList{"portal"};
    t.updater.report(AppUpdateStatus::upToDate);
    ASSERT_TRUE(t.load()) << t.view.errors().toStdString();
    t.settle();
    // The same loaded pane is recoloured and drawn twice, so a change of scheme while it shows is
    // covered as well.
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        t.view.setColorScheme(scheme);
        const QImage image = t.view.grab();
        ASSERT_FALSE(image.isNull());
        // Without a folder both pictures are still drawn and checked for null; only the writing is
        // left out.
        if (!folder.isEmpty())
            image.save(QStringLiteral("%1/about-%2.png").arg(folder, scheme == ColorScheme::dark ? "dark" : "light"));
    }
    QmlMotion::setDrawsStillEverywhere(false);
}
