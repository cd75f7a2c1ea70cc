#pragma once
// The translation card's language choices: the direction row's chips, the menus under them and
// the profile switch's menu. Reads the card's state from its TranslateModel and acts through it;
// the direction row and the profile switch reach it as the model's `menus`. Main thread only.

#include "translate/translation_texts.h"

#include <QObject>
#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

class ProfileStore;
class TranslateModel;

// A side of the direction row: the language translated into, or the one translated from.
enum class TranslateSide { target, source };

class TranslateLanguageMenus final : public QObject {
    Q_OBJECT
public:
    TranslateLanguageMenus(TranslateModel& model, ProfileStore& store);

    // "source" or "target"; none for anything else.
    static std::optional<TranslateSide> side(const QString& name);

    std::vector<TranslateChoice> targetChoices() const;
    std::vector<TranslateChoice> sourceChoices() const;
    // The language a chip names (`bare`: the reading card's chips, which say "(detected)" nowhere),
    // whether the chip waits for the first result, and what a screen reader says of it.
    Q_INVOKABLE QString chipValue(const QString& side, bool bare) const;
    Q_INVOKABLE bool chipPending(const QString& side) const;
    Q_INVOKABLE QString chipAccessibleName(const QString& side) const;
    // The rows of a chip's menu: {title, subtitle, checked, enabled, tag}; the picker row is the
    // caller's.
    QVariantList languageMenuRows(TranslateSide side) const;
    // Pops up a chip's menu under `anchor` (a MenuAnchor).
    Q_INVOKABLE void openLanguageMenu(QObject* anchor, const QString& side);
    // Pops up the profile switch's menu under `anchor` (a MenuAnchor).
    Q_INVOKABLE void openProfileMenu(QObject* anchor, const QString& menuTitle);

private:
    // The language the target chip names.
    QString targetCode() const;
    QString subtitle(TranslateSide side, TranslateChoice::Role role) const;

    TranslateModel& m_model;
    ProfileStore& m_store;
};
