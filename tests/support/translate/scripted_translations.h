#pragma once
// A translate call that answers each request with the next scripted reply (a function that
// returns the result or throws the error), streaming the result's translations first; and the
// results and failures the translation cards are tested with.

#include "translate/translate_model.h"

#include <QCoro/QCoroTimer>
#include <QTimer>

#include <deque>
#include <functional>
#include <vector>

struct ScriptedTranslations {
    using Reply = std::function<TranslationResult()>;
    std::deque<Reply> replies;
    std::vector<TranslationRequest> requests;
    int calls = 0;
    // Answers in a later turn of the event loop, as the service would; else at once.
    bool later = false;

    TranslateModel::Translate function()
    {
        return [this](TranslationRequest request, QUuid, TranslateClient::OnArrival onArrival,
                      std::stop_token) -> QCoro::Task<TranslationResult> {
            ++calls;
            requests.push_back(request);
            if (replies.empty())
                throw TranslateError(TranslateError::Case::failed);
            const Reply reply = replies.front();
            replies.pop_front();
            if (later) {
                QTimer turn;
                turn.setSingleShot(true);
                turn.start(0);
                co_await turn;
            }
            const TranslationResult result = reply();
            for (const QString& text : result.translations)
                if (onArrival)
                    onArrival(text);
            co_return result;
        };
    }
};

// A result from `source` into `target`; with a meaning, it carries an idiom's explanation.
inline ScriptedTranslations::Reply translatedAs(std::vector<QString> translations, QString source = QStringLiteral("fr"),
                                                QString target = QStringLiteral("en"),
                                                std::optional<QString> receipt = QStringLiteral("r"),
                                                std::optional<QString> meaning = std::nullopt)
{
    return [=] {
        TranslationResult result;
        result.source = source;
        result.target = target;
        result.translations = translations;
        result.receipt = receipt;
        if (meaning) {
            Explanation explanation;
            explanation.kind = Explanation::Kind::idiom;
            explanation.meaning = *meaning;
            result.explanation = explanation;
        }
        return result;
    };
}

inline ScriptedTranslations::Reply failingWith(TranslateError error)
{
    return [error]() -> TranslationResult { throw error; };
}
