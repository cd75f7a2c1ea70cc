/*
 * Splits a text into words when the model is made and fills in their IPA, on the spot with a
 * dictionary or later from a pool thread. load() hands the worker copies of the loader, text and
 * language; the result returns to the application object's thread, where private setters replace
 * the state and signal the properties that depend on it. Titles, note, voice and spoken flags are
 * not stored: they are computed on each read from the words, two flags and the shared Speaker. The
 * free functions hold the rules that need no model, such as the 80 % test and the wording of the
 * note.
 */
#include "translate/pronounce_model.h"

#include "model/language_names.h"
#include "speech/speaker.h"
#include "speech/voice_choice.h"
#include "ui/typography.h"

#include <QCoreApplication>
#include <QPointer>
#include <QVariantMap>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>

namespace {

// Written by the continuation in PronounceModel::load(), which runs in the application object's
// thread. It does not own the dictionary, so whatever a loader returns has to outlive the models
// that use it.
const PronouncingDictionary* loadedPronounceDictionary = nullptr;

struct PronounceModelTexts {
    Q_DECLARE_TR_FUNCTIONS(Pronounce)
};

// Carries the worker's results across threads as one value, so the model never sees words from one
// step with a verdict from another.
struct PronounceLoadResult {
    const PronouncingDictionary* dictionary = nullptr;
    std::vector<PronouncedWord> words;
    bool isEnglish = false;
};

}  // namespace

const PronouncingDictionary* loadedPronouncingDictionary()
{
    return loadedPronounceDictionary;
}

bool looksEnglish(const std::vector<PronouncedWord>& words, const QString& language)
{
    // An empty text skips the ratio, which would be 0/0, and is decided by the language alone.
    if (!words.empty()) {
        const auto found = std::count_if(words.begin(), words.end(), [](const PronouncedWord& word) { return word.ipa.has_value(); });
        // Four words found out of five give 0.8 and pass; three out of four give 0.75 and leave
        // the decision to the language.
        if (double(found) / double(words.size()) >= 0.8)
            return true;
    }
    return language == u"en";
}

QString ipaLine(const QStringList& forms)
{
    QStringList slashed;
    slashed.reserve(forms.size());
    for (const QString& form : forms)
        slashed << QLatin1Char('/') + form + QLatin1Char('/');
    return slashed.join(QStringLiteral(", "));
}

QString voiceDetail(const SpeechVoice& voice)
{
    QString detail = capitalizedLanguageName(voice.language);
    if (voice.quality == SpeechVoice::Quality::standard)
        detail += QStringLiteral(" · ") + PronounceModelTexts::tr("compact");
    return detail;
}

// Trims from both ends until a letter, digit or apostrophe is met; marks inside the word stay.
// “don’t,” becomes don't, and a leading apostrophe as in 'tis is kept.
QString cleanedWord(const QString& text)
{
    QString plain = text;
    plain.replace(QChar(0x2019), QLatin1Char('\''));
    // Whole code points are tested, because a letter outside the basic plane is two UTF-16 units
    // and neither half counts as a letter.
    const QList<uint> codePoints = plain.toUcs4();
    const auto kept = [](uint c) { return QChar::isLetterOrNumber(char32_t(c)) || c == '\''; };
    auto begin = codePoints.begin();
    auto end = codePoints.end();
    while (begin != end && !kept(*begin))
        ++begin;
    while (end != begin && !kept(*(end - 1)))
        --end;
    // A token made of punctuation alone leaves nothing. Returning here also keeps the code below
    // from dereferencing the end iterator.
    if (begin == end)
        return {};
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(&*begin), end - begin);
}

// The tests go from general to specific: nothing before loading, then the language notes, then the
// missing words. The list of missing words therefore matters only for a loaded English text.
std::optional<QString> pronounceNote(bool isLoaded, bool isEnglish, const QStringList& unfoundWords, const QString& language,
                                     bool hasVoice)
{
    if (!isLoaded)
        return std::nullopt;
    if (!isEnglish) {
        // Without a voice Play reads nothing; the voice row says so.
        if (!hasVoice)
            return PronounceModelTexts::tr("IPA is available for English words.");
        // A language without an interface name is shown by its code.
        return PronounceModelTexts::tr("IPA is available for English words. Play reads it in %1.")
            .arg(interfaceLanguageName(language).value_or(language));
    }
    if (unfoundWords.isEmpty())
        return std::nullopt;
    QStringList quoted;
    // At most three words are quoted. The singular or plural sentence below follows the full
    // count, so five missing words name three and still say "them".
    for (const QString& word : unfoundWords.first(std::min<qsizetype>(3, unfoundWords.size())))
        quoted << PronounceModelTexts::tr("“%1”", "a word the note names, in the language's quotation marks").arg(word);
    const QString list = conjunctionList(quoted, interfaceLocale());
    return unfoundWords.size() == 1 ? PronounceModelTexts::tr("No IPA on file for %1. Play still reads it.").arg(list)
                                    : PronounceModelTexts::tr("No IPA on file for %1. Play still reads them.").arg(list);
}

// Without a dictionary the words get their text and positions but no IPA, and m_isEnglish keeps
// its initial true until load() delivers the real verdict. The language has to be set before
// looksEnglish() reads it.
PronounceModel::PronounceModel(const QString& text, const PronouncingDictionary* dictionary, Speaker& speaker,
                               DictionaryLoader loader, QObject* parent)
    : QObject(parent), m_text(text), m_speaker(speaker), m_loader(std::move(loader))
{
    if (!m_loader)
        m_loader = []() -> const PronouncingDictionary& { return loadPronouncingDictionary(); };
    m_language = speechLanguage(text, std::nullopt, speaker.voiceChoice());
    m_words = pronouncedWords(text, dictionary);
    if (dictionary) {
        m_isEnglish = looksEnglish(m_words, m_language);
        m_isLoaded = true;
    }
    // Both Speaker signals lead to speakingChanged, since the play button and the word highlights
    // are all derived from the Speaker's current text and range.
    connect(&speaker, &Speaker::speakingTextChanged, this, &PronounceModel::speakingChanged);
    connect(&speaker, &Speaker::spokenRangeChanged, this, &PronounceModel::speakingChanged);
}

void PronounceModel::load()
{
    // m_loading covers the time between the start of the worker and its result, so repeated calls
    // do not start a second load.
    if (m_isLoaded || m_loading)
        return;
    m_loading = true;
    // The work touches no model state; the results land on the main thread in one turn, even
    // when the window has closed meanwhile (the dictionary is kept for the next window).
    QtConcurrent::run([loader = m_loader, text = m_text, language = m_language] {
        // Only captured copies are used on this thread. The loader returns a reference and the
        // result keeps its address, so the dictionary itself is not copied.
        const PronouncingDictionary& dictionary = loader();
        PronounceLoadResult result{.dictionary = &dictionary, .words = pronouncedWords(text, &dictionary)};
        result.isEnglish = looksEnglish(result.words, language);
        return result;
    }).then(QCoreApplication::instance(), [model = QPointer<PronounceModel>(this)](PronounceLoadResult result) {
        // The application object is the context, so this runs even if the model is gone; the
        // QPointer then reads null. The loaded flag is set last of the three because note() stays
        // empty until then and so never describes half-updated state.
        if (model) {
            model->setWords(std::move(result.words));
            model->setIsEnglish(result.isEnglish);
            model->setIsLoaded(true);
            model->m_loading = false;
        }
        // Stored before contentChanged, so a handler of that signal already finds the dictionary.
        // The pointer is tested again afterwards because handlers of the earlier signals may have
        // deleted the model.
        loadedPronounceDictionary = result.dictionary;
        if (model)
            Q_EMIT model->contentChanged();
    });
}

void PronounceModel::play(bool slowly)
{
    // Speech is recognised by its text, not by who started it. Asking for slow reading while the
    // text is being spoken skips this branch and starts it again slowly.
    if (m_speaker.speakingText() == m_text && !slowly) {
        m_speaker.stop();
        return;
    }
    std::optional<SpeechVoice> chosen = voice();
    m_speaker.stop();
    // With no voice for the model's language, one is chosen from the text itself. If that fails
    // too, the earlier speech has still been stopped and nothing is read.
    if (!chosen)
        chosen = speechVoice(m_text, std::nullopt, m_speaker.voiceChoice());
    if (!chosen)
        return;
    std::optional<double> rate;
    // Slow reading takes 60 % of the synthesizer's default rate: a default of 0.5 gives about 0.3.
    // For normal reading the rate stays empty.
    if (slowly)
        rate = double(float(m_speaker.synthesizer().defaultRate()) * 0.6f);
    m_speaker.speakUtterance(m_text, *chosen, rate);
}

std::optional<SpeechVoice> PronounceModel::voice() const
{
    // Until loading ends m_isEnglish is true, so this asks for an English voice; setIsEnglish()
    // signals voiceChanged if the verdict turns out otherwise.
    return bestVoice(m_isEnglish ? QStringLiteral("en") : m_language, m_speaker.voiceChoice());
}

QStringList PronounceModel::unfoundWords() const
{
    // A text that does not count as English reports no missing words, although most of its words
    // may lack IPA.
    QStringList unfound;
    if (!m_isEnglish)
        return unfound;
    for (const PronouncedWord& word : m_words) {
        // Case is ignored when looking for repeats, so "Foo" and "foo" give one entry in the
        // spelling met first. Tokens that clean to nothing, such as a lone dash, are left out.
        if (word.ipa)
            continue;
        // A word that comes back in the text is named once.
        if (QString cleaned = cleanedWord(word.text); !cleaned.isEmpty() && !unfound.contains(cleaned, Qt::CaseInsensitive))
            unfound << cleaned;
    }
    return unfound;
}

std::optional<QString> PronounceModel::note() const
{
    return pronounceNote(m_isLoaded, m_isEnglish, unfoundWords(), m_language, hasVoice());
}

bool PronounceModel::isSpoken(qsizetype index) const
{
    const std::optional<icu_text::Span> range = m_speaker.spokenRange();
    if (!isSpeaking() || !range || index < 0 || index >= qsizetype(m_words.size()))
        return false;
    const PronouncedWord& word = m_words[size_t(index)];
    // The overlap is the smaller end minus the larger start. For a spoken range 4 to 9, a word at
    // 4 to 9 gives 5, while one at 9 to 12 gives 0 and is not marked.
    return std::min(range->end(), word.location + word.length) - std::max(range->location, word.location) > 0;
}

QVariantList PronounceModel::wordList() const
{
    QVariantList list;
    list.reserve(qsizetype(m_words.size()));
    for (const PronouncedWord& word : m_words) {
        // The interface reads these entries by key, so the key names are part of the contract with
        // it. A word without a transcription has hasIpa false and an empty ipa string.
        list << QVariantMap{{QStringLiteral("text"), word.text},
                            {QStringLiteral("location"), word.location},
                            {QStringLiteral("hasIpa"), word.ipa.has_value()},
                            {QStringLiteral("ipa"), word.ipa ? ipaLine(*word.ipa) : QString()}};
    }
    return list;
}

QString PronounceModel::languageTitle() const
{
    return m_isEnglish ? PronounceModelTexts::tr("US English") : capitalizedLanguageName(m_language);
}

QString PronounceModel::wordCountText() const
{
    // An empty text is counted as one word here, while wordCount() still returns 0. The number
    // goes in twice: once to choose the plural form, once as the shown figure.
    const int count = std::max(1, wordCount());
    return inflectedText(PronounceModelTexts::tr("^[%L1 word](inflect: true)", nullptr, count).arg(count));
}

QString PronounceModel::voiceName() const
{
    const std::optional<SpeechVoice> chosen = voice();
    return chosen ? chosen->name : QString();
}

QString PronounceModel::voiceDetailText() const
{
    const std::optional<SpeechVoice> chosen = voice();
    return chosen ? voiceDetail(*chosen) : QString();
}

QString PronounceModel::missingVoiceText() const
{
    // The same language choice as in voice(); the two must agree, or the note would speak of
    // another language than the one searched.
    const QString code = m_isEnglish ? QStringLiteral("en") : m_language;
    return missingVoiceNote(m_text, code, m_speaker.voiceChoice()).value_or(QString());
}

bool PronounceModel::isSpeaking() const
{
    return m_speaker.speakingText() == m_text;
}

QVariantList PronounceModel::spokenWords() const
{
    QVariantList spoken;
    spoken.reserve(qsizetype(m_words.size()));
    // One flag per word in the order of wordList(), so the interface can match both lists by
    // index.
    for (qsizetype i = 0; i < qsizetype(m_words.size()); ++i)
        spoken << isSpoken(i);
    return spoken;
}

QString PronounceModel::playTitle() const
{
    return isSpeaking() ? PronounceModelTexts::tr("Stop") : PronounceModelTexts::tr("Play");
}

QString PronounceModel::playSymbol() const
{
    return isSpeaking() ? QStringLiteral("stop.fill") : QStringLiteral("play.fill");
}

// Equality covers the IPA as well as the text, so words that merely gained transcriptions count as
// changed. The note is signalled too because it names words without IPA.
void PronounceModel::setWords(std::vector<PronouncedWord> words)
{
    if (words == m_words)
        return;
    m_words = std::move(words);
    Q_EMIT wordsChanged();
    Q_EMIT noteChanged();
}

// The voice and the note both depend on this flag, so their signals go out with it; the language
// title shares isEnglishChanged.
void PronounceModel::setIsEnglish(bool value)
{
    if (value == m_isEnglish)
        return;
    m_isEnglish = value;
    Q_EMIT isEnglishChanged();
    Q_EMIT voiceChanged();
    Q_EMIT noteChanged();
}

void PronounceModel::setIsLoaded(bool value)
{
    if (value == m_isLoaded)
        return;
    m_isLoaded = value;
    Q_EMIT isLoadedChanged();
    Q_EMIT noteChanged();
}
