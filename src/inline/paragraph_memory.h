#pragma once
// The answers of checked paragraphs, by paragraph text, so that a paragraph that comes back shows
// its underlines at once without a new request. It holds answers made under one steering context
// and one list of check languages: it answers nothing for another pair, and the first answer
// remembered under a new pair forgets the rest. At most 300 answers; the oldest first-remembered
// goes first. Main thread; nothing is stored on disk.

#include "inline/inline_issue.h"
#include "model/inline_check.h"
#include "model/suggestion_request.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <deque>
#include <optional>
#include <vector>

class ParagraphMemory {
public:
    static constexpr qsizetype capacity = 300;

    struct Answer {
        std::vector<InlineIssue> issues;  // ranges relative to the paragraph's start
        std::optional<ParagraphLanguage> language;
        friend bool operator==(const Answer&, const Answer&) = default;
    };

    void remember(std::vector<InlineIssue> issues, std::optional<ParagraphLanguage> language, const QString& text,
                  const std::optional<SuggestionSteeringContext>& steering, const QStringList& languages);
    std::optional<Answer> recall(const QString& text, const std::optional<SuggestionSteeringContext>& steering,
                                 const QStringList& languages) const;

private:
    bool madeUnder(const std::optional<SuggestionSteeringContext>& steering, const QStringList& languages) const;

    QHash<QString, Answer> m_entries;
    std::deque<QString> m_order;  // first remembered first
    std::optional<SuggestionSteeringContext> m_steering;
    std::optional<QStringList> m_checking;
};
