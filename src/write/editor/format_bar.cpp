/*
 * Keeps the bar's controls in one list and turns a press into a Markdown command. itemList()
 * builds the rows, items() flattens them into maps for QML, and activate() reads an index into
 * that same order, so both must go on using the one list. Commands leave through the perform
 * callback, from the bar and from the heading menu alike. The caret's heading level comes in
 * through setHeadingLevel() and changes only what is displayed.
 */
#include "write/editor/format_bar.h"

#include "ui/key_names.h"
#include "ui/menu_anchor.h"

#include <QMenu>

namespace {

QString withKeys(const QString& label, std::optional<QKeySequence> keys)
{
    return keys ? label + u' ' + shortcutText(*keys) : label;
}

}  // namespace

FormatBar::FormatBar(QObject* parent) : QObject(parent) {}

void FormatBar::setHeadingLevel(std::optional<int> level)
{
    // No level and level 0 are different values here, although headingLevel() reads 0 for both.
    if (level == m_headingLevel)
        return;
    m_headingLevel = level;
    Q_EMIT headingLevelChanged();
}

QString FormatBar::headingTitle() const
{
    return m_headingLevel ? tr("H%1").arg(*m_headingLevel) : tr("H");
}

QString FormatBar::headingValue() const
{
    return m_headingLevel ? tr("Level %1").arg(*m_headingLevel) : tr("None");
}

QString FormatBar::headingHelp() const
{
    // The digits 1 to 3 with Ctrl+Alt, written once as a range.
    QString keys = shortcutText(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_1));
    // Counts on the shortcut text ending in its digit: cutting that one character leaves the
    // modifiers, and the range takes its place.
    keys.chop(1);
    return tr("Heading %1").arg(keys + QStringLiteral("1\u20133"));
}

QString FormatBar::label() const
{
    return tr("Formatting");
}

std::vector<FormatBar::Item> FormatBar::itemList()
{
    using Markdown::Command;
    using Kind = Item::Kind;
    const auto button = [](const char* symbol, const QString& label, std::optional<QKeySequence> keys, Command command) {
        return Item{Kind::button, QString::fromLatin1(symbol), label, withKeys(label, keys), command};
    };
    // The empty command, here and in the heading row, is what makes activate() pass over the row.
    const Item divider{Kind::divider, {}, {}, {}, {}};
    return {
        button("bold", tr("Bold"), QKeySequence(Qt::CTRL | Qt::Key_B), {Command::bold}),
        button("italic", tr("Italic"), QKeySequence(Qt::CTRL | Qt::Key_I), {Command::italic}),
        button("strikethrough", tr("Strikethrough"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_X), {Command::strikethrough}),
        divider,
        Item{Kind::heading, QStringLiteral("chevron.down"), tr("Heading"), {}, {}},
        divider,
        button("list.bullet", tr("Bulleted list"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_8), {Command::bulletList}),
        button("list.number", tr("Numbered list"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_7), {Command::numberedList}),
        button("checklist", tr("Checklist"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_9), {Command::checklist}),
        divider,
        button("text.quote", tr("Quote"), std::nullopt, {Command::quote}),
        button("chevron.left.forwardslash.chevron.right", tr("Code"), std::nullopt, {Command::code}),
        divider,
        button("link", tr("Link"), QKeySequence(Qt::CTRL | Qt::Key_K), {Command::link}),
    };
}

QVariantList FormatBar::items() const
{
    QVariantList list;
    for (const Item& item : itemList()) {
        const char* kind = item.kind == Item::Kind::button ? "button" : item.kind == Item::Kind::divider ? "divider" : "heading";
        list.append(QVariantMap{{QStringLiteral("kind"), QString::fromLatin1(kind)},
                                {QStringLiteral("symbol"), item.symbol},
                                {QStringLiteral("label"), item.label},
                                {QStringLiteral("help"), item.help}});
    }
    return list;
}

void FormatBar::activate(int index)
{
    const std::vector<Item> list = itemList();
    // Negative values are ruled out before the cast to size_t. Index 13 runs the link command, 4
    // (the heading) has no command, and 14 is past the end.
    if (index < 0 || size_t(index) >= list.size() || !list[size_t(index)].command || !perform)
        return;
    perform(*list[size_t(index)].command);
}

QMenu* FormatBar::makeHeadingMenu()
{
    auto* menu = new QMenu;
    // The menu has no parent and deletes itself on closing, so a caller that never shows it has to
    // delete it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (int level = 1; level <= 3; ++level) {
        QAction* item = MenuAnchor::menuItem(
            tr("Heading %1").arg(level),
            [this, level] {
                if (perform)
                    perform(Markdown::Command::headingLevel(level));
            },
            menu);
        item->setCheckable(true);
        // With no heading level, or one above 3, the comparison fails for each item and none is
        // checked.
        item->setChecked(m_headingLevel == level);
        item->setShortcut(QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key(Qt::Key_0 + level)));
        menu->addAction(item);
    }
    return menu;
}

void FormatBar::openHeadingMenu(MenuAnchor* anchor)
{
    // Tested before the menu is built, since a menu that is never shown would never be deleted.
    if (!anchor || !anchor->view())
        return;
    anchor->popUpBelow(makeHeadingMenu());
}
