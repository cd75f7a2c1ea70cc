// The selection pill on the test desktop: text selected with the mouse (xdotool) in the read-only
// field of our text app gets the pill beside it, drawn on screen; its Read aloud speaks the
// selection and its Translate opens Translate for it; a key pressed anywhere takes it away, and a
// selection in an editable field gets none.
#include "capture/ax_attributes.h"
#include "capture/selection_reader.h"
#include "common/clock.h"
#include "overlays/overlay_spots.h"
#include "overlays/selection_pill.h"
#include "platform/language_recognizer.h"
#include "platform/linux/atspi_accessibility_switch.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_mouse_monitor.h"
#include "platform/linux/x11_window_compositing.h"
#include "platform/linux/x11_workspace.h"
#include "speech/speaker.h"
#include "support/inline/inline_fakes.h"
#include "support/overlays/settable_pill_environment.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/fake_speech_synthesizer.h"
#include "support/platform/in_memory_defaults.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

namespace {

// Drags over the read-only area begin near its first letter, so whatever they select must be a
// prefix of this text, however many letters the font fits into the dragged distance.
const QString documentText = u"Pills offer three actions. Select a sentence to read it aloud."_qs;

// Blocks until xdotool has exited, which keeps successive calls in order. The test's own event
// loop does not run meanwhile, so a wait has to follow before the pill can be expected to have
// reacted.
void xdotool(const QStringList& arguments)
{
    QProcess::execute(u"xdotool"_qs, arguments);
}

// Presses at `from`, moves to `to` in steps as a hand does, and releases.
void dragSelect(QPointF from, QPointF to)
{
    xdotool({u"mousemove"_qs, QString::number(int(from.x())), QString::number(int(from.y())), u"mousedown"_qs, u"1"_qs});
    for (int step = 1; step <= 5; ++step) {
        // Five equal steps: over 150 points the pointer stops at 30, 60, 90, 120 and 150. The
        // fifth is `to` itself, so the release needs no move of its own.
        const QPointF at = from + (to - from) * step / 5.0;
        xdotool({u"mousemove"_qs, QString::number(int(at.x())), QString::number(int(at.y()))});
    }
    xdotool({u"mouseup"_qs, u"1"_qs});
}

// Pixels of the rectangle near the colour.
int pixelsNear(const QImage& image, const QRect& rect, QColor colour)
{
    int count = 0;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            // The rectangle may reach past the edge of the image, where there is no pixel to read.
            if (!image.rect().contains(x, y))
                continue;
            const QColor pixel = image.pixelColor(x, y);
            // The three channel differences are added up. For the teal (10, 111, 132), a pixel of
            // (20, 130, 150) is 10 + 19 + 18 = 47 away and counts, while white is 512 away and
            // does not.
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue())
                < 60)
                ++count;
        }
    return count;
}

// Declared ahead because the two classes need each other: the environment keeps a reference to the
// fixture, and the fixture holds the environment as a member. The methods that reach into the
// fixture are therefore defined after it.
class SelectionPillDesktopTest;

// The pill over the test desktop: the X11 mouse and the text app's accessibility.
class DesktopPillEnvironment final : public SettablePillEnvironment {
public:
    explicit DesktopPillEnvironment(SelectionPillDesktopTest& test) : m_test(test) {}
    std::unique_ptr<MouseMonitor> makeMouse() override { return std::make_unique<X11MouseMonitor>(); }
    bool trusted() const override;
    SelectionRead readSelection() override;
    std::optional<QRectF> elementFrame(const AXElement& element) override;
    std::shared_ptr<void> watchWindows(qint64 processId, std::function<void()> moved) override;

private:
    SelectionPillDesktopTest& m_test;
};

class SelectionPillDesktopTest : public ::testing::Test {
protected:
    // The members below are protected, and the environment's methods use the accessibility objects
    // and the reader among them.
    friend class DesktopPillEnvironment;

    void SetUp() override
    {
        SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
        // Access comes before the app and the pill, because the pill's environment answers
        // trusted() from this same switch.
        accessibilitySwitch.requestAccess();
        ASSERT_TRUE(waitForCondition([&] { return accessibilitySwitch.isTrusted(); }, appReactionLimit));
        const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
        ASSERT_FALSE(program.isEmpty());
        QFile entry(applications.filePath(u"org.example.TextApp.desktop"_qs));
        ASSERT_TRUE(entry.open(QIODevice::WriteOnly));
        // The entry's file name gives the app the id org.example.TextApp that the first test
        // expects of the pill, and Exec carries the bare file name of the program started below.
        entry.write(u"[Desktop Entry]\nType=Application\nName=Text App\nCategories=Office;Viewer;\nExec=%1\n"_qs
                        .arg(QFileInfo(program).fileName())
                        .toUtf8());
        // Closing flushes the entry to disk before the workspace is given the directory.
        entry.close();
        workspace = std::make_unique<X11Workspace>(nullptr, QStringList{applications.path()});
        target = std::make_unique<TargetApp>(
            program, QStringList{u"--area"_qs, documentText, u"--line"_qs, u"An editable line of text"_qs, u"--read-only"_qs},
            QStringList{u"QT_ACCESSIBILITY=1"_qs, u"QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1"_qs});
        const AXElement app = target->waitForApplication(ax);
        ASSERT_TRUE(waitForCondition([&] { return target->lines.contains(u"ready"_qs); }));
        // A running app is not enough: the pill works on the application in front, so a drag made
        // before the window is active could go unanswered.
        ASSERT_TRUE(waitForCondition(
            [&] {
                const auto front = workspace->frontmostApplication();
                return front && front->processIdentifier == target->process.processId();
            },
            appReactionLimit));
        area = findByRole(ax, app, AXRole::textArea);
        ASSERT_TRUE(area);
        // Measured once and used for each drag and for the position check, so the app's window has
        // to stay where it is for the rest of the test.
        areaFrame = axFrame(ax, *area);
        ASSERT_TRUE(areaFrame);
        // Not checked here, since only the test of editable text needs the line; it asserts it
        // itself.
        line = findByRole(ax, app, AXRole::textField);

        reader = std::make_unique<SelectionReader>(ax, *workspace, QCoreApplication::applicationPid());
        SelectionPillServices services{
            .environment = environment,
            .workspace = *workspace,
            .clock = Clock::system(),
            .settings = settings,
            .spots = spots,
            .speaker = speaker,
            .ownProcessId = QCoreApplication::applicationPid(),
        };
        services.compositing = &compositing;
        pill = std::make_unique<SelectionPill>(std::move(services));
        // Connected before start(), so that no request can come before there is someone to record
        // it.
        QObject::connect(pill.get(), &SelectionPill::translateRequested,
                         [this](const SelectionContext& context) { translated.push_back(context.text); });
        pill->start();
    }

    // The selection of the area's first line, from a little in to near the end of its first sentence.
    void selectFirstSentence()
    {
        // With the area at (100, 200) the press lands on (108, 212) and the release on (258, 212).
        // The 12 points down return in the first test's check of the pill's height on screen.
        const QPointF from(areaFrame->left() + 8, areaFrame->top() + 12);
        dragSelect(from, from + QPointF(150, 0));
    }

    // Clicks the centre of a segment of the pill as drawn on screen.
    void clickSegment(const QString& name)
    {
        QQuickItem* segment = pill->view()->findChild<QQuickItem*>(name);
        // A failed assertion leaves only this helper; the calling test goes on and then fails at
        // its next wait.
        ASSERT_NE(segment, nullptr);
        // The scene position is relative to the pill's window, so the panel's corner is added to
        // get a place on the screen: a centre at (80, 14) in a panel at (300, 200) is clicked at
        // (380, 214).
        const QPointF centre = segment->mapToScene(QPointF(segment->width() / 2, segment->height() / 2));
        const QPointF at = pill->panel().frame().topLeft() + centre;
        xdotool({u"mousemove"_qs, QString::number(int(at.x())), QString::number(int(at.y())), u"click"_qs, u"1"_qs});
    }

    LinuxAccessibility ax{Clock::system()};
    X11WindowCompositing compositing;
    AtSpiAccessibilitySwitch accessibilitySwitch;
    QTemporaryDir applications;
    std::unique_ptr<X11Workspace> workspace;
    std::unique_ptr<TargetApp> target;
    std::optional<AXElement> area;
    std::optional<AXElement> line;
    std::optional<QRectF> areaFrame;
    std::unique_ptr<SelectionReader> reader;
    DesktopPillEnvironment environment{*this};
    FakeInlineSettings settings;
    InMemoryDefaults defaults;
    OverlaySpots spots{defaults};
    FixedLanguageRecognizer recognizer{LanguageHypothesis{u"en"_qs, 0.9}};
    FakeSpeechSynthesizer synthesizer{{SpeechVoice{.identifier = u"en"_qs, .name = u"English"_qs, .language = u"en-US"_qs}}};
    Speaker speaker{synthesizer, recognizer, [] { return QStringList{u"en-US"_qs}; }};
    std::vector<QString> translated;
    // Last of the members, so it is destroyed first, while the environment, workspace and speaker
    // it was given still exist.
    std::unique_ptr<SelectionPill> pill;
};

bool DesktopPillEnvironment::trusted() const
{
    return m_test.accessibilitySwitch.isTrusted();
}

SelectionRead DesktopPillEnvironment::readSelection()
{
    return m_test.reader->readContext(false, 0.3);
}

std::optional<QRectF> DesktopPillEnvironment::elementFrame(const AXElement& element)
{
    return axFrame(m_test.ax, element);
}

std::shared_ptr<void> DesktopPillEnvironment::watchWindows(qint64 processId, std::function<void()> moved)
{
    return watchAppWindows(m_test.ax, processId, std::move(moved));
}

}  // namespace

TEST_F(SelectionPillDesktopTest, ASelectionInReadOnlyTextGetsThePillWhoseActionsAct)
{
    selectFirstSentence();
    ASSERT_TRUE(waitForCondition([&] { return pill->shown().has_value() && pill->panel().isVisible(); }, appReactionLimit));
    // Refers to the context the pill is showing, so it is used only until Translate hides the
    // pill; the check after that compares with documentText.
    const SelectionContext& read = *pill->shown()->context;
    EXPECT_TRUE(read.isReadOnly);
    // How far 150 points reach depends on the font, so no exact text is expected. An empty text
    // would pass as a prefix too, which is why the length is checked as well.
    EXPECT_TRUE(documentText.startsWith(read.text)) << read.text.toStdString();
    EXPECT_GT(read.text.size(), 5);
    EXPECT_EQ(pill->shown()->bundleID, u"org.example.TextApp"_qs);

    // On screen beside the selection, with the segments' teal symbols drawn.
    QTest::qWait(300);
    const QRect frame = pill->panel().frame().toAlignedRect();
    // The whole screen is grabbed, so the pill's frame can serve directly as a rectangle in the
    // image.
    const QImage screen = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
    const QString shots = qEnvironmentVariable("PARLAVENT_SCREENSHOTS");
    if (!shots.isEmpty())
        screen.save(QDir(shots).filePath(u"selection-pill.png"_qs));
    EXPECT_GT(pixelsNear(screen, frame, QColor(0x0A, 0x6F, 0x84)), 4)
        << "the pill is not drawn at " << frame.x() << "," << frame.y();
    // Compared with the height of the press. For a press at 210, a pill 28 high that ends 4 points
    // above a line starting at 200 has its last row at 195, which is 15 away.
    EXPECT_LT(std::abs(frame.bottom() - (areaFrame->top() + 12)), 40) << "beside the selection";

    clickSegment(u"pillSpeak"_qs);
    ASSERT_TRUE(waitForCondition([&] { return !synthesizer.spoken.empty(); }, appReactionLimit));
    EXPECT_EQ(synthesizer.spoken.back().text, read.text);
    EXPECT_TRUE(pill->shown()) << "Read aloud leaves the pill";

    clickSegment(u"pillTranslate"_qs);
    ASSERT_TRUE(waitForCondition([&] { return !translated.empty(); }, appReactionLimit));
    EXPECT_TRUE(documentText.startsWith(translated.back()));
    EXPECT_FALSE(pill->shown());
    EXPECT_FALSE(speaker.speakingText()) << "hiding stops the pill's own speech";
}

TEST_F(SelectionPillDesktopTest, AKeyTakesThePillAwayAndEditableTextGetsNone)
{
    selectFirstSentence();
    // The pill has to be there first, or its absence after the key would prove nothing.
    ASSERT_TRUE(waitForCondition([&] { return pill->shown().has_value(); }, appReactionLimit));
    xdotool({u"key"_qs, u"Right"_qs});
    ASSERT_TRUE(waitForCondition([&] { return !pill->shown(); }, appReactionLimit));

    ASSERT_TRUE(line);
    const std::optional<QRectF> lineFrame = axFrame(ax, *line);
    ASSERT_TRUE(lineFrame);
    const QPointF from(lineFrame->left() + 6, lineFrame->center().y());
    dragSelect(from, from + QPointF(120, 0));
    // A pill that must not come leaves no condition to wait for, so the event loop runs for a
    // fixed second before the look.
    QTest::qWait(1000);
    EXPECT_FALSE(pill->shown());
}

// A window of ours under the app's (Settings left open behind the document) is not where the
// press lands: the selection over it still gets the pill.
TEST_F(SelectionPillDesktopTest, OurWindowBehindTheAppLeavesItsSelectionsAlone)
{
    QWindow behind;
    behind.setFlags(Qt::Window | Qt::WindowDoesNotAcceptFocus | Qt::WindowStaysOnBottomHint);
    // 40 points larger than the area on each side, so the whole drag passes over this window too.
    behind.setGeometry(areaFrame->adjusted(-40, -40, 40, 40).toAlignedRect());
    behind.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&behind));
    // Showing a window can change which one is active, so the app must be in front again before
    // the drag, as in SetUp.
    ASSERT_TRUE(waitForCondition(
        [&] {
            const auto front = workspace->frontmostApplication();
            return front && front->processIdentifier == target->process.processId();
        },
        appReactionLimit));
    QTest::qWait(300);

    selectFirstSentence();
    EXPECT_TRUE(waitForCondition([&] { return pill->shown().has_value(); }, appReactionLimit));
}
