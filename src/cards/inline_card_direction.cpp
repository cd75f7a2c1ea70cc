/*
 * Turns the state of a translate card's model into the names, flags and menu rows of its two
 * language chips, and a picked row into a new translation. makeMenu() gathers the rows for one
 * side, and addRows() gives each row an action that ends in choose(). choose() writes the code to
 * the model and has it translate again. Languages are compared by base code, so regional variants
 * count as one language.
 */
#include "cards/inline_card_direction.h"

#include "model/language_names.h"
#include "model/language_tags.h"
#include "profiles/profile_store.h"
#include "ui/menu_anchor.h"

#include <QCollator>
#include <QCoreApplication>
#include <QMenu>
#include <QPointer>

#include <algorithm>

namespace {

// Lends its translation context to tr(), so the texts here are looked up under InlineRewriteCard.
struct InlineCardDirectionTexts {
    Q_DECLARE_TR_FUNCTIONS(InlineRewriteCard)
};

bool sameLanguage(const QString& a, const QString& b)
{
    return baseLanguageCode(a) == baseLanguageCode(b);
}

}  // namespace

InlineCardDirection::InlineCardDirection(InlineRewriteCardModel& model, std::function<QStringList()> pickableLanguages)
    : m_model(model), m_pickableLanguages(std::move(pickableLanguages))
{
}

QString InlineCardDirection::fromName() const
{
    // A picked source outranks what the translation reports. "Unknown" covers a result that names
    // no source.
    if (m_model.source())
        return capitalizedLanguageName(*m_model.source());
    if (m_model.translated())
        return translationSourceName(*m_model.translated()).value_or(InlineCardDirectionTexts::tr("Unknown"));
    // Only sizes the pending chip's placeholder.
    return capitalizedLanguageName(m_model.store().translateTarget());
}

QString InlineCardDirection::intoCode() const
{
    // A pick shows at once, before its translation is back. With neither pick nor result the
    // stored language stands in, or English when there is none.
    if (m_model.target())
        return *m_model.target();
    if (m_model.translated())
        return m_model.translated()->target;
    return m_model.store().yourLanguage().value_or(QStringLiteral("en"));
}

QString InlineCardDirection::intoName() const
{
    return capitalizedLanguageName(intoCode());
}

bool InlineCardDirection::fromPending() const
{
    // A picked side already has its final name, so it does not wait for the result.
    return !m_model.translated() && !m_model.source();
}

bool InlineCardDirection::intoPending() const
{
    return !m_model.translated() && !m_model.target();
}

bool InlineCardDirection::takesClicks() const
{
    return m_model.translated() && m_model.phase().kind != InlineRewriteCardModel::Phase::Case::loading && !m_model.isArriving();
}

QString InlineCardDirection::fromAccessibleName() const
{
    return InlineCardDirectionTexts::tr("From %1. Choose the language the text is in").arg(fromName());
}

QString InlineCardDirection::intoAccessibleName() const
{
    return InlineCardDirectionTexts::tr("Into %1. Choose the language to translate into").arg(plainLanguageName(intoCode()));
}

std::optional<QString> InlineCardDirection::currentSource() const
{
    // Empty when nothing was picked or detected; then no From row is checked and no target row is
    // disabled.
    return m_model.source() ? m_model.source() : m_model.detected();
}

std::vector<InlineCardDirection::Row> InlineCardDirection::fromRows() const
{
    const std::optional<QString> current = currentSource();
    std::vector<Row> rows;
    for (const TranslateChoice& choice : m_model.sourceChoices()) {
        Row row{capitalizedLanguageName(choice.tag), QString(), choice.tag};
        // Compared by base code, so a detected "en-US" checks a row tagged "en".
        row.checked = current && sameLanguage(*current, choice.tag);
        if (choice.role == TranslateChoice::Role::detected)
            row.subtitle = InlineCardDirectionTexts::tr("detected");
        rows.push_back(row);
    }
    return rows;
}

std::vector<InlineCardDirection::Row> InlineCardDirection::intoRows() const
{
    if (!m_model.translated())
        return {};
    const std::optional<QString> current = currentSource();
    std::vector<Row> rows;
    for (const TranslateChoice& choice : m_model.targetChoices()) {
        Row row{capitalizedLanguageName(choice.tag), QString(), choice.tag};
        row.checked = sameLanguage(choice.tag, m_model.translated()->target);
        // Translating a language into itself is ruled out: with a French source the French row
        // stays in the list but cannot be chosen.
        row.enabled = !current || !sameLanguage(*current, choice.tag);
        if (choice.role == TranslateChoice::Role::yourLanguage)
            row.subtitle = InlineCardDirectionTexts::tr("default");
        else if (choice.role == TranslateChoice::Role::recent)
            row.subtitle = InlineCardDirectionTexts::tr("recent");
        rows.push_back(row);
    }
    return rows;
}

std::vector<InlineCardDirection::Row> InlineCardDirection::otherLanguageRows(const std::optional<QString>& excluded) const
{
    std::vector<Row> rows;
    // An unset function gives no rows, as in the helper that addRows() builds for a pick.
    for (const QString& code : m_pickableLanguages ? m_pickableLanguages() : QStringList()) {
        Row row{capitalizedLanguageName(code), QString(), code};
        row.enabled = !excluded || !sameLanguage(*excluded, code);
        rows.push_back(row);
    }
    QCollator collator{QLocale(interfaceLocale())};
    // Sorted by title under the interface language's rules, not by code. The stable sort keeps
    // equal titles in the order they came.
    std::stable_sort(rows.begin(), rows.end(),
                     [&](const Row& a, const Row& b) { return collator.compare(a.title, b.title) < 0; });
    return rows;
}

void InlineCardDirection::addRows(QMenu& menu, Side side, const std::vector<Row>& rows) const
{
    // The action may fire after the card or this object has gone, so it holds a guarded pointer to
    // the model and not `this`. It makes a new helper for the pick, without a language list
    // because choose() does not use one.
    const QPointer<InlineRewriteCardModel> model(&m_model);
    for (const Row& row : rows) {
        QString title = row.title;
        if (!row.subtitle.isEmpty())
            title += QLatin1Char('\t') + row.subtitle;
        QAction* item = MenuAnchor::menuItem(
            title,
            [model, side, tag = row.tag] {
                if (model)
                    InlineCardDirection(*model, {}).choose(side, tag);
            },
            &menu);
        // Only the current row is checkable, so a click on another row cannot leave a check mark
        // of its own.
        item->setCheckable(row.checked);
        item->setChecked(row.checked);
        item->setEnabled(row.enabled);
        menu.addAction(item);
    }
}

QMenu* InlineCardDirection::makeMenu(Side side) const
{
    if (!takesClicks())
        return nullptr;
    auto* menu = new QMenu;
    menu->addSection(side == Side::from ? InlineCardDirectionTexts::tr("From") : InlineCardDirectionTexts::tr("Translate into"));
    addRows(*menu, side, side == Side::from ? fromRows() : intoRows());
    menu->addSeparator();
    // The submenu is a child of the menu because addMenu() takes no ownership; deleting the menu
    // deletes both.
    auto* others = new QMenu(InlineCardDirectionTexts::tr("Other languages"), menu);
    // Any language may be the source, so From excludes none. Into disables the source's language
    // here as intoRows() does.
    addRows(*others, side, otherLanguageRows(side == Side::from ? std::nullopt : currentSource()));
    menu->addMenu(others);
    return menu;
}

void InlineCardDirection::showMenu(Side side, MenuAnchor& anchor) const
{
    if (QMenu* menu = makeMenu(side))
        anchor.popUpBelow(menu);
}

void InlineCardDirection::choose(Side side, const QString& code) const
{
    if (side == Side::from)
        m_model.setSource(code);
    else
        m_model.setTarget(code);
    // Runs after the language is stored, so the new translation uses it.
    m_model.retry();
}
