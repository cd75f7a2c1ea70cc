#pragma once
// The platform's natural-language recogniser: the single most likely language of a text, with
// how sure it is. The Linux one is Cld2LanguageRecognizer; tests use FixedLanguageRecognizer.

#include <QString>

#include <optional>

struct LanguageHypothesis {
    QString language;  // a language tag, such as "de" or "zh-Hant"
    double probability;  // 0 to 1
};

class LanguageRecognizer {
public:
    virtual ~LanguageRecognizer() = default;
    // None when the recogniser has no guess at all.
    virtual std::optional<LanguageHypothesis> dominantLanguage(const QString& text) const = 0;
};

// Gives the same hypothesis for every text.
class FixedLanguageRecognizer final : public LanguageRecognizer {
public:
    explicit FixedLanguageRecognizer(std::optional<LanguageHypothesis> hypothesis) : m_hypothesis(std::move(hypothesis)) {}
    std::optional<LanguageHypothesis> dominantLanguage(const QString&) const override { return m_hypothesis; }

private:
    std::optional<LanguageHypothesis> m_hypothesis;
};
