#include "app/menu_bar_fixture.h"
#include "app/status_item.h"
#include "ui/palette.h"
#include "ui/qml_engine.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMenu>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

namespace {
QMenu* trayMenu()
{
    for (QWidget* widget : QApplication::allWidgets())
        if (widget->objectName() == "tray")
            return qobject_cast<QMenu*>(widget);
    return nullptr;
}
QAction* entry(QMenu* menu, const QString& name)
{
    for (QAction* action : menu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}
}  // namespace

// The tray's stand-in view: a menu of the model's rows whose entries send their tiles.
TEST(StatusItem, TheTrayMenuShowsTheRowsAndSendsTiles)
{
    MenuBarFixture f;
    StatusItem item(f.controller, f.clock);
    item.install();
    QMenu* menu = trayMenu();
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(0, 0));
    EXPECT_TRUE(f.controller.isOpen());

    QStringList entries;
    QAction* quit = nullptr;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            continue;
        entries << action->text();
        if (action->objectName() == "Quit Parlavent")
            quit = action;
    }
    EXPECT_EQ(entries.first(), QStringLiteral("Settings\u2026"));
    EXPECT_EQ(entries.last(), "Quit Parlavent");
    ASSERT_NE(quit, nullptr);
    menu->hide();
    EXPECT_FALSE(f.controller.isOpen());
    quit->trigger();
    EXPECT_EQ(f.quits, 1);
}

TEST(StatusItem, TogglesShowTheirStateAndLeaveTheMenuOpen)
{
    MenuBarFixture f;
    f.inlineSettings.on = true;
    StatusItem item(f.controller, f.clock);
    QMenu* menu = trayMenu();
    ASSERT_NE(menu, nullptr);
    menu->popup(QPoint(0, 0));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(menu));

    QAction* marks = entry(menu, "Marks as you type");
    ASSERT_NE(marks, nullptr);
    EXPECT_TRUE(marks->isCheckable());
    EXPECT_TRUE(marks->isChecked());
    QAction* pause = entry(menu, "Pause for 1 Hour");
    ASSERT_NE(pause, nullptr);
    EXPECT_FALSE(pause->isChecked());
    EXPECT_FALSE(entry(menu, "New Draft")->isCheckable());

    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pause).center());
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_TRUE(f.controller.isOpen());
    EXPECT_TRUE(entry(menu, "Pause for 1 Hour")->isChecked());

    marks = entry(menu, "Marks as you type");
    menu->setActiveAction(marks);
    QTest::keyClick(menu, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_TRUE(menu->isVisible());
    EXPECT_FALSE(f.inlineSettings.on);
    EXPECT_FALSE(entry(menu, "Marks as you type")->isChecked());

    // Any other entry closes it.
    QAction* draft = entry(menu, "New Draft");
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(draft).center());
    EXPECT_FALSE(menu->isVisible());
    EXPECT_FALSE(f.controller.isOpen());
    EXPECT_EQ(f.write.shows, 1);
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
