#pragma once
// The Pronounce window's state: the words of a text with their IPA, whether the text counts as
// English, and reading it aloud (slowly too) through the shared Speaker. The words show at once;
// their transcriptions arrive when the dictionary has loaded off the main thread, and every
// later window takes the loaded dictionary and is complete when it opens.

#include "platform/speech_synthesizer.h"
#include "translate/phonetic_transcription.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>

#include <functional>
#include <optional>
#include <vector>

class Speaker;

// The dictionary the first Pronounce window loaded; none until then, never cleared. Main thread.
const PronouncingDictionary* loadedPronouncingDictionary();

// True when at least 80 % of the words have a transcription, else whether the language is "en".
bool looksEnglish(const std::vector<PronouncedWord>& words, const QString& language);
// "/a/, /b/".
QString ipaLine(const QStringList& forms);
// The voice's language named in the interface locale, with " · compact" for a standard voice.
QString voiceDetail(const SpeechVoice& voice);
// The word as the note quotes it: typographic apostrophes made plain, punctuation trimmed.
QString cleanedWord(const QString& text);
// The note under the words: which English words have no IPA (quoted as the interface's language
// quotes), or that IPA is for English only, and with a voice, in which language Play reads.
std::optional<QString> pronounceNote(bool isLoaded, bool isEnglish, const QStringList& unfoundWords, const QString& language,
                                     bool hasVoice);

class PronounceModel final : public QObject {
    Q_OBJECT
    Q_PROPERTY(QString text READ text CONSTANT)
    Q_PROPERTY(QString language READ language CONSTANT)
    Q_PROPERTY(QVariantList words READ wordList NOTIFY wordsChanged)
    Q_PROPERTY(int wordCount READ wordCount NOTIFY wordsChanged)
    Q_PROPERTY(bool isEnglish READ isEnglish NOTIFY isEnglishChanged)
    Q_PROPERTY(bool isLoaded READ isLoaded NOTIFY isLoadedChanged)
    Q_PROPERTY(QString languageTitle READ languageTitle NOTIFY isEnglishChanged)
    Q_PROPERTY(QString wordCountText READ wordCountText NOTIFY wordsChanged)
    Q_PROPERTY(QString note READ noteText NOTIFY noteChanged)
    Q_PROPERTY(bool hasVoice READ hasVoice NOTIFY voiceChanged)
    Q_PROPERTY(QString voiceName READ voiceName NOTIFY voiceChanged)
    Q_PROPERTY(QString voiceDetailText READ voiceDetailText NOTIFY voiceChanged)
    Q_PROPERTY(QString missingVoiceText READ missingVoiceText NOTIFY voiceChanged)
    Q_PROPERTY(bool isSpeaking READ isSpeaking NOTIFY speakingChanged)
    Q_PROPERTY(QVariantList spokenWords READ spokenWords NOTIFY speakingChanged)
    Q_PROPERTY(QString playTitle READ playTitle NOTIFY speakingChanged)
    Q_PROPERTY(QString playSymbol READ playSymbol NOTIFY speakingChanged)

public:
    using DictionaryLoader = std::function<const PronouncingDictionary&()>;

    // Made with the dictionary when one is loaded already (then it is loaded from the start).
    // `loader` takes the dictionary off the main thread; by default the app's own.
    PronounceModel(const QString& text, const PronouncingDictionary* dictionary, Speaker& speaker,
                   DictionaryLoader loader = {}, QObject* parent = nullptr);

    const QString& text() const { return m_text; }
    const QString& language() const { return m_language; }
    const std::vector<PronouncedWord>& words() const { return m_words; }
    bool isEnglish() const { return m_isEnglish; }
    bool isLoaded() const { return m_isLoaded; }

    // Loads the transcriptions in the background unless they are loaded.
    Q_INVOKABLE void load();
    // Reads the text aloud, slowly when asked; Play on the text being spoken stops it.
    Q_INVOKABLE void play(bool slowly);
    // The voice Play uses first: the English one when the text counts as English.
    std::optional<SpeechVoice> voice() const;
    // The cleaned texts of the English words without a transcription.
    QStringList unfoundWords() const;
    std::optional<QString> note() const;
    // Whether the word at `index` overlaps the range being spoken of this text.
    bool isSpoken(qsizetype index) const;

    QVariantList wordList() const;
    int wordCount() const { return int(m_words.size()); }
    QString languageTitle() const;
    QString wordCountText() const;
    QString noteText() const { return note().value_or(QString()); }
    bool hasVoice() const { return voice().has_value(); }
    QString voiceName() const;
    QString voiceDetailText() const;
    QString missingVoiceText() const;
    bool isSpeaking() const;
    QVariantList spokenWords() const;
    QString playTitle() const;
    QString playSymbol() const;

Q_SIGNALS:
    void wordsChanged();
    void isEnglishChanged();
    void isLoadedChanged();
    void noteChanged();
    void voiceChanged();
    void speakingChanged();
    // Emitted once when loading has finished (the window re-fits its panel).
    void contentChanged();

private:
    void setWords(std::vector<PronouncedWord> words);
    void setIsEnglish(bool value);
    void setIsLoaded(bool value);

    QString m_text;
    QString m_language;
    std::vector<PronouncedWord> m_words;
    bool m_isEnglish = true;
    bool m_isLoaded = false;
    bool m_loading = false;
    Speaker& m_speaker;
    DictionaryLoader m_loader;
};
