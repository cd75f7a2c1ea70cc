#pragma once
// The local language test before a text is sent for checking: a text the recogniser is sure is
// in a language outside the accepted list is skipped, and the skip says whether the service
// offers that language at all.

#include <QString>
#include <QStringList>

#include <optional>

class LanguageRecognizer;

struct LanguageSkip {
    enum class Reason { notChecked, unsupportedLanguage };
    QString language;  // as the recogniser gives it (with a script subtag, say)
    Reason reason = Reason::unsupportedLanguage;
    friend bool operator==(const LanguageSkip&, const LanguageSkip&) = default;
};

// None when the text may be sent: fewer than 20 letters, no sure guess (confidence below 0.95 or
// undetermined), or a guess whose base language is in `accepted`.
std::optional<LanguageSkip> languageSkip(const QString& text, const QStringList& accepted, const QStringList& offered,
                                         const LanguageRecognizer& recognizer);
