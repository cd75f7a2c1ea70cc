/*
 * Checks the way from dictionary text to the IPA shown for a word: parsing lines into words with
 * their phone strings, converting phones to IPA, choosing the forms for a word, and cutting a text
 * into words with their ranges. Most cases run on one small sample that mixes good and broken
 * lines. Compressed input is made here with zstd, once with and once without the size in the frame
 * header, and the bundled dictionary is read only at the end.
 */
#include "translate/phonetic_transcription.h"
#include "translate/pronouncing_dictionary.h"

#include <gtest/gtest.h>

#include <zstd.h>

namespace {

// A number in brackets marks a further variant of the same word. The last lines are the awkward
// ones: a word that starts with "(", an empty line, a word without phones, and a word with a
// capital. Five words remain: record, the, schedule, don't and Capital.
const QString pronouncingSampleEntries = QStringLiteral(
    "record R AH0 K AO1 R D\n"
    "record(2) R EH1 K ER0 D\n"
    "record(3) R IH0 K AO1 R D\n"
    "the DH AH0\n"
    "the(2) DH AH1\n"
    "the(3) DH IY0\n"
    "schedule S K EH1 JH UH0 L\n"
    "schedule(2) S K EH1 JH UW0 L\n"
    "don't D OW1 N T\n"
    "(paren P ER0 EH1 N\n"
    "\n"
    "nospace\n"
    "Capital K AE1 P\n");

QStringList ipaList(std::initializer_list<const char16_t*> list)
{
    QStringList out;
    for (const char16_t* form : list)
        out.append(QString::fromUtf16(form));
    return out;
}

// The buffer starts at the worst-case size for this input, so the compressor has room whatever the
// bytes are, and is then cut to what was written.
QByteArray zstdCompressed(const QByteArray& bytes)
{
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(bytes.size()))), Qt::Uninitialized);
    const size_t written = ZSTD_compress(out.data(), size_t(out.size()), bytes.constData(), size_t(bytes.size()), 3);
    out.resize(qsizetype(written));
    return out;
}

// A frame written from a stream, without its size in the header.
QByteArray zstdStreamed(const QByteArray& bytes)
{
    ZSTD_CCtx* context = ZSTD_createCCtx();
    QByteArray out(qsizetype(ZSTD_compressBound(size_t(bytes.size())) + 64), Qt::Uninitialized);
    ZSTD_outBuffer output{out.data(), size_t(out.size()), 0};
    ZSTD_inBuffer input{bytes.constData(), size_t(bytes.size()), 0};
    // The input goes in before the end is announced, so the header is written while the total is
    // still unknown. Passing it all with ZSTD_e_end in the first call would let zstd record the
    // size.
    ZSTD_compressStream2(context, &output, &input, ZSTD_e_continue);
    // Closes the frame; output.pos then holds the full number of bytes written.
    ZSTD_compressStream2(context, &output, &input, ZSTD_e_end);
    ZSTD_freeCCtx(context);
    out.resize(qsizetype(output.pos));
    return out;
}

TEST(PronouncingDictionary, ParsesWordsVariantsAndSkipsBrokenLines)
{
    const PronouncingDictionary dictionary = parsePronouncingDictionary(pronouncingSampleEntries);
    const auto record = dictionary.phones(u"record");
    ASSERT_EQ(record.size(), 3);
    // Variants keep the order of their lines, and the later choice of forms relies on which one
    // comes first.
    EXPECT_EQ(record[0], u"R AH0 K AO1 R D");
    EXPECT_EQ(record[2], u"R IH0 K AO1 R D");
    EXPECT_TRUE(dictionary.phones(u"nospace").empty());
    // A word cut to nothing at its "(" is not filed under the empty word.
    EXPECT_TRUE(dictionary.phones(u"").empty());
    // Words are stored as written; the lookup lower-cases, so this one is never found.
    EXPECT_EQ(dictionary.phones(u"Capital").size(), 1);
    // Counts words, not variants: the three lines for "record" add one.
    EXPECT_EQ(dictionary.size(), 5);

    // More words than the table is first sized for: it grows and keeps every entry.
    QString many;
    many.reserve(240000 * 24);
    for (int i = 0; i < 240000; ++i) {
        const QString word = QString::number(i);
        many.append(u'w').append(word).append(u" AH1\nw").append(word).append(u"(2) AH0\n");
    }
    const PronouncingDictionary grown = parsePronouncingDictionary(many);
    // Each word has two lines, so 480,000 lines give 240,000 words. The first and the last word
    // are then looked up to show that both variants survived the growth.
    EXPECT_EQ(grown.size(), 240000);
    EXPECT_EQ(grown.phones(u"w0").size(), 2);
    EXPECT_EQ(grown.phones(u"w239999").value(1), u"AH0");
}

TEST(PronouncingDictionary, LooksUpWordsOfATextWithTheirForms)
{
    // "record" has three variants but two forms, because the third stresses the same vowel as the
    // first. The further variants of "the" and "schedule" drop out in the same way. Punctuation
    // and quotes around a word are ignored, and a curly apostrophe matches the straight one in the
    // entry. A word with no entry gives no value rather than an empty list.
    const PronouncingDictionary dictionary = parsePronouncingDictionary(pronouncingSampleEntries);
    const struct {
        const char16_t* word;
        std::optional<QStringList> ipa;
    } cases[] = {
        {u"record", ipaList({u"rəˈkɔːrd", u"ˈrekɚd"})},
        {u"the", ipaList({u"ðə"})},
        {u"schedule.", ipaList({u"ˈskedʒʊl"})},
        {u"Schedule", ipaList({u"ˈskedʒʊl"})},
        {u"“don’t”", ipaList({u"doʊnt"})},
        {u"please", std::nullopt},
        {u"Capital", std::nullopt},
        {u"(", std::nullopt},
        {u"—", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ipaForms(QString::fromUtf16(c.word), dictionary), c.ipa) << QString::fromUtf16(c.word).toStdString();
}

TEST(PronouncingDictionary, ConvertsPhoneStringsToIPA)
{
    // The stress mark stands before the consonants that open the stressed syllable and is left out
    // when there is only one vowel, as in "hɝː". AO becomes "ɔː" before R and "ɑː" in the other
    // cases here. The last two rows have no vowel, and an unknown phone with extra spaces, which
    // is skipped.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"AH0 B AW1 T", u"əˈbaʊt"},
        {u"EH1 K S T R AH0", u"ˈekstrə"},
        {u"K AA2 N V ER0 S EY1 SH AH0 N", u"ˌkɑːnvɚˈseɪʃən"},
        {u"HH ER1", u"hɝː"},
        {u"B AO1 R D", u"bɔːrd"},
        {u"F UW1 D", u"fuːd"},
        {u"W AO1 T ER0", u"ˈwɑːtɚ"},
        {u"S IH1 T IY0", u"ˈsɪti"},
        {u"S IH1 T IY0 Z", u"ˈsɪtiz"},
        {u"R IY0 AE1 K T", u"riˈækt"},
        {u"IH1 N F L UW0 AH0 N S", u"ˈɪnfluəns"},
        {u"S IH1 NG IH0 NG", u"ˈsɪŋɪŋ"},
        {u"AE1 NG G ER0", u"ˈæŋɡɚ"},
        // Unstressed IY before two consonants, or one that is not S, Z or D, stays long.
        {u"B IY0 S T", u"biːst"},
        {u"K AO1 F IY0 N", u"ˈkɑːfiːn"},
        // The second vowel follows at once: the mark goes right before it.
        {u"P OW0 EH1 M", u"poʊˈem"},
        {u"S T R", u"str"},
        {u"  K  XX AE1 T ", u"kæt"},
    };
    for (const auto& [phones, ipa] : cases)
        EXPECT_EQ(arpabetToIPA(QString::fromUtf16(phones)), QString::fromUtf16(ipa)) << QString::fromUtf16(phones).toStdString();
}

TEST(PronouncingDictionary, StressIndexAndOnsets)
{
    // The index counts vowels, not phones: AO1 is the second vowel, hence 1. With no primary
    // stress the secondary one is taken, as ER2 at 2, and with neither the answer is 0.
    EXPECT_EQ(primaryStressIndex(u"R AH0 K AO1 R D"), 1);
    EXPECT_EQ(primaryStressIndex(u"K AA2 N V ER0"), 0);
    EXPECT_EQ(primaryStressIndex(u"AH0 K AA0 N V ER2"), 2);
    EXPECT_EQ(primaryStressIndex(u"DH AH0"), 0);
    EXPECT_EQ(primaryStressIndex(u"S T"), 0);
    // Counts how many consonants at the end of the list can open the next syllable. Of K S T R the
    // last three can, while NG alone cannot and gives 0.
    EXPECT_EQ(legalOnsetLength({u"K", u"S", u"T", u"R"}), 3);
    EXPECT_EQ(legalOnsetLength({u"N", u"S", u"T"}), 2);
    EXPECT_EQ(legalOnsetLength({u"NG"}), 0);
    EXPECT_EQ(legalOnsetLength({u"NG", u"G"}), 1);
    EXPECT_EQ(legalOnsetLength({}), 0);
}

TEST(PronouncingDictionary, SplitsTextIntoWordsWithUtf16Ranges)
{
    const PronouncingDictionary dictionary = parsePronouncingDictionary(pronouncingSampleEntries);
    // Ranges count UTF-16 units. The emoji takes 0 and 1, so "the" starts at 3. The no-break space
    // at 6 parts words like a plain one, which puts "record" at 7 and the lone comma at 14.
    const QString text = QStringLiteral("😀 the\u00a0record , schedule.");
    const auto words = pronouncedWords(text, &dictionary);
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(words[0], (PronouncedWord{QStringLiteral("😀"), 0, 2, std::nullopt}));
    EXPECT_EQ(words[1], (PronouncedWord{QStringLiteral("the"), 3, 3, ipaList({u"ðə"})}));
    EXPECT_EQ(words[2].location, 7);
    EXPECT_EQ(words[3], (PronouncedWord{QStringLiteral(","), 14, 1, std::nullopt}));
    EXPECT_EQ(words[4].text, u"schedule.");
    EXPECT_TRUE(pronouncedWords(u" \n\t ", &dictionary).empty());
    // Without a dictionary (not loaded yet) the words show with no forms.
    EXPECT_FALSE(pronouncedWords(text, nullptr)[1].ipa.has_value());
}

TEST(PronouncingDictionary, LoadsCompressedTextOrNothing)
{
    const auto loaded = pronouncingDictionaryFromCompressed(zstdCompressed(pronouncingSampleEntries.toUtf8()));
    EXPECT_EQ(loaded.phones(u"the").size(), 3);
    const QByteArray streamed = zstdStreamed(pronouncingSampleEntries.toUtf8());
    // Makes sure the streamed frame really lacks its size; otherwise the next check would only
    // repeat the first one.
    ASSERT_EQ(ZSTD_getFrameContentSize(streamed.constData(), size_t(streamed.size())), ZSTD_CONTENTSIZE_UNKNOWN);
    EXPECT_EQ(pronouncingDictionaryFromCompressed(streamed).phones(u"record").size(), 3);
    // Half a frame gives an empty dictionary, not the entries that could still be unpacked.
    EXPECT_TRUE(pronouncingDictionaryFromCompressed(streamed.first(streamed.size() / 2)).isEmpty());
    EXPECT_TRUE(pronouncingDictionaryFromCompressed("not zstd").isEmpty());
    // The frame itself is sound here, but its content is not valid UTF-8.
    EXPECT_TRUE(pronouncingDictionaryFromCompressed(zstdCompressed("the DH \xff\xfe\n")).isEmpty());

    const PronouncingDictionary& bundled = loadPronouncingDictionary();
    EXPECT_GT(bundled.size(), 120000);
    // The same address twice shows that the bundled dictionary is shared between calls and not
    // built anew.
    EXPECT_EQ(&bundled, &loadPronouncingDictionary());
    EXPECT_EQ(ipaForms(u"conversation", bundled), ipaList({u"ˌkɑːnvɚˈseɪʃən"}));
}

}  // namespace
