#pragma once
// Reading own-key replies: the judgement of a whole Ask reply, the Ask relay that streams an
// answer while holding back its first line and anything that could be the catalog's canary, the
// words of a text, the span of the first JSON object in a reply, and the readers of prediction,
// translation and explanation replies.

#include "common/json.h"
#include "model/ask_event.h"
#include "model/translation.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>
#include <variant>

namespace OwnKeyPrompts {

struct AskAnswer {
    AnswerKind kind;
    QString text;
    friend bool operator==(const AskAnswer&, const AskAnswer&) = default;
};
enum class AskRefusal { offTopic, declined, failed };
using AskOutcome = std::variant<AskAnswer, AskRefusal>;

// The first line names the answer (ADD, EDIT, REPLY) or refuses (OFF_TOPIC, HARMFUL); the rest is
// the answer, unwrapped from one code fence. A body holding the canary is off topic.
AskOutcome cleanAskReply(const QString& reply, const QString& canary);

// The ASCII letters and underscores of a first line, upper-cased.
QString answerLabel(QStringView line);

// Runs of letters and marks with single inner apostrophes, of the composed, lower-cased text.
QStringList words(const QString& text);

// The UTF-8 bytes of the first balanced JSON object in the text (from its first "{"), or none.
std::optional<QByteArray> jsonObjectSpan(const QString& text);

// The continuation to show: quotes around the reply and a "NONE" answer dropped, the typed words
// the model repeated cut off its front, then cut at the first sentence end (at most 8 words).
QString cleanPrediction(const QString& reply, const QString& typed);

// A language tag re-cased ("zh-hant-tw" gives "zh-Hant-TW"); none unless the value is a valid tag.
std::optional<QString> normalizedLanguage(const Json& value);

struct TranslationReply {
    QString source;  // a tag, or "und"
    std::vector<QString> translations;  // distinct, trimmed, never empty
    friend bool operator==(const TranslationReply&, const TranslationReply&) = default;
};
// The object of a Translate reply; none when it holds no translation.
std::optional<TranslationReply> parseTranslations(const QString& reply);

struct ExplanationReply {
    QString source;  // a tag, or "und"
    QString translation;  // trimmed; empty when absent
    Explanation explanation;
    friend bool operator==(const ExplanationReply&, const ExplanationReply&) = default;
};
// The object of an Explain reply with its explanation tidied; none when it holds none.
std::optional<ExplanationReply> parseTranslation(const QString& reply);

// Follows one streamed Ask reply. Characters are grapheme clusters.
class AskRelay {
public:
    AskRelay(bool reading, QString canary);

    // The events to show for this piece of the reply, in order.
    QList<AskEvent> feed(const QString& delta);
    // The held-back text up to what may still be a canary's start (everything when final).
    QList<AskEvent> releasable(bool final);

    bool decided() const { return m_decided; }
    std::optional<AnswerKind> kind() const { return m_kind; }
    bool leaked() const { return m_leaked; }

private:
    QList<AskEvent> answerGrew();

    bool m_reading;
    QString m_canary;
    qsizetype m_canaryLength;
    QString m_head;
    bool m_decided = false;
    std::optional<AnswerKind> m_kind;
    QString m_answer;
    qsizetype m_unsent = 0;  // in characters
    bool m_sent = false;
    bool m_leaked = false;
};

}  // namespace OwnKeyPrompts
