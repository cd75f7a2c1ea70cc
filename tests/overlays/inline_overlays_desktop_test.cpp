// The overlays over a real field on the desktop: an editor session over our own text app's area
// holds two issues, and the underline layer draws red-orange lines under both words, shaped to
// its lines where no compositor blends windows, while the badge shows beside the field with its
// count. Run under scripts/with-desktop.sh with and without --compositor.

#include "common/clock.h"
#include "inline/editor_session.h"
#include "inline/shared_inline_checks.h"
#include "overlays/inline_overlays.h"
#include "overlays/overlay_panel.h"
#include "overlays/overlay_spots.h"
#include "platform/linux/linux_accessibility.h"
#include "platform/linux/x11_mouse_monitor.h"
#include "platform/linux/x11_window_compositing.h"
#include "support/inline/editor_session_fixture.h"
#include "support/inline/inline_fakes.h"
#include "support/overlays/settable_overlays_environment.h"
#include "support/platform/desktop_apps.h"
#include "support/platform/desktop_pointer.h"
#include "support/platform/in_memory_defaults.h"
#include "support/platform/simulated_secure_event_input.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

const QString startText = QStringLiteral("I recieve teh letter.");

// Whether some pixel of the row just above the rectangle's bottom is near the colour.
bool hasLineOf(const QImage& screen, const QRectF& word, QColor colour)
{
    for (int y = int(word.bottom()) - 3; y <= int(word.bottom()) + 1; ++y)
        for (int x = int(word.left()) + 1; x < int(word.right()) - 1; ++x) {
            if (!screen.rect().contains(x, y))
                continue;
            const QColor pixel = screen.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) + std::abs(pixel.green() - colour.green())
                    + std::abs(pixel.blue() - colour.blue())
                < 60)
                return true;
        }
    return false;
}

// The underlines are only drawn here: no fix is ever written.
class NoFieldWrites final : public FieldWriter {
public:
    QCoro::Task<WriteResult> replace(qint64, qint64, QString, QString, AXElement) override
    {
        ADD_FAILURE() << "a fix was written";
        co_return WriteResult::writeError(AXError::cannotComplete);
    }
};

}  // namespace

TEST(InlineOverlaysDesktop, UnderlinesShowUnderTheWordsOfARealField)
{
    LinuxAccessibility ax{Clock::system()};
    SKIP_WITHOUT_ACCESSIBILITY_BUS(ax);
    const QString program = qEnvironmentVariable("PARLAVENT_TEXT_APP");
    ASSERT_FALSE(program.isEmpty());
    TargetApp target(program, {QStringLiteral("--area"), startText},
                     {QStringLiteral("QT_ACCESSIBILITY=1"), QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1")});
    const AXElement app = target.waitForApplication(ax);
    ASSERT_TRUE(waitForCondition([&] { return target.lines.contains(QStringLiteral("ready")); }));
    const auto area = findByRole(ax, app, AXRole::textArea);
    ASSERT_TRUE(area);

    SimulatedSecureEventInput secure;
    SharedInlineChecks shared;
    ParagraphMemory memory;
    SettableWritingContext context;
    NoFieldWrites noWrites;
    SettableInlineChecks checks;
    checks.answers = {[](const InlineCheckRequest&) -> InlineCheckReply {
        return InlineEditsReply{
            {EditorSessionFixture::edit(2, u"recieve"_qs, u"receive"_qs), EditorSessionFixture::edit(10, u"teh"_qs, u"the"_qs)},
            u"r1"_qs,
            u"en"_qs};
    }};
    EditorSession session(*area, memory,
                          EditorSessionServices{
                              .accessibility = ax,
                              .secureInput = secure,
                              .clock = Clock::system(),
                              .shared = shared,
                              .checkService = checks,
                              .context = context,
                              .writer = noWrites,
                          });
    session.attach(std::nullopt);
    ASSERT_TRUE(session.tier2());
    session.checkNow();
    ASSERT_TRUE(waitForCondition([&] { return session.visibleIssues().size() == 2; }, appReactionLimit));

    InMemoryDefaults defaults;
    OverlaySpots spots(defaults);
    // See-through over a compositor (scripts/with-desktop.sh --compositor), else shaped.
    const X11WindowCompositing compositing;
    SettableOverlaysEnvironment environment;
    InlineOverlaysServices services{
        .accessibility = ax, .secureInput = secure, .spots = spots, .compositing = &compositing, .environment = environment};
    QStringList opened;
    InlineOverlays overlays(std::move(services));
    QObject::connect(&overlays, &InlineOverlays::openIssueRequested,
                     [&](const InlineIssue& issue, const QRectF&) { opened << issue.original; });
    X11MouseMonitor mouse;
    overlays.listen(mouse);
    overlays.follow(&session);
    // The underlines' places are asked of the app without waiting: they are drawn once answered.
    ASSERT_TRUE(waitForCondition([&] {
        overlays.refresh(session);
        return overlays.marked().size() == 2u;
    }, appReactionLimit));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlays.underlinePanel()));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&overlays.badgePanel()));
    EXPECT_EQ(overlays.badgeModel().state(), InlineBadgeModel::State::issues(2));

    const QColor grammar(0xB0, 0x42, 0x27);
    QImage shot;
    ASSERT_TRUE(waitForCondition(
        [&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return hasLineOf(shot, overlays.marked()[0].rect, grammar) && hasLineOf(shot, overlays.marked()[1].rect, grammar);
        },
        appReactionLimit))
        << "no underline under the words";
    // Under the line the field shows through.
    EXPECT_FALSE(hasLineOf(shot, overlays.marked()[0].rect.translated(0, 8), grammar));
    // The badge beside the field shows the count on its red-orange capsule.
    const QRectF badge = overlays.badgeRect();
    EXPECT_TRUE(waitForCondition(
        [&] {
            shot = QGuiApplication::primaryScreen()->grabWindow(0).toImage();
            return hasLineOf(shot, badge.adjusted(0, 0, 0, -badge.height() / 2 + 3), grammar);
        },
        appReactionLimit));
    if (!qEnvironmentVariableIsEmpty("PARLAVENT_SHOT"))
        shot.save(qEnvironmentVariable("PARLAVENT_SHOT"));

    // A click on a line reaches the app beneath, and the issue under it opens.
    const QPoint onTeh = overlays.marked()[1].rect.center().toPoint();
    clickAt(onTeh);
    EXPECT_TRUE(waitForCondition([&] { return opened == QStringList{u"teh"_qs}; }, appReactionLimit)) << opened.join(u',').toStdString();
    EXPECT_TRUE(waitForCondition(
        [&] {
            session.selectionChanged();
            return session.caret() && session.caret()->location >= 10;
        },
        appReactionLimit));
    session.detach();
}
