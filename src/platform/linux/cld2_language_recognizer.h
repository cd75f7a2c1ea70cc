#pragma once
// The language recogniser on Linux: CLD2. CLD2 reports no probability; the share of the text in
// its top language stands for it, and a result CLD2 marks unreliable, or one over fewer than
// `minimumSureBytes` of letters, counts as a bare guess.

#include "platform/language_recognizer.h"

class Cld2LanguageRecognizer final : public LanguageRecognizer {
public:
    static constexpr int minimumSureBytes = 120;
    std::optional<LanguageHypothesis> dominantLanguage(const QString& text) const override;
};
