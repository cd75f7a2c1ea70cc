/*
 * Turns text into words with IPA transcriptions, made from the ARPAbet phones a pronouncing
 * dictionary returns. pronouncedWords splits the text at white space and hands each word to
 * ipaForms, which cleans it into a lookup key and converts the pronunciations worth showing.
 * arpabetToIPA does the conversion: legalOnsetLength divides the consonants between two vowels so
 * that a stress mark lands at the start of its syllable, and vowelIPA chooses the vowel symbols
 * from stress and the phones that follow. The phone tables are built on first use and shared from
 * then on.
 */
#include "translate/phonetic_transcription.h"

#include "common/icu_text.h"

#include <QSet>

#include <algorithm>

#include <unordered_map>

namespace {

// Lookup tables keyed by phones without their stress digits. The vowel keys also define what
// isVowelPhone accepts, so the vowels with an empty symbol must stay listed: without their entry
// they would be treated as consonants and left out of the transcription.
struct PhoneTables {
    // Empty for the vowels decided by context (AH, AO, ER, IY, UW).
    std::unordered_map<QString, QString> vowels;
    std::unordered_map<QString, QString> consonants;
    // Clusters of two or three consonants that can begin a syllable, joined by single spaces just
    // as legalOnsetLength joins them. Single consonants are decided there, not here.
    QSet<QString> legalOnsets;
};

const PhoneTables& phoneTables()
{
    static const PhoneTables tables = [] {
        PhoneTables built;
        const std::pair<const char16_t*, const char16_t*> vowels[] = {
            {u"AA", u"ɑː"}, {u"AE", u"æ"}, {u"AH", u""}, {u"AO", u""}, {u"AW", u"aʊ"},
            {u"AY", u"aɪ"}, {u"EH", u"e"}, {u"ER", u""}, {u"EY", u"eɪ"}, {u"IH", u"ɪ"},
            {u"IY", u""}, {u"OW", u"oʊ"}, {u"OY", u"ɔɪ"}, {u"UH", u"ʊ"}, {u"UW", u""},
        };
        for (const auto& [arpabet, ipa] : vowels)
            built.vowels.emplace(QString::fromUtf16(arpabet), QString::fromUtf16(ipa));
        const std::pair<const char16_t*, const char16_t*> consonants[] = {
            {u"B", u"b"}, {u"CH", u"tʃ"}, {u"D", u"d"}, {u"DH", u"ð"}, {u"F", u"f"}, {u"G", u"ɡ"},
            {u"HH", u"h"}, {u"JH", u"dʒ"}, {u"K", u"k"}, {u"L", u"l"}, {u"M", u"m"}, {u"N", u"n"},
            {u"NG", u"ŋ"}, {u"P", u"p"}, {u"R", u"r"}, {u"S", u"s"}, {u"SH", u"ʃ"}, {u"T", u"t"},
            {u"TH", u"θ"}, {u"V", u"v"}, {u"W", u"w"}, {u"Y", u"j"}, {u"Z", u"z"}, {u"ZH", u"ʒ"},
        };
        for (const auto& [arpabet, ipa] : consonants)
            built.consonants.emplace(QString::fromUtf16(arpabet), QString::fromUtf16(ipa));
        for (const char16_t* onset : {u"P R", u"P L", u"B R", u"B L", u"T R", u"D R", u"K R", u"K L", u"G R",
                                      u"G L", u"F R", u"F L", u"TH R", u"SH R", u"S P", u"S T", u"S K", u"S M",
                                      u"S N", u"S L", u"S W", u"S F", u"T W", u"D W", u"K W", u"G W", u"TH W",
                                      u"P Y", u"B Y", u"F Y", u"V Y", u"M Y", u"K Y", u"HH Y", u"S P R",
                                      u"S P L", u"S T R", u"S K R", u"S K W", u"S K L", u"S P Y", u"S K Y"})
            built.legalOnsets.insert(QString::fromUtf16(onset));
        return built;
    }();
    return tables;
}

bool isVowelPhone(QStringView bare)
{
    return phoneTables().vowels.contains(bare.toString());
}

void appendConsonantIPA(QString& out, QStringView bare)
{
    // A phone that is not in the table adds nothing to the output.
    const auto& consonants = phoneTables().consonants;
    if (const auto found = consonants.find(bare.toString()); found != consonants.end())
        out += found->second;
}

QString bareForm(QStringView phone)
{
    // Dropping everything but letters removes the stress digit: "AH0" becomes "AH".
    QString bare;
    for (const QChar c : phone)
        if (c.isLetter())
            bare += c;
    return bare;
}

bool isKeyCharacter(char32_t scalar)
{
    return scalar == U'\'' || icu_text::isLetterOrNumber(scalar);
}

// The lookup key of a written word: typographic apostrophes made plain, the ends trimmed of
// everything but letters, digits and apostrophes, lower-cased.
QString pronunciationKey(QStringView word)
{
    // For example, “Don’t,” in typographic quotes becomes "don't". A word made of punctuation
    // alone ends up empty, which ipaForms treats as not found.
    QString plain = word.toString();
    plain.replace(QChar(0x2019), QChar(u'\''));
    const QStringView view = plain;
    qsizetype begin = 0;
    qsizetype end = view.size();
    while (begin < end) {
        const char32_t scalar = icu_text::codePointAt(view, begin);
        if (isKeyCharacter(scalar))
            break;
        // Steps over a surrogate pair as a whole, so the next read does not begin in the middle of
        // a character.
        begin += QChar::requiresSurrogates(scalar) ? 2 : 1;
    }
    while (end > begin) {
        // Going backwards, the start of the last character has to be found first: two units back
        // for a surrogate pair, otherwise one.
        const qsizetype last = end >= 2 && QChar::isLowSurrogate(view[end - 1].unicode())
                && QChar::isHighSurrogate(view[end - 2].unicode())
            ? end - 2
            : end - 1;
        if (isKeyCharacter(icu_text::codePointAt(view, last)))
            break;
        end = last;
    }
    return icu_text::lowercasedRoot(view.sliced(begin, end - begin));
}

}  // namespace

std::vector<PronouncedWord> pronouncedWords(QStringView text, const PronouncingDictionary* dictionary)
{
    std::vector<PronouncedWord> words;
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        while (i < size && icu_text::isWhiteSpace(text[i].unicode()))
            ++i;
        const qsizetype start = i;
        while (i < size && !icu_text::isWhiteSpace(text[i].unicode()))
            ++i;
        // Only white space was left at the end of the text, so there is no further word.
        if (i == start)
            break;
        // The position and length count UTF-16 units of the original text, punctuation included,
        // so they can be used to find the word in it again.
        PronouncedWord word{.text = text.sliced(start, i - start).toString(), .location = start, .length = i - start};
        if (dictionary)
            word.ipa = ipaForms(word.text, *dictionary);
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<QStringList> ipaForms(QStringView word, const PronouncingDictionary& dictionary)
{
    const QString key = pronunciationKey(word);
    if (key.isEmpty())
        return std::nullopt;
    const auto phones = dictionary.phones(key);
    if (phones.empty())
        return std::nullopt;
    QStringList forms{arpabetToIPA(phones.front())};
    const qsizetype mainStress = primaryStressIndex(phones.front());
    for (qsizetype i = 1; i < phones.size(); ++i) {
        // Another pronunciation is added only when its main stress falls on a different vowel, as
        // in "record": "R AH0 K AO1 R D" gives index 1 and "R EH1 K ER0 D" gives 0. Variants with
        // the same stress position are passed over, and the search ends at the first hit, so the
        // list has one or two forms.
        if (primaryStressIndex(phones[i]) != mainStress) {
            forms.append(arpabetToIPA(phones[i]));
            break;
        }
    }
    return forms;
}

qsizetype primaryStressIndex(QStringView phones)
{
    // Each vowel carries one stress digit, so counting digits counts vowels: "AH0 B AW1 T" gives
    // 1. Without a primary stress the first secondary one counts, and without either the result is
    // 0.
    std::optional<qsizetype> secondary;
    qsizetype position = 0;
    for (const QChar c : phones) {
        if (!c.isDigit())
            continue;
        if (c == u'1')
            return position;
        if (c == u'2' && !secondary)
            secondary = position;
        ++position;
    }
    return secondary.value_or(0);
}

qsizetype legalOnsetLength(const std::vector<QStringView>& consonants)
{
    const auto& onsets = phoneTables().legalOnsets;
    // The count must not exceed the number of consonants, or the unsigned subtraction would wrap;
    // the size checks before the calls see to that.
    const auto joinedTail = [&](size_t count) {
        QStringList parts;
        for (size_t i = consonants.size() - count; i < consonants.size(); ++i)
            parts.append(consonants[i].toString());
        return parts.join(u' ');
    };
    // The longest cluster is tried first, since "S T R" would otherwise be cut down to "T R". From
    // "N S T R" three consonants start the next syllable and N closes the one before; "N D" is no
    // listed cluster, so just D moves on.
    if (consonants.size() >= 3 && onsets.contains(joinedTail(3)))
        return 3;
    if (consonants.size() >= 2 && onsets.contains(joinedTail(2)))
        return 2;
    // NG cannot begin a syllable and stays with the vowel before it.
    if (consonants.empty() || consonants.back() == u"NG")
        return 0;
    return 1;
}

QString vowelIPA(QStringView vowel, int stress, const std::vector<QStringView>& following)
{
    const bool stressed = stress == 1 || stress == 2;
    const std::optional<QStringView> next = following.empty() ? std::nullopt : std::optional(following.front());
    if (vowel == u"AH")
        return stressed ? QStringLiteral("ʌ") : QStringLiteral("ə");
    if (vowel == u"ER")
        return stressed ? QStringLiteral("ɝː") : QStringLiteral("ɚ");
    // Only an R directly after the vowel counts; at the end of the word `next` is empty and
    // compares unequal.
    if (vowel == u"AO")
        return next == u"R" ? QStringLiteral("ɔː") : QStringLiteral("ɑː");
    if (vowel == u"IY") {
        if (stressed)
            return QStringLiteral("iː");
        // Unstressed IY is short at the end of a word, when a vowel comes anywhere later, or
        // before a single final S, Z or D, as in "studied". `next` is dereferenced only after the
        // size test has shown that a phone follows.
        const bool vowelLater = std::any_of(following.begin(), following.end(), isVowelPhone);
        const bool endsInSZD = following.size() == 1 && (*next == u"S" || *next == u"Z" || *next == u"D");
        return following.empty() || vowelLater || endsInSZD ? QStringLiteral("i") : QStringLiteral("iː");
    }
    // Unlike IY, an unstressed UW is short only when the very next phone is a vowel.
    if (vowel == u"UW")
        return !stressed && next && isVowelPhone(*next) ? QStringLiteral("u") : QStringLiteral("uː");
    const auto& vowels = phoneTables().vowels;
    const auto found = vowels.find(vowel.toString());
    return found == vowels.end() ? QString() : found->second;
}

QString arpabetToIPA(QStringView phones)
{
    std::vector<QStringView> raw;
    for (const QStringView phone : phones.tokenize(u' ', Qt::SkipEmptyParts))
        raw.push_back(phone);
    // The views in `bare` point into these strings, so the store must stay alive and unchanged
    // while they are in use.
    std::vector<QString> bareStore;
    bareStore.reserve(raw.size());
    for (const QStringView phone : raw)
        bareStore.push_back(bareForm(phone));
    const std::vector<QStringView> bare(bareStore.begin(), bareStore.end());

    const auto vowelCount = std::count_if(bare.begin(), bare.end(), isVowelPhone);
    // A word with one vowel gets no stress mark, as there is no other syllable to set it against.
    const bool marksStress = vowelCount >= 2;

    QString out;
    // Consonants wait here until the next vowel shows how they divide between the two syllables.
    std::vector<QStringView> pending;
    bool firstVowel = true;
    for (size_t i = 0; i < bare.size(); ++i) {
        if (!isVowelPhone(bare[i])) {
            pending.push_back(bare[i]);
            continue;
        }
        // The stress is read from the raw phone because the bare form has lost its digit; a vowel
        // without one counts as unstressed.
        const QChar last = raw[i].back();
        const int stress = last.isDigit() ? last.digitValue() : 0;
        // The consonants before the first vowel all belong to its syllable. Later runs are split:
        // in "K AH0 N T R OW1 L" the run "N T R" has the onset "T R", so N is written, then the
        // stress mark, then "tr", which gives "kənˈtroʊl".
        const qsizetype onset = firstVowel ? qsizetype(pending.size()) : legalOnsetLength(pending);
        firstVowel = false;
        const size_t codaEnd = pending.size() - size_t(onset);
        for (size_t c = 0; c < codaEnd; ++c)
            appendConsonantIPA(out, pending[c]);
        if (marksStress && stress == 1)
            out += QChar(0x02C8);
        else if (marksStress && stress == 2)
            out += QChar(0x02CC);
        for (size_t c = codaEnd; c < pending.size(); ++c)
            appendConsonantIPA(out, pending[c]);
        out += vowelIPA(bare[i], stress, std::vector<QStringView>(bare.begin() + qsizetype(i) + 1, bare.end()));
        pending.clear();
    }
    // What follows the last vowel closes the word; phones without any vowel are also written here,
    // unsplit.
    for (const QStringView consonant : pending)
        appendConsonantIPA(out, consonant);
    return out;
}
