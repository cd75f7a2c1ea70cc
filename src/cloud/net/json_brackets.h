#pragma once
// Finding where a JSON value inside a model's free text ends, without parsing it: brackets within
// strings (escaped quotes included) do not count.

#include <QStringView>

#include <optional>

// The index of the first closer met at depth one, counting only `openers` and `closers`;
// nothing when the text ends first.
inline std::optional<qsizetype> closingBracket(QStringView text, QStringView openers, QStringView closers)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (inString) {
            if (escaped)
                escaped = false;
            else if (ch == u'\\')
                escaped = true;
            else if (ch == u'"')
                inString = false;
            continue;
        }
        if (ch == u'"') {
            inString = true;
        } else if (openers.contains(ch)) {
            ++depth;
        } else if (closers.contains(ch)) {
            if (depth == 1)
                return i;
            --depth;
        }
    }
    return std::nullopt;
}
