#include "support/view_harness.h"
#include "ui/menu_anchor.h"
#include "ui/symbol_image_provider.h"

#include <QDir>
#include <QMenu>
#include <gtest/gtest.h>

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
    anchor.popUpChoices(QList<MenuAnchor::Choice>{{"A", false, true, [&] { ran << "A"; }},
                                                 {"B", true, true, [&] { ran << "B"; }},
                                                 {"C", true, false, [&] { ran << "C"; }}});
    QMenu* menu = anchor.openMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->activeAction(), menu->actions()[1]);
    EXPECT_FALSE(menu->actions()[2]->isEnabled());
    menu->actions()[0]->trigger();
    EXPECT_EQ(ran, QStringList{"A"});
    menu->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(anchor.openMenu(), nullptr); // released once closed
}

TEST(MenuAnchorView, MenuBelowOpensUnderTheViewsLeftEdge)
{
    ViewHarness view;
    ASSERT_TRUE(view.load("import QtQuick\nItem { width: 120; height: 24 }"));
    MenuAnchor anchor;
    anchor.setView(view.root());
    auto* menu = new QMenu;
    menu->addAction(MenuAnchor::menuItem("Copy", [] {}, menu));
    anchor.popUpBelow(menu);
    ASSERT_EQ(anchor.openMenu(), menu);
    const QPoint expected = view.root()->mapToGlobal(QPointF(0, 28)).toPoint();
    EXPECT_EQ(menu->pos(), expected);
    menu->close();
}

TEST(Symbols, EverySymbolDrawsSomethingInItsColour)
{
    const QStringList names = QDir(":/symbols").entryList({"*.svg"});
    EXPECT_GE(names.size(), 50);
    for (QString name : names) {
        name.chop(4);
        const QImage image = SymbolImageProvider::render(name, QColor(0x0A6F84), 400, QSize(24, 24));
        ASSERT_FALSE(image.isNull()) << name.toStdString();
        int inked = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) > 128) {
                    ++inked;
                    EXPECT_EQ(QColor(image.pixel(x, y)).rgb() & 0xFFFFFF, 0x0A6F84u) << name.toStdString();
                    break;
                }
        EXPECT_GT(inked, 2) << name.toStdString();
    }
    for (const char* used : {"xmark", "chevron.down", "cloud", "display", "speaker.wave.2", "checkmark.circle.fill"})
        EXPECT_TRUE(SymbolImageProvider::hasSymbol(used)) << used;
    EXPECT_FALSE(SymbolImageProvider::hasSymbol("no.such.symbol"));
}
