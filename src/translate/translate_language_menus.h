#pragma once
// The translation card's language choices: the direction row's chips, the menus under them and
// the profile switch's menu. Reads the card's state from its TranslateModel and acts through it.
// Main thread only.

#include "translate/translation_texts.h"

#include <QString>
#include <QVariantList>

#include <optional>
#include <vector>

class ProfileStore;
class QObject;
class TranslateModel;

// A side of the direction row: the language translated into, or the one translated from.
enum class TranslateSide { target, source };

class TranslateLanguageMenus final {
public:
    TranslateLanguageMenus(TranslateModel& model, ProfileStore& store);

    // "source" or "target"; none for anything else.
    static std::optional<TranslateSide> side(const QString& name);

    std::vector<TranslateChoice> targetChoices() const;
    std::vector<TranslateChoice> sourceChoices() const;
    // The language a chip names, and whether the chip waits for the first result.
    QString chipValue(const QString& side) const;
    bool chipPending(const QString& side) const;
    // The rows of a chip's menu: {title, checked, enabled, tag}; the picker row is the caller's.
    QVariantList languageMenuRows(TranslateSide side) const;
    // Pops up a chip's menu under `anchor` (a MenuAnchor).
    void openLanguageMenu(QObject* anchor, const QString& side);
    // Pops up the profile switch's menu under `anchor` (a MenuAnchor).
    void openProfileMenu(QObject* anchor, const QString& menuTitle);

private:
    TranslateModel& m_model;
    ProfileStore& m_store;
};
