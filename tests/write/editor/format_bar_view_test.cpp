/*
 * Checks a formatting bar at two levels: by calling it directly and by clicking in the loaded view
 * that is given the bar. The tests assign `perform` to collect the commands the bar sends, so a
 * press is judged by what reaches that callback. The heading level travels the other way: the
 * caller sets it, and the title, the value and the menu's check mark follow.
 */
#include "support/ui/view_harness.h"
#include "ui/menu_anchor.h"
#include "write/editor/format_bar.h"

#include <QAction>
#include <QMenu>

#include <gtest/gtest.h>

namespace {

TEST(FormatBar, EachControlPerformsItsOwnCommandOnce)
{
    FormatBar bar;
    std::vector<Markdown::Command> performed;
    bar.perform = [&](Markdown::Command command) { performed.push_back(command); };
    using Markdown::Command;
    const std::vector<FormatBar::Item> items = FormatBar::itemList();
    // The 14 entries carry nine commands between them. Activating one of the other five must
    // perform nothing, or `performed` would grow longer than `expected`.
    ASSERT_EQ(items.size(), 14u);
    std::vector<Markdown::Command> expected;
    for (size_t i = 0; i < items.size(); ++i) {
        bar.activate(int(i));
        if (items[i].command)
            expected.push_back(*items[i].command);
    }
    EXPECT_EQ(performed, expected);
    // `expected` was built from the bar's own list, so a match with it cannot show that a command
    // is absent from both. The literal list pins the commands and their order.
    EXPECT_EQ(expected,
              (std::vector<Command>{{Command::bold},
                                    {Command::italic},
                                    {Command::strikethrough},
                                    {Command::bulletList},
                                    {Command::numberedList},
                                    {Command::checklist},
                                    {Command::quote},
                                    {Command::code},
                                    {Command::link}}));
    EXPECT_EQ(items[0].help, QStringLiteral("Bold Ctrl+B"));
    EXPECT_EQ(items[2].help, QStringLiteral("Strikethrough Ctrl+Shift+X"));
    EXPECT_EQ(items[6].help, QStringLiteral("Bulleted list Ctrl+Shift+8"));
    EXPECT_EQ(items[10].help, QStringLiteral("Quote"));
    EXPECT_EQ(items[11].symbol, QStringLiteral("chevron.left.forwardslash.chevron.right"));
    EXPECT_EQ(bar.headingHelp(), QStringLiteral("Heading Ctrl+Alt+1\u20133"));
}

TEST(FormatBar, HeadingControlShowsTheCaretsLevel)
{
    FormatBar bar;
    EXPECT_EQ(bar.headingTitle(), QStringLiteral("H"));
    EXPECT_EQ(bar.headingValue(), QStringLiteral("None"));
    // Level 5 has a title but lies beyond the menu's three entries, so no entry may be checked.
    bar.setHeadingLevel(5);
    EXPECT_EQ(bar.headingTitle(), QStringLiteral("H5"));
    EXPECT_EQ(bar.headingValue(), QStringLiteral("Level 5"));
    std::unique_ptr<QMenu> menu(bar.makeHeadingMenu());
    for (QAction* item : menu->actions())
        EXPECT_FALSE(item->isChecked());

    bar.setHeadingLevel(2);
    std::vector<Markdown::Command> performed;
    bar.perform = [&](Markdown::Command command) { performed.push_back(command); };
    menu.reset(bar.makeHeadingMenu());
    const QList<QAction*> items = menu->actions();
    ASSERT_EQ(items.size(), 3);
    EXPECT_EQ(items[1]->text(), QStringLiteral("Heading 2"));
    EXPECT_TRUE(items[1]->isChecked());
    EXPECT_FALSE(items[0]->isChecked() || items[2]->isChecked());
    EXPECT_EQ(items[2]->shortcut(), QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_3));
    // Choosing an entry sends the command and leaves the level at 2. The new level has to come
    // back through `setHeadingLevel`.
    items[2]->trigger();
    EXPECT_EQ(performed, (std::vector<Markdown::Command>{Markdown::Command::headingLevel(3)}));
    EXPECT_EQ(bar.headingLevel(), 2);
}

TEST(FormatBar, ViewShowsTheControlsAndClicksPerform)
{
    FormatBar bar;
    bar.setHeadingLevel(1);
    std::vector<Markdown::Command> performed;
    bar.perform = [&](Markdown::Command command) { performed.push_back(command); };
    // Declared after the bar it shows, so it is destroyed first and does not outlive the pointer
    // handed to it.
    ViewHarness view;
    ASSERT_TRUE(view.load(QStringLiteral("FormatBar"), {{QStringLiteral("bar"), QVariant::fromValue<QObject*>(&bar)}}))
        << view.errors().toStdString();
    EXPECT_EQ(view.text(QStringLiteral("format.heading.title")), QStringLiteral("H1"));
    view.click(QStringLiteral("format.italic"));
    view.click(QStringLiteral("format.link"));
    EXPECT_EQ(performed, (std::vector<Markdown::Command>{{Markdown::Command::italic}, {Markdown::Command::link}}));
    bar.setHeadingLevel(std::nullopt);
    // Lets the view take up the cleared level before its title is read.
    view.settle();
    EXPECT_EQ(view.text(QStringLiteral("format.heading.title")), QStringLiteral("H"));
}

}  // namespace
