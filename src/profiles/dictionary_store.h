#pragma once
// The personal dictionary on this machine: the words last agreed with the account, their
// revision and account, and the changes made here that the account has not acknowledged yet.
// The words people see and the matcher uses are the agreed words with that queue applied.
// Main thread only; every change is stored at once.

#include "model/personal_dictionary.h"

#include <QObject>

#include <functional>
#include <optional>

class Defaults;

class DictionaryStore : public QObject {
    Q_OBJECT
public:
    // The stored record. Equal when all four fields are, the lists element by element.
    struct Copy {
        std::optional<QString> account;
        std::optional<qint64> rev;
        QStringList words;
        QList<PersonalDictionary::Change> queue;
        friend bool operator==(const Copy&, const Copy&) = default;
    };

    enum class AddOutcome { added, already, full, notAWord };

    static constexpr qsizetype pushLimit = 100;

    // Loads the record. A record that does not fully decode keeps every word and change that
    // does, loses its revision (so the next pull fetches the whole list) and is kept aside as it
    // was stored.
    explicit DictionaryStore(Defaults& defaults, QObject* parent = nullptr);

    const Copy& copy() const { return m_copy; }
    // Stores the record and rebuilds the matcher; observers hear of it only when it changed.
    void setCopy(const Copy& copy);
    const DictionaryMatcher& matcher() const { return m_matcher; }

    AddOutcome add(const QString& word);
    // Queues a change without the checks of add (removals pass the word as stored).
    void change(const QString& word, bool adds);
    // What the next push sends: the oldest changes, at most pushLimit.
    QList<PersonalDictionary::Change> pendingBatch() const;
    // The account saved a push: its changes leave the queue, the answer becomes the agreed words.
    void acknowledgePush(const QList<PersonalDictionary::Change>& pushed, const QStringList& words, qint64 rev,
                         const std::optional<QString>& account);
    // The account refused a push: its additions (and, unless addsOnly, its removals) leave the queue.
    void discardQueued(const QList<PersonalDictionary::Change>& changes, bool addsOnly);

    // The record as stored; none when the bytes are not a JSON object. `complete` tells whether
    // every key decoded as it should.
    struct Decoded {
        Copy copy;
        bool complete = true;
    };
    static std::optional<Decoded> decode(const QByteArray& bytes);
    static QByteArray encode(const Copy& copy);

Q_SIGNALS:
    void copyChanged();
    void matcherChanged();
    // A local change joined the queue (the dictionary sync pushes it).
    void changeQueued();

private:
    Defaults& m_defaults;
    Copy m_copy;
    DictionaryMatcher m_matcher;
};
