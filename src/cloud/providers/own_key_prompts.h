#pragma once
// The own-key prompts of Ask, predictions, Translate and explanations: the three catalogs
// compiled into the app (":/prompts/own-key-*.json", loaded once, on first use; a catalog that
// cannot be read stops the process) and the builders that put a prompt together from a catalog
// and a request. User data is fenced between tags named with a fresh per-request marker, and
// tags of those names are stripped from the data first.

#include "common/json.h"
#include "model/ask_request.h"
#include "model/translation.h"
#include "platform/language_recognizer.h"

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

namespace OwnKeyPrompts {

struct Catalog {
    struct Translate {
        QString role, reply, one, many, count, untrusted, registerLine;
    } translate;
    struct Explain {
        QString role, translated;
        QStringList rules;
        QString registerLine;
    } explain;
};

struct AskCatalog {
    QString canary;
    QStringList instructions;
    QMap<QString, QString> presets;
    struct Read {
        QStringList instructions;
        QMap<QString, QString> presets;
        QMap<QString, QString> summaryStyles;
    } read;
};

struct PredictCatalog {
    QStringList instructions;
};

const Catalog& translateCatalog();
const AskCatalog& askCatalog();
const PredictCatalog& predictCatalog();

// Strict readers of the catalog files (every key required, of its type); they throw
// JsonDecodeError.
Catalog decodeCatalog(const Json& json);
AskCatalog decodeAskCatalog(const Json& json);
PredictCatalog decodePredictCatalog(const Json& json);

// Replaces each "{name}" whose name is a key of `values`; other braces stay as written, and
// inserted values are not scanned again.
QString fillPlaceholders(const QString& text, const QMap<QString, QString>& values);
// "German (de)"; the code alone when it has no English name.
QString languageName(const QString& code);
// The writing-context line of `context` (a writing-context slug) filled into `line`; none for
// an absent or unknown slug.
QStringList registerLines(const std::optional<QString>& context, const QString& line);
std::optional<QString> trimmedOrNil(const std::optional<QString>& value);
// 16 lowercase hexadecimal digits from the system's secure random source.
QString randomMarker();

// Tag stripping of Ask user data and of prediction user data.
QString stripAskTags(const QString& text);
QString stripPredictTags(const QString& text);

QString askInstructions(bool reading);
// The Ask user message: the text (or the chat) and the ask, each fenced with `marker`, then the
// chat, language and writing-profile lines that apply.
QString askPrompt(const AskRequest& request, const QString& marker);
// One chat message as "name (time): words", continuation lines indented by two blanks.
QString chatLine(const ChatMessage& message);
QString predictInstructions();
// The prediction user message from the hosted prediction body.
QString predictPrompt(const Json& body, const QString& marker);
QString translateInstructions(const QString& target, int variations, const std::optional<QString>& context);
QString explainInstructions(const QString& language, const std::optional<QString>& context, bool hasTranslation);
// The language to translate into, as the request names it: the request's target, else the user's
// writing language or own language, whichever the text (of base language `source`, when known)
// is not already in; English by default. None when the text is already in the only language known.
std::optional<QString> targetLanguage(const TranslationRequest& request, const std::optional<QString>& source);
// A compact JSON object of the present fields, in order; slashes unescaped.
QString translateUserMessage(const QList<std::pair<QString, std::optional<QString>>>& fields);

}  // namespace OwnKeyPrompts

// The base code of the text's language when the recogniser is at least even odds on it; none
// otherwise.
std::optional<QString> detectDominantLanguage(const QString& text, const LanguageRecognizer& recognizer);
