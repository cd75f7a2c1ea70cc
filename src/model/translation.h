#pragma once
// One translation of a selected text, or one explanation of a word, phrase or sentence: the
// request, its answer, the explanation inside it, the errors translation raises, the memory of the
// last idempotency key, and the sentence window around a selection. Lengths are UTF-16 units.

#include "common/json.h"
#include "model/account_values.h"
#include "model/cloud_check_error.h"

#include <QString>
#include <QUuid>

#include <exception>
#include <optional>
#include <utility>
#include <vector>

struct TranslationRequest {
    QString text;
    std::optional<QString> yourLanguage;  // language tags
    std::optional<QString> writingLanguage;
    std::optional<QString> source;  // absent: detect it
    std::optional<QString> target;  // absent: chosen from the user's languages
    std::optional<QString> context;  // writing-context slug of the profile in use
    std::optional<QString> instructions;  // at most 200 UTF-16 units
    qint64 variations = 1;  // 1 to 10
    std::optional<QString> purpose;  // "read" from the reading panel
    bool explain = false;  // explain `text` instead of translating it
    std::optional<QString> around;  // the sentence around the selection (explain only)
    std::optional<QString> receipt;  // of the translation this explanation follows (explain only)
    std::optional<QString> translation;  // that translation's first variation (explain only)

    friend bool operator==(const TranslationRequest&, const TranslationRequest&) = default;
};

// The hosted request body: flat, absent fields left out; "explain": true, or "stream": true when
// not explaining.
void to_json(Json& json, const TranslationRequest& request);

struct Explanation {
    enum class Kind { acronym, idiom, phrase, term, word, sentence };

    struct Term {
        QString text;
        Kind kind = Kind::word;  // never sentence
        std::optional<QString> expansion;
        QString meaning;
        friend bool operator==(const Term&, const Term&) = default;
    };

    Kind kind = Kind::word;
    std::optional<QString> expansion;
    std::optional<QString> reading;  // never with kind sentence
    QString meaning;  // never empty
    std::vector<QString> examples;
    std::vector<Term> terms;

    friend bool operator==(const Explanation&, const Explanation&) = default;
};

template <>
inline constexpr auto json::rawValues<Explanation::Kind> =
    json::RawValues<Explanation::Kind, 6>{{{{Explanation::Kind::acronym, "acronym"},
                                            {Explanation::Kind::idiom, "idiom"},
                                            {Explanation::Kind::phrase, "phrase"},
                                            {Explanation::Kind::term, "term"},
                                            {Explanation::Kind::word, "word"},
                                            {Explanation::Kind::sentence, "sentence"}}}};

// Lenient: fails only when the value is not an object or has no usable "meaning" ("no meaning").
void from_json(const Json& json, Explanation& explanation);

struct TranslationResult {
    QString source;  // "und" when undetermined
    QString target;
    std::vector<QString> translations;
    std::optional<QString> receipt;
    std::optional<Explanation> explanation;
    std::optional<QString> requestID;

    friend bool operator==(const TranslationResult&, const TranslationResult&) = default;
};

class TranslateError : public std::exception {
public:
    enum class Case {
        tooLong,
        alreadyInTarget,
        creditsExhausted,
        ownKey,
        signedOut,
        yourLanguageNeeded,
        nothingToTranslate,
        rateLimited,
        busy,
        network,
        signInEnded,
        clientOutdated,
        failed,
    };

    // A case without payload (tooLong without a known limit).
    explicit TranslateError(Case kind) : m_case(kind) {}
    static TranslateError tooLong(std::optional<qint64> limit);
    static TranslateError alreadyInTarget(const QString& target);
    static TranslateError creditsExhausted(const CreditsSpent& spent);
    static TranslateError ownKey(const CloudCheckError& error, const QString& provider);

    Case kind() const { return m_case; }
    std::optional<qint64> limit() const { return m_limit; }  // tooLong
    const QString& target() const { return m_text; }  // alreadyInTarget
    const CreditsSpent& creditsSpent() const { return m_creditsSpent; }  // creditsExhausted
    const std::optional<CloudCheckError>& cloudError() const { return m_cloudError; }  // ownKey
    const QString& provider() const { return m_text; }  // ownKey

    const char* what() const noexcept override;

    friend bool operator==(const TranslateError& a, const TranslateError& b)
    {
        return a.m_case == b.m_case && a.m_limit == b.m_limit && a.m_text == b.m_text && a.m_creditsSpent == b.m_creditsSpent
            && a.m_cloudError == b.m_cloudError;
    }

private:
    Case m_case;
    // Only the payload of the value's case is set.
    std::optional<qint64> m_limit;
    QString m_text;
    CreditsSpent m_creditsSpent;
    std::optional<CloudCheckError> m_cloudError;
};

// The idempotency key of the last request: a retry of an equal request goes out under the same key.
struct TranslationKeys {
    struct Last {
        TranslationRequest request;
        QUuid key;
    };
    std::optional<Last> last;

    QUuid key(const TranslationRequest& request);
};

// The sentence of `text` around `selection` (white space collapsed), at most 500 UTF-16 units
// centred on the selection; none when the selection cannot be placed in a longer sentence.
std::optional<QString> sentenceAround(const QString& text, const QString& selection);
