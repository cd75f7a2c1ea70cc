#pragma once
// The translate card's title: the From and Into language chips with their menus. Choosing a
// language stores it in the card's model and translates again. The menus are QMenus popped from
// a MenuAnchor under the chip; their subtitles ("detected", "default", "recent") sit in the menu's
// second column. Reads everything from the model on each call; keeps no state. Main thread only.

#include "cards/rewrite_card_model.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class MenuAnchor;
class QAction;
class QMenu;

class InlineCardDirection final {
public:
    // One row of a chip's menu, as the menu shows it.
    struct Row {
        QString title;
        QString subtitle;  // empty: none
        QString tag;
        bool checked = false;
        bool enabled = true;
        friend bool operator==(const Row&, const Row&) = default;
    };
    enum class Side { from, into };

    // `pickableLanguages`: the languages of "Other languages" (the installed voices' languages).
    InlineCardDirection(InlineRewriteCardModel& model, std::function<QStringList()> pickableLanguages);

    QString fromName() const;
    QString intoCode() const;
    QString intoName() const;
    bool fromPending() const;
    bool intoPending() const;
    // The chips take clicks only with a result on screen and nothing loading.
    bool takesClicks() const;
    QString fromAccessibleName() const;
    QString intoAccessibleName() const;

    std::vector<Row> fromRows() const;
    // Empty while no result is on screen (the Into menu then does not open).
    std::vector<Row> intoRows() const;
    // The "Other languages" submenu: the installed voices' languages, `excluded`'s base disabled.
    std::vector<Row> otherLanguageRows(const std::optional<QString>& excluded) const;

    // Builds the chip's menu (owned by the caller); none when that menu does not open now.
    QMenu* makeMenu(Side side) const;
    // Pops the chip's menu up under the anchor's view.
    void showMenu(Side side, MenuAnchor& anchor) const;
    // Stores the chosen code on that side and translates again.
    void choose(Side side, const QString& code) const;

private:
    std::optional<QString> currentSource() const;
    void addRows(QMenu& menu, Side side, const std::vector<Row>& rows) const;

    InlineRewriteCardModel& m_model;
    std::function<QStringList()> m_pickableLanguages;
};
