#pragma once
// The pronouncing dictionary: words to their ARPAbet phone strings ("R AH0 K AO1 R D"), in file
// order, so the main pronunciation comes first and numbered variants ("record(2)") follow. The
// app carries the public CMU Pronouncing Dictionary as a zstd-compressed resource
// (resources/dictionary/, made by scripts/convert-cmudict.py).

#include <QByteArray>
#include <QVarLengthArray>
#include <QString>
#include <QStringView>

#include <optional>
#include <utility>
#include <vector>

class PronouncingDictionary {
public:
    PronouncingDictionary() = default;

    bool isEmpty() const { return m_size == 0; }
    qsizetype size() const { return m_size; }
    // The phone strings of a word exactly as stored (no case change), in file order; empty when
    // the word is not there. The views live as long as the dictionary.
    QVarLengthArray<QStringView, 4> phones(QStringView word) const;

    friend PronouncingDictionary parsePronouncingDictionary(QString text);

private:
    // An open-addressing table of offsets into the dictionary's own text: one read per lookup and
    // no allocation per word. Most words have one pronunciation, kept in the slot; a word with
    // variants keeps all of its phone strings in `m_variants`.
    struct Slot {
        quint32 word = 0;
        quint32 wordLength = 0;  // 0 marks a free slot
        quint32 phones = 0;
        quint32 phonesLength = 0;
        qint32 variants = -1;
    };
    // The word's slot, and whether it was added now.
    std::pair<Slot&, bool> slotFor(QStringView word);
    const Slot* find(QStringView word) const;
    void grow();

    QString m_text;
    std::vector<Slot> m_slots;
    qsizetype m_size = 0;
    std::vector<std::vector<QStringView>> m_variants;
};

// One entry per LF-separated line: the word, one space, the phone string (taken unchanged). A
// word ends before its first "("; lines without a space, or whose word is empty, are skipped.
PronouncingDictionary parsePronouncingDictionary(QString text);

// Decompresses (zstd) and parses a dictionary resource; an empty dictionary, with the failure
// logged, when the bytes are not zstd or not UTF-8.
PronouncingDictionary pronouncingDictionaryFromCompressed(const QByteArray& compressed);

// The compressed bytes of the app's dictionary resource; none when it cannot be read.
std::optional<QByteArray> pronouncingDictionaryResource();

// The process's dictionary, read from the app's resource on first use (safe from any thread:
// concurrent first callers wait for the one build). Never fails: an unreadable resource gives
// the empty dictionary for the rest of the process.
const PronouncingDictionary& loadPronouncingDictionary();
