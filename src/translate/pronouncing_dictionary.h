#pragma once
// The pronouncing dictionary: words to their ARPAbet phone strings ("R AH0 K AO1 R D"), in file
// order, so the main pronunciation comes first and numbered variants ("record(2)") follow. The
// app carries the public CMU Pronouncing Dictionary as a zstd-compressed resource
// (resources/dictionary/, made by scripts/convert-cmudict.py).

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <optional>
#include <span>

class PronouncingDictionary {
public:
    PronouncingDictionary() = default;
    // Keys and phones are views into the dictionary's own text, so it moves but never copies.
    PronouncingDictionary(PronouncingDictionary&&) = default;
    PronouncingDictionary& operator=(PronouncingDictionary&&) = default;
    PronouncingDictionary(const PronouncingDictionary&) = delete;
    PronouncingDictionary& operator=(const PronouncingDictionary&) = delete;

    bool isEmpty() const { return m_entries.isEmpty(); }
    qsizetype size() const { return m_entries.size(); }
    // The phone strings of a word exactly as stored (no case change), in file order; empty when
    // the word is not there.
    std::span<const QStringView> phones(QStringView word) const;

    friend PronouncingDictionary parsePronouncingDictionary(QString text);

private:
    using Phones = QVarLengthArray<QStringView, 1>;
    QString m_text;
    QHash<QStringView, Phones> m_entries;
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
