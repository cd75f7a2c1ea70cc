#include "model/prediction.h"

#include "common/icu_text.h"

namespace {

constexpr qsizetype beforeLimit = 500;
constexpr qsizetype wordLimit = 8;

bool isLineBreak(QChar c)
{
    const char16_t unit = c.unicode();
    return unit == 0x000A || unit == 0x000B || unit == 0x000C || unit == 0x000D || unit == 0x0085 || unit == 0x2028
        || unit == 0x2029;
}

bool isOnlyWhiteSpace(QStringView text)
{
    return icu_text::splitAtWhiteSpace(text).isEmpty();
}

}  // namespace

QString suffixUTF16(const QString& text, qsizetype limit)
{
    const qsizetype length = text.size();
    if (limit >= length)
        return text;
    qsizetype start = length - limit;
    if ((text[start].unicode() & 0xFC00) == 0xDC00)
        ++start;
    return text.mid(start);
}

QString predictionBeforeText(const QString& text)
{
    const QString suffix = suffixUTF16(text, beforeLimit);
    return isOnlyWhiteSpace(suffix) ? QString() : suffix;
}

QString predictionLine(const QString& before)
{
    qsizetype lineStart = before.size();
    while (lineStart > 0 && !isLineBreak(before[lineStart - 1]))
        --lineStart;
    return before.mid(lineStart);
}

bool wantsPrediction(const QString& before, const QString& after)
{
    qsizetype restOfLine = 0;
    while (restOfLine < after.size() && !isLineBreak(after[restOfLine]))
        ++restOfLine;
    if (!isOnlyWhiteSpace(QStringView(after).left(restOfLine)))
        return false;

    if (before.isEmpty() || (before.back() != QChar(0x0020) && before.back() != QChar(0x00A0)))
        return false;

    return icu_text::splitAtWhiteSpace(predictionLine(before)).size() >= 3;
}

QString cutAtSentenceEnd(const QString& text)
{
    static const icu_text::Regex endsSentence(u"[.!?\u2026\u3002\uFF01\uFF1F][\"'\u201D\u2019)\\]]*$");
    QStringList kept;
    for (const QString& word : icu_text::splitAtWhiteSpace(text)) {
        if (kept.size() >= wordLimit)
            break;
        kept.append(word);
        if (endsSentence.matches(word))
            break;
    }
    return kept.join(QLatin1Char(' '));
}

QString PredictReply::firstWord(const QString& text)
{
    static const icu_text::Regex firstWordPattern(u"^\\s*\\S+\\s?");
    const auto match = firstWordPattern.matchAtStart(text);
    return match ? text.mid(match->location, match->length) : text;
}
