#pragma once
// The format bar's decisions: its controls in order (symbol, label, tooltip, command), the heading
// control's title, accessibility value and tooltip, and the heading menu. The bar never edits
// text: every control hands its command to `perform`. FormatBar.qml lays it out.

#include "drafts/markdown.h"

#include <QObject>
#include <QVariantList>

#include <functional>
#include <optional>

class MenuAnchor;
class QMenu;

class FormatBar final : public QObject {
    Q_OBJECT
    // 0 when the caret's line is no heading.
    Q_PROPERTY(int headingLevel READ headingLevel NOTIFY headingLevelChanged)
    Q_PROPERTY(QString headingTitle READ headingTitle NOTIFY headingLevelChanged)
    Q_PROPERTY(QString headingValue READ headingValue NOTIFY headingLevelChanged)
    Q_PROPERTY(QString headingHelp READ headingHelp CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(QVariantList items READ items CONSTANT)
public:
    struct Item {
        enum class Kind { button, divider, heading };
        Kind kind = Kind::button;
        QString symbol;
        QString label;
        QString help;
        std::optional<Markdown::Command> command;
    };

    explicit FormatBar(QObject* parent = nullptr);

    std::function<void(Markdown::Command)> perform;

    int headingLevel() const { return m_headingLevel.value_or(0); }
    void setHeadingLevel(std::optional<int> level);
    QString headingTitle() const;
    QString headingValue() const;
    QString headingHelp() const;
    QString label() const;

    static std::vector<Item> itemList();
    QVariantList items() const;

    // Runs the command of the item at `index`.
    Q_INVOKABLE void activate(int index);
    // The heading menu: Heading 1 to 3, the current level checked, each with its keys.
    QMenu* makeHeadingMenu();
    Q_INVOKABLE void openHeadingMenu(MenuAnchor* anchor);

Q_SIGNALS:
    void headingLevelChanged();

private:
    std::optional<int> m_headingLevel;
};
