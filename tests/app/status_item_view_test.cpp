#include "app/menu_bar_fixture.h"
#include "app/status_item.h"
#include "support/platform/simulated_workspace.h"
#include "ui/palette.h"
#include "ui/qml_engine.h"

#include <QApplication>
#include <QCursor>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QSystemTrayIcon>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QColor pixelAt(const QImage& image, QPointF at)
{
    return image.pixelColor(QPoint(qFloor(at.x() * image.devicePixelRatio()), qFloor(at.y() * image.devicePixelRatio())));
}
}  // namespace

// Either button toggles the tray; a click right after the panel lost the focus is that same click.
TEST(StatusItem, ClicksToggleTheTray)
{
    MenuBarFixture f;
    SimulatedWorkspace workspace;
    StatusItem item(f.controller, f.clock, &workspace);
    item.iconClicked();
    EXPECT_TRUE(f.controller.isOpen());
    item.iconClicked();
    EXPECT_FALSE(f.controller.isOpen());
}

// A StatusNotifier host tells nothing of the icon's place: the tray opens where the click was,
// under the pointer.
TEST(StatusItem, WithoutTheIconsPlaceTheTrayOpensAtTheClick)
{
    MenuBarFixture f;
    SimulatedWorkspace workspace;
    StatusItem item(f.controller, f.clock, &workspace);
    EXPECT_EQ(item.anchor(), std::nullopt);
    QCursor::setPos(QPoint(700, 12));
    item.iconClicked();
    EXPECT_EQ(item.anchor(), QRect(QCursor::pos(), QSize(1, 1)));
    ASSERT_TRUE(item.panel().window());
    QTRY_VERIFY(item.panel().window()->isVisible());
    const QRect panel = item.panel().window()->geometry();
    EXPECT_EQ(panel.right() + 1, QCursor::pos().x() + 1);  // right edges aligned with the pointer
    EXPECT_GT(panel.top(), QCursor::pos().y());
}

// Trays that only show a menu get one that opens the tray or quits.
TEST(StatusItem, TheFallbackMenuOpensTheTrayOrQuits)
{
    MenuBarFixture f;
    SimulatedWorkspace workspace;
    StatusItem item(f.controller, f.clock, &workspace);
    QStringList entries;
    for (QAction* action : item.fallbackMenu()->actions())
        entries << action->text();
    EXPECT_EQ(entries, (QStringList{"Open Parlavent", "Quit"}));
    item.fallbackMenu()->actions().first()->trigger();
    EXPECT_TRUE(f.controller.isOpen());
    item.fallbackMenu()->actions().last()->trigger();
    EXPECT_FALSE(f.controller.isOpen());
    EXPECT_EQ(f.quits, 1);
}

TEST(StatusItem, TheBadgeShowsUntilTheTrayIsOpenedAndComesBackForANewKey)
{
    MenuBarFixture f;
    SimulatedWorkspace workspace;
    StatusItem item(f.controller, f.clock, &workspace);
    item.install();
    EXPECT_EQ(item.look().badge, std::nullopt);
    EXPECT_EQ(item.icon()->toolTip(), "Parlavent");

    f.updater.available = true;
    f.updater.version = "2.4.0";
    Q_EMIT f.updater.changed();
    MenuBarFixture::settle();
    EXPECT_EQ(item.look().badge, StatusBadge::update);
    EXPECT_EQ(item.icon()->toolTip(), "Parlavent, update available");

    f.controller.openPanel();
    f.controller.closePanel();
    MenuBarFixture::settle();
    EXPECT_EQ(item.look().badge, std::nullopt);  // seen
    EXPECT_EQ(item.icon()->toolTip(), "Parlavent, update available");

    f.updater.version = "2.5.0";
    Q_EMIT f.updater.changed();
    MenuBarFixture::settle();
    EXPECT_EQ(item.look().badge, StatusBadge::update);
}

// The mark in the appearance's ink, the badge at the mark's top right edge.
TEST(StatusItem, TheIconIsDrawnForTheAppearanceWithItsBadge)
{
    initBundledResources();
    const QPointF dot(20, 6);  // the badge's centre
    const QPointF gap(19.0, 9.9);  // inside the mark near the dot, outside the dot
    const QPointF markBody(5, 8);  // the bubble, left of its lines
    for (const ColorScheme scheme : {ColorScheme::light, ColorScheme::dark}) {
        const QColor ink = paletteColor(PaletteToken::textPrimary).resolve(scheme);
        const QImage plain = drawStatusIcon(scheme, std::nullopt, 24, 2);
        EXPECT_EQ(plain.size(), QSize(48, 48));
        EXPECT_EQ(pixelAt(plain, markBody).rgb(), ink.rgb());
        EXPECT_EQ(qAlpha(plain.pixel(0, 47)), 0);

        const QImage update = drawStatusIcon(scheme, StatusBadge::update, 24, 2);
        EXPECT_EQ(pixelAt(update, dot).rgb(), paletteColor(PaletteToken::warning).resolve(scheme).rgb());
        const QImage setup = drawStatusIcon(scheme, StatusBadge::setup, 24, 2);
        EXPECT_EQ(pixelAt(setup, QPointF(17.8, 6)).rgb(), paletteColor(PaletteToken::accent).resolve(scheme).rgb());
        EXPECT_NE(pixelAt(setup, dot).rgb(), paletteColor(PaletteToken::accent).resolve(scheme).rgb());  // a ring
        // The updated note's dot stands free of the mark.
        const QImage updated = drawStatusIcon(scheme, StatusBadge::updated, 24, 2);
        EXPECT_EQ(pixelAt(updated, dot).rgb(), ink.rgb());
        EXPECT_EQ(pixelAt(plain, gap).rgb(), ink.rgb());
        EXPECT_EQ(pixelAt(updated, gap).alpha(), 0);
    }
}

// The launcher's icon, already shown, is the one the status item goes on with: it never leaves
// the tray, and it follows the models from then on.
TEST(StatusItem, TakesOverTheLaunchersIcon)
{
    MenuBarFixture f;
    SimulatedWorkspace workspace;
    auto* shown = new QSystemTrayIcon;
    StatusItem item(f.controller, f.clock, &workspace);
    item.install(shown);
    EXPECT_EQ(item.icon(), shown);
    EXPECT_EQ(shown->parent(), &item);
    EXPECT_FALSE(shown->icon().isNull());
    EXPECT_EQ(shown->toolTip(), "Parlavent");
    f.updater.available = true;
    Q_EMIT f.updater.changed();
    MenuBarFixture::settle();
    EXPECT_EQ(shown->toolTip(), "Parlavent, update available");
}

TEST(StatusItem, WithoutATrayItStopsLookingForTheIconWithOneWarning)
{
    static QStringList messages;
    messages.clear();
    const auto previous = qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& text) {
        if (QByteArray(context.category).endsWith("StatusItem"))
            messages << QStringLiteral("%1 %2").arg(type == QtWarningMsg ? "warning" : "info", text);
    });
    MenuBarFixture f;
    StatusItem item(f.controller, f.clock);
    item.install();  // the offscreen desktop has no tray
    for (int i = 0; i < 20; ++i)
        f.clock.advance(std::chrono::seconds(1));
    // The last look asks the session bus whether a StatusNotifier host holds the icon.
    QTRY_COMPARE(messages.filter("warning").size(), 1);
    qInstallMessageHandler(previous);

    EXPECT_EQ(messages.filter("not placed yet").size(), 4);
    EXPECT_EQ(messages.filter("warning").size(), 1);
    EXPECT_TRUE(messages.last().startsWith("warning"));
}

TEST(StatusItem, TheTrayIconIsTheAppIconsTileInPaletteColours)
{
    initBundledResources();
    const auto coloursOf = [](const QString& path) {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        QSet<QRgb> colours;
        static const QRegularExpression hex(QStringLiteral("#[0-9A-Fa-f]{6}\\b"));
        for (const auto& match : hex.globalMatch(QString::fromUtf8(file.readAll())))
            colours.insert(QColor(match.captured()).rgb());
        return colours;
    };
    QSet<QRgb> palette;
    for (int t = 0; t < paletteTokenCount; ++t) {
        palette.insert(paletteColor(PaletteToken(t)).light.rgb());
        palette.insert(paletteColor(PaletteToken(t)).dark.rgb());
    }
    const QSet<QRgb> tray = coloursOf(":/icons/tray.svg");
    EXPECT_FALSE(tray.isEmpty());
    EXPECT_TRUE(palette.contains(tray));
    EXPECT_EQ(tray, coloursOf(":/icons/app.svg"));

    // Drawn at a tray's size: the tile fills it, the bubble stands in its middle.
    const QImage image = QIcon(":/icons/tray.svg").pixmap(22, 22).toImage();
    ASSERT_EQ(image.size(), QSize(22, 22));
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0);  // a rounded corner
    EXPECT_EQ(image.pixelColor(2, 11).rgb(), QColor(0x18213F).rgb());
    EXPECT_NE(image.pixelColor(15, 10).rgb(), QColor(0x18213F).rgb());
}
