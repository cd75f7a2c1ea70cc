#pragma once
// The rules and texts every translation surface shares: the rows of the language menus, the
// names of a result's direction, the title and detail of each translation error, the other target
// to offer for text already in the target language, and the short-selection rule of the reading
// card. Pure functions; callers pass the profile store's languages in.

#include "model/translation.h"

#include <QCoreApplication>
#include <QString>

#include <optional>
#include <vector>

// The texts of the translation surfaces, in the interface language: TranslateTexts::tr("…").
struct TranslateTexts {
    Q_DECLARE_TR_FUNCTIONS(Translate)
};
// The interface locale's name for a code, uncapitalised; the code itself when it has none.
QString plainLanguageName(const QString& code);

// One row of a language menu.
struct TranslateChoice {
    enum class Role { detected, yourLanguage, writingLanguage, recent, reading };
    QString tag;
    Role role = Role::detected;
    friend bool operator==(const TranslateChoice&, const TranslateChoice&) = default;
};

// Drops every choice whose base language came earlier; the first one wins, order kept.
std::vector<TranslateChoice> uniqueLanguageChoices(const std::vector<TranslateChoice>& choices);
// Your language, the first three recent targets, the writing language; repeats dropped.
std::vector<TranslateChoice> translationTargetChoices(const std::optional<QString>& yourLanguage, const QStringList& recent,
                                                      const QString& writingLanguage);
// The detected language, the writing language (the default target), your language; repeats dropped.
std::vector<TranslateChoice> translationSourceChoices(const std::optional<QString>& detected,
                                                      const std::optional<QString>& yourLanguage, const QString& writingLanguage);

// The detected source's name, capitalised; none for "und".
std::optional<QString> translationSourceName(const TranslationResult& result);
// "French → English", or "Translate to english" when the source was not detected.
QString translationDirectionLabel(const TranslationResult& result);

struct TranslateErrorMessage {
    QString title;
    std::optional<QString> detail;
    friend bool operator==(const TranslateErrorMessage&, const TranslateErrorMessage&) = default;
};
// The lines a failed translation shows. `directionChosen`: the user picked a source or a target.
TranslateErrorMessage translateErrorMessage(const TranslateError& error, const QString& text, bool directionChosen,
                                            const QString& defaultTarget);

// The language to offer when the text is already in `target`: your language, else the default
// target, whichever names another language; none otherwise.
std::optional<QString> otherTranslateTarget(const QString& target, const QString& defaultTarget,
                                            const std::optional<QString>& yourLanguage);

// "Short for", "Idiom", "Set phrase", "Term", "Word", "Sentence".
QString explanationKindTitle(Explanation::Kind kind);

// At most 4 words (split at white space, trimmed) and fewer than 31 UTF-16 units.
bool isShortSelection(const QString& text);
