// Whatever a model writes, reading its answer must never fail: strip reasoning, find the array,
// and read or describe every element.
#include "cloud/net/suggestion_output_parser.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace SuggestionOutputParser;
    const QString reply = stripThinking(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size)));
    const qsizetype open = reply.indexOf(u'[');
    if (open < 0)
        return 0;
    // The result counts from the opening bracket, not from the start of the reply: for "ab[1]"
    // open is 2 and close is 2, so the closing bracket must be at index 4.
    const std::optional<qsizetype> close = jsonArraySpan(QStringView(reply).sliced(open));
    if (!close)
        return 0;
    if (reply[open + *close] != u']')
        std::abort();
    const QByteArray span = QStringView(reply).sliced(open, *close + 1).toUtf8();
    // Paired brackets do not make valid JSON, as in "[x]", so a discarded parse ends the run
    // without counting as a failure.
    const Json array = json::parseOrDiscarded(span);
    if (array.is_discarded() || !array.is_array())
        return 0;
    for (const Json& element : array) {
        if (describeShape(element).isEmpty())
            std::abort();
        if (const auto raw = decodeRawSuggestion(element)) {
            if (raw->misspelt && (raw->misspelt->empty() || raw->misspelt->size() > 20))
                std::abort();
            const double confidence = suggestionConfidence(raw->confidence);
            // Negating the whole range test makes NaN abort too, since both comparisons are false
            // for it.
            if (!(confidence >= 0 && confidence <= 1))
                std::abort();
        }
    }
    return 0;
}
