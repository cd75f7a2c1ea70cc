#include "platform/linux/cld2_language_recognizer.h"

#include <cld2/public/compact_lang_det.h>

#include <cstdio>  // the CLD2 header uses FILE without including it

std::optional<LanguageHypothesis> Cld2LanguageRecognizer::dominantLanguage(const QString& text) const
{
    const QByteArray utf8 = text.toUtf8();
    CLD2::Language languages[3];
    int percents[3] = {0, 0, 0};
    int textBytes = 0;
    bool reliable = false;
    CLD2::DetectLanguageSummary(utf8.constData(), int(utf8.size()), true, languages, percents, &textBytes, &reliable);
    if (languages[0] == CLD2::UNKNOWN_LANGUAGE)
        return std::nullopt;
    // CLD2 gives the share of the text in each language, not how sure it is; on a sentence or two
    // it is often sure of the wrong one (misspelt English reads as Sundanese: "teh" is a word
    // there). Only a reliable guess over a few sentences counts as sure.
    const double share = percents[0] / 100.0;
    const bool sure = reliable && textBytes >= minimumSureBytes;
    return LanguageHypothesis{QString::fromLatin1(CLD2::LanguageCode(languages[0])), sure ? share : share / 2};
}
