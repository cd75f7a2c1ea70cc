/*
 * Tests native menus opened from a Qt Quick view, and the symbol images drawn from SVG resources.
 * The menu tests give an anchor a view, open a menu and inspect it through openMenu, which returns
 * null when none is open. The symbol tests render images and examine their pixels for ink, colour
 * and shape rather than comparing them with stored pictures.
 */
#include "support/ui/view_harness.h"
#include "ui/menu_anchor.h"
#include "ui/symbol_image_provider.h"

#include <QAccessible>
#include <QDir>
#include <QMenu>

#include <gtest/gtest.h>

// Popping up must do nothing both before a view is set and with an item that belongs to no window.
// The counter shows that the choice's action is not run in place of the menu.
TEST(MenuAnchorView, OpensNothingWithoutAViewOnScreen)
{
    MenuAnchor anchor;
    int runs = 0;
    anchor.popUpChoices(QList<MenuAnchor::Choice>{{"One", true, true, [&] { ++runs; }}});
    EXPECT_EQ(anchor.openMenu(), nullptr);
    QQuickItem detached;
    anchor.setView(&detached);
    anchor.popUpChoices(QList<MenuAnchor::Choice>{{"One", true, true, [&] { ++runs; }}});
    EXPECT_EQ(anchor.openMenu(), nullptr);
    EXPECT_EQ(runs, 0);
}

TEST(MenuAnchorView, ChoicesRunOnlyTheirOwnActionAndPlaceTheFirstCheckedOne)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("import QtQuick\nItem { width: 120; height: 24 }"));
    MenuAnchor anchor;
    anchor.setView(view.root());
    QStringList ran;
    // The two flags are checked, then enabled. B and C are both checked, so B, the first of them,
    // must become the current item; C also shows that a disabled choice keeps its check mark.
    anchor.popUpChoices(QList<MenuAnchor::Choice>{{"A", false, true, [&] { ran << "A"; }},
                                                  {"B", true, true, [&] { ran << "B"; }},
                                                  {"C", true, false, [&] { ran << "C"; }}});
    QMenu* menu = anchor.openMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->actions()[1]->isChecked());
    EXPECT_TRUE(menu->actions()[2]->isChecked());
    EXPECT_FALSE(menu->actions()[2]->isEnabled());
    // The item over the view is the current one: the arrows move from it, and a screen reader
    // reads it as focused.
    EXPECT_EQ(menu->activeAction(), menu->actions()[1]);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
    ASSERT_TRUE(accessible && accessible->childCount() == 3);
    EXPECT_TRUE(accessible->child(1)->state().focused);
    EXPECT_FALSE(accessible->child(0)->state().focused);
    menu->actions()[0]->trigger();
    EXPECT_EQ(ran, QStringList{"A"});
    menu->close();
    // No event loop runs here, so deferred deletions must be delivered by hand before the anchor
    // can be seen to have let go of the menu.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(anchor.openMenu(), nullptr);  // released once closed
}

TEST(MenuAnchorView, MenuBelowOpensUnderTheViewsLeftEdge)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("import QtQuick\nItem { width: 120; height: 24 }"));
    MenuAnchor anchor;
    anchor.setView(view.root());
    auto* menu = new QMenu;
    menu->addAction(MenuAnchor::menuItem(
        "Copy", [] {}, menu));
    anchor.popUpBelow(menu);
    ASSERT_EQ(anchor.openMenu(), menu);
    // The view is 24 high, so y = 28 puts the menu 4 below its bottom edge.
    const QPoint expected = view.root()->mapToGlobal(QPointF(0, 28)).toPoint();
    EXPECT_EQ(menu->pos(), expected);
    EXPECT_EQ(menu->activeAction(), menu->actions()[0]) << "the first item is the current one";
    menu->close();
}

// Qt reads "&" as the marker of a mnemonic; the titles, writing contexts and app names among
// them, must show their "&" as written, in choice menus and built menus with their submenus.
TEST(MenuAnchorView, AmpersandsShowAsWritten)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("import QtQuick\nItem { width: 120; height: 24 }"));
    MenuAnchor anchor;
    anchor.setView(view.root());
    anchor.popUpChoices(QList<MenuAnchor::Choice>{{"Medical & healthcare", true, true, {}}, {"Legal", false, true, {}}});
    QMenu* menu = anchor.openMenu();
    ASSERT_TRUE(menu);
    // iconText gives the title with mnemonic markers taken out, so a lone "&" left in the action's
    // text would be missing here.
    EXPECT_EQ(menu->actions()[0]->iconText(), "Medical & healthcare");
    EXPECT_EQ(menu->actions()[1]->iconText(), "Legal");
    menu->close();

    auto* built = new QMenu;
    // The section and submenu titles go in through Qt's own calls and the last item through
    // menuItem; by either route the "&" must come out exactly once.
    built->addSection("Q&A");
    QMenu* submenu = built->addMenu("Turn Off in R&D Notes");
    submenu->addAction(MenuAnchor::menuItem(
        "Fish & chips", [] {}, submenu));
    anchor.popUpBelow(built);
    EXPECT_EQ(built->actions()[0]->iconText(), "Q&A");
    EXPECT_EQ(built->actions()[1]->iconText(), "Turn Off in R&D Notes");
    EXPECT_EQ(submenu->actions()[0]->iconText(), "Fish & chips");
    built->close();
}

TEST(Symbols, EverySymbolDrawsSomethingInItsColour)
{
    const QStringList names = QDir(":/symbols").entryList({"*.svg"});
    // Guards the loop below, which would pass without checking anything if the resource directory
    // were empty.
    EXPECT_GE(names.size(), 50);
    for (QString name : names) {
        // Drops the four characters of ".svg", since render takes the bare symbol name.
        name.chop(4);
        const QImage image = SymbolImageProvider::render(name, QColor(0x0A6F84), 400, QSize(24, 24));
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QRgb pixel = image.pixel(x, y);
                // Skips the soft edges, where dividing the alpha back out of the colour magnifies
                // rounding. At alpha 200 an error of 1 grows to 255 / 200, about 1.3, within the
                // tolerance of 3.
                if (qAlpha(pixel) >= 200) {
                    ++inked;
                    const QColor color = QColor::fromRgba(qUnpremultiply(pixel));
                    EXPECT_NEAR(color.red(), 0x0A, 3) << name.toStdString();
                    EXPECT_NEAR(color.green(), 0x6F, 3) << name.toStdString();
                    EXPECT_NEAR(color.blue(), 0x84, 3) << name.toStdString();
                }
            }
        }
        EXPECT_GT(inked, 3) << name.toStdString();
    }
    for (const char* used : {"xmark", "chevron.down", "cloud", "display", "speaker.wave.2", "checkmark.circle.fill"})
        EXPECT_TRUE(SymbolImageProvider::hasSymbol(used)) << used;
    EXPECT_FALSE(SymbolImageProvider::hasSymbol("no.such.symbol"));
}

TEST(Symbols, TheFilledCrossIsCutWholeAndSymmetric)
{
    // 4 pixels per point of the 24-point grid.
    const QImage image = SymbolImageProvider::render("xmark.circle.fill", Qt::black, 400, QSize(96, 96));
    ASSERT_FALSE(image.isNull());
    // Takes coordinates in grid points: (12, 3) reads pixel (48, 12). Low alpha means the cross is
    // cut through the disc there.
    const auto alphaAt = [&](double x, double y) { return qAlpha(image.pixel(int(x * 4), int(y * 4))); };
    for (double t = -3.5; t <= 3.5; t += 0.5) {  // the bars end 3.7 points from the centre
        EXPECT_LT(alphaAt(12 + t, 12 + t), 60) << t;  // the falling bar
        EXPECT_LT(alphaAt(12 + t, 12 - t), 60) << t;  // the rising bar, whole beside the other
    }
    EXPECT_GT(alphaAt(12, 3), 200);  // the disc around the cross
    // Compares each pixel with its mirror image in the same row, x = 0 with x = 95, and keeps the
    // largest difference. A limit of 40 out of 255 allows for edge smoothing but not for a bar cut
    // short on one side.
    int worst = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            worst = std::max(worst, std::abs(qAlpha(image.pixel(x, y)) - qAlpha(image.pixel(image.width() - 1 - x, y))));
    EXPECT_LT(worst, 40);
}
