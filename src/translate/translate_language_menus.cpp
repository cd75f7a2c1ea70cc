/*
 * Turns the card's translation state and the stored language preferences into chip labels, menu
 * rows and pop-up menus. The choice lists feed languageMenuRows, which adds check marks and
 * enabled states, and openLanguageMenu turns those rows into menu items. A pick goes back to the
 * model, which does the work; nothing about the current choice is kept here, so each call reads
 * the model and store afresh. Both are held by reference and must outlive this object.
 */
#include "translate/translate_language_menus.h"

#include "model/language_names.h"
#include "model/language_tags.h"
#include "profiles/profile_store.h"
#include "translate/translate_model.h"
#include "ui/menu_anchor.h"

#include <QMenu>
#include <QPointer>
#include <QVariantMap>

TranslateLanguageMenus::TranslateLanguageMenus(TranslateModel& model, ProfileStore& store) : m_model(model), m_store(store) {}

// An unknown name gives none, and callers differ in what they make of that: the chip methods treat
// anything but "source" as the target, while openLanguageMenu refuses to open.
std::optional<TranslateSide> TranslateLanguageMenus::side(const QString& name)
{
    if (name == u"source")
        return TranslateSide::source;
    if (name == u"target")
        return TranslateSide::target;
    return std::nullopt;
}

std::vector<TranslateChoice> TranslateLanguageMenus::targetChoices() const
{
    std::vector<TranslateChoice> rows =
        translationTargetChoices(m_store.yourLanguage(), m_store.recentTranslateTargets(), m_store.writingLanguage());
    if (!m_model.context().isReadOnly)
        return rows;
    // The reading language goes to the front and may repeat a language already among the rows, so
    // the list is passed through uniqueLanguageChoices afterwards.
    rows.insert(rows.begin(), TranslateChoice{m_store.readingLanguage(), TranslateChoice::Role::reading});
    return uniqueLanguageChoices(rows);
}

std::vector<TranslateChoice> TranslateLanguageMenus::sourceChoices() const
{
    return translationSourceChoices(m_model.detected(), m_store.yourLanguage(), m_store.translateTarget());
}

QString TranslateLanguageMenus::chipValue(const QString& name, bool bare) const
{
    const std::optional<TranslationResult> shown = m_model.shownResult();
    if (side(name) == TranslateSide::source) {
        // A source the user chose wins over the detected one and is named without "(detected)",
        // even while an older result is still on show.
        if (m_model.source())
            return capitalizedLanguageName(*m_model.source());
        if (!shown) {
            // Sizes the pending chip only: nothing is known yet.
            const QString placeholder = capitalizedLanguageName(m_store.translateTarget());
            return bare ? placeholder : TranslateTexts::tr("%1 (detected)").arg(placeholder);
        }
        // With a result on show but no nameable source language, the chip says "Unknown" rather
        // than falling back to the placeholder.
        const std::optional<QString> detected = translationSourceName(*shown);
        if (!detected)
            return TranslateTexts::tr("Unknown");
        return bare ? *detected : TranslateTexts::tr("%1 (detected)").arg(*detected);
    }
    return capitalizedLanguageName(targetCode());
}

QString TranslateLanguageMenus::targetCode() const
{
    // The result on show comes before the chosen target. If a German result is kept while a French
    // one loads, the chip still says German, in step with the text under it. Without a result it
    // is the chosen target, then the stored preference for this kind of text.
    if (const std::optional<TranslationResult> shown = m_model.shownResult())
        return shown->target;
    if (m_model.target())
        return *m_model.target();
    return m_model.context().isReadOnly ? m_store.readingLanguage() : m_store.translateTarget();
}

QString TranslateLanguageMenus::chipAccessibleName(const QString& name) const
{
    if (side(name) == TranslateSide::source)
        return TranslateTexts::tr("From %1. Choose the language the text is in").arg(chipValue(name, false));
    return TranslateTexts::tr("Into %1. Choose the language to translate into").arg(plainLanguageName(targetCode()));
}

bool TranslateLanguageMenus::chipPending(const QString& name) const
{
    // Any result on show settles both chips. Before that a source is pending unless chosen, while
    // the target of read-only text is never pending, because the reading language stands in for a
    // missing choice.
    if (m_model.shownResult())
        return false;
    if (side(name) == TranslateSide::source)
        return !m_model.source();
    return !m_model.target() && !m_model.context().isReadOnly;
}

QVariantList TranslateLanguageMenus::languageMenuRows(TranslateSide side) const
{
    // Unlike the target's check mark, which needs a result, the source's works from the chosen
    // language or else the detected one.
    const std::optional<QString> currentSource = m_model.source() ? m_model.source() : m_model.detected();
    const std::optional<TranslationResult> shown = m_model.shownResult();
    QVariantList rows;
    const std::vector<TranslateChoice> choices = side == TranslateSide::source ? sourceChoices() : targetChoices();
    for (const TranslateChoice& choice : choices) {
        // Tags are compared by base code, so two regional tags with the same base count as one
        // language for both the check mark and the enabled state.
        const QString base = baseLanguageCode(choice.tag);
        bool checked = false;
        bool enabled = true;
        if (side == TranslateSide::source) {
            checked = currentSource && baseLanguageCode(*currentSource) == base;
        } else {
            checked = shown && baseLanguageCode(shown->target) == base;
            // Translating a language into itself is ruled out by disabling its row. While the
            // source is unknown every target row stays enabled.
            enabled = !currentSource || baseLanguageCode(*currentSource) != base;
        }
        rows << QVariantMap{{QStringLiteral("title"), capitalizedLanguageName(choice.tag)},
                            {QStringLiteral("subtitle"), subtitle(side, choice.role)},
                            {QStringLiteral("tag"), choice.tag},
                            {QStringLiteral("checked"), checked},
                            {QStringLiteral("enabled"), enabled}};
    }
    return rows;
}

QString TranslateLanguageMenus::subtitle(TranslateSide side, TranslateChoice::Role role) const
{
    using Role = TranslateChoice::Role;
    if (side == TranslateSide::source)
        return role == Role::detected ? TranslateTexts::tr("detected") : QString();
    // For read-only text only the reading language gets a subtitle; "default" and "recent" belong
    // to text the user writes.
    if (m_model.context().isReadOnly)
        return role == Role::reading ? TranslateTexts::tr("your language") : QString();
    if (role == Role::yourLanguage)
        return TranslateTexts::tr("default");
    return role == Role::recent ? TranslateTexts::tr("recent") : QString();
}

void TranslateLanguageMenus::openLanguageMenu(QObject* anchor, const QString& name)
{
    auto* menuAnchor = qobject_cast<MenuAnchor*>(anchor);
    const std::optional<TranslateSide> picking = side(name);
    // These checks come before the menu is allocated, so a refusal leaves nothing behind.
    // Requiring a result also means a pending chip opens no menu.
    if (!menuAnchor || !picking || !m_model.shownResult())
        return;
    auto* menu = new QMenu;
    menu->addSection(*picking == TranslateSide::source ? TranslateTexts::tr("From") : TranslateTexts::tr("Translate into"));
    // The menu items can outlast the card. The guarded pointer turns null when the model is
    // destroyed, so a late click does nothing.
    const QPointer<TranslateModel> model(&m_model);
    for (const QVariant& entry : languageMenuRows(*picking)) {
        const QVariantMap row = entry.toMap();
        // The subtitle goes in the menu's second column, where key names usually sit.
        QString title = row["title"].toString();
        if (const QString subtitle = row["subtitle"].toString(); !subtitle.isEmpty())
            title += QLatin1Char('\t') + subtitle;
        QAction* item = MenuAnchor::menuItem(
            title,
            [model, side = *picking, tag = row["tag"].toString()] {
                if (model)
                    model->chooseLanguage(side, tag);
            },
            menu);
        item->setCheckable(true);
        item->setChecked(row["checked"].toBool());
        item->setEnabled(row["enabled"].toBool());
        menu->addAction(item);
    }
    menu->addSeparator();
    // This row chooses no language itself: it sets the side being picked, and the model's picker
    // takes over from there.
    menu->addAction(MenuAnchor::menuItem(
        TranslateTexts::tr("Other languages\u2026"),
        [model, side = *picking] {
            if (model)
                model->setPicking(side);
        },
        menu));
    menuAnchor->popUpBelow(menu);
}

void TranslateLanguageMenus::openProfileMenu(QObject* anchor, const QString& menuTitle)
{
    auto* menuAnchor = qobject_cast<MenuAnchor*>(anchor);
    // No result is needed here, unlike the language menus, so the profile can be switched while
    // the first translation is still running.
    if (!menuAnchor)
        return;
    auto* menu = new QMenu;
    menu->addSection(menuTitle);
    const QPointer<TranslateModel> model(&m_model);
    for (const WritingProfile& profile : m_store.profiles()) {
        // The item captures the profile's id as a string, not the loop's reference, which is gone
        // by the time the item is clicked.
        QAction* item = MenuAnchor::menuItem(
            profile.name,
            [model, id = profile.id.toString()] {
                if (model)
                    model->chooseProfile(id);
            },
            menu);
        item->setCheckable(true);
        // Compared by id alone, so a profile edited in the store since the card took its copy
        // still shows as the current one.
        item->setChecked(profile.id == m_model.profile().id);
        menu->addAction(item);
    }
    menu->addSeparator();
    menu->addAction(MenuAnchor::menuItem(
        TranslateTexts::tr("Edit Profiles\u2026"),
        [model] {
            if (model)
                Q_EMIT model->editProfilesRequested();
        },
        menu));
    menuAnchor->popUpBelow(menu);
}
