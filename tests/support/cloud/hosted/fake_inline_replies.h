#pragma once
// The as-you-type replies as the fake service writes them: the inline check's edits of one
// paragraph (whole words replaced, at their UTF-16 offsets) and the next-word prediction.

#include "support/cloud/hosted/fake_hosted_service.h"

#include <QRegularExpression>

#include <algorithm>
#include <vector>

namespace fake_hosted {

// A misspelt word and its fix.
struct WordFix {
    QString wrong;
    QString right;
};

// The inline check's answer for `text`: one spelling edit per whole-word occurrence of each
// wrong word, in the order they stand in the text, with the language and the credits echo.
inline FakeReply inlineCheck(const FakeHostedService& service, const QString& text, const std::vector<WordFix>& fixes)
{
    struct Found {
        qsizetype start;
        const WordFix* fix;
    };
    std::vector<Found> found;
    for (const WordFix& fix : fixes) {
        if (fix.wrong.isEmpty())
            continue;
        const QRegularExpression word(QStringLiteral("\\b") + QRegularExpression::escape(fix.wrong) + QStringLiteral("\\b"),
                                      QRegularExpression::UseUnicodePropertiesOption);
        for (auto match = word.globalMatch(text); match.hasNext();)
            found.push_back({match.next().capturedStart(), &fix});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) { return a.start < b.start; });
    Json edits = Json::array();
    for (const Found& edit : found)
        edits.push_back(Json{{"start", edit.start},
                             {"end", edit.start + edit.fix->wrong.size()},
                             {"original", edit.fix->wrong.toStdString()},
                             {"replacement", edit.fix->right.toStdString()},
                             {"category", "grammar"},
                             {"spelling", true}});
    return FakeHostedService::json(200, Json{{"edits", edits}, {"language", "en"}, {"credits", service.creditsEcho()}},
                                   {{"X-Request-Id", "req_inline-1"}});
}

// The prediction's answer: `words` continue whatever text was sent (none: an empty text).
inline FakeReply prediction(const FakeHostedService& service, const QString& words)
{
    return FakeHostedService::json(200, Json{{"text", words.toStdString()}, {"credits", service.creditsEcho()}},
                                   {{"X-Request-Id", "req_predict-1"}});
}

}  // namespace fake_hosted
