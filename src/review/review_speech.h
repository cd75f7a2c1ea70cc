#pragma once
// Read aloud of the review's cards: through the one speaker of the process, whose speech any
// other Read aloud control may stop or replace. Without a speaker the cards show no speak button.
// Main thread only.

#include <QObject>
#include <QString>

class Speaker;

// The popup's views read it as the review's `speech`.
class ReviewSpeech : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool available READ available CONSTANT)
    // The text being spoken, or empty: a card compares it with its own to show the stop state.
    Q_PROPERTY(QString speakingText READ speakingText NOTIFY changed)
public:
    explicit ReviewSpeech(Speaker* speaker, QObject* parent = nullptr);

    bool available() const { return m_speaker != nullptr; }
    QString speakingText() const;
    // Speaks the text, or stops it when it is the text being spoken.
    Q_INVOKABLE void speak(const QString& text) const;
    // The note that no voice reads the text, or empty when one does.
    Q_INVOKABLE QString missingVoice(const QString& text) const;

Q_SIGNALS:
    void changed();

private:
    Speaker* m_speaker = nullptr;
};
