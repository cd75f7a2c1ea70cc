// Whatever a model answers, placing its answers on the checked text must never fail, and every
// suggestion must lie on the text and quote it: a Markdown text with a masked address and a list,
// checked by sentence and as a whole selection.
#include "cloud/net/suggestion_reader.h"

#include <cstdint>
#include <cstdlib>

namespace {

const QString checkedText =
    QStringLiteral("# Notes\n\nTheir here at https://example.com/a. It go well 😀.\n\n- first item\n- second `code` item\n\n"
                   "Mr. Smith say so.");

void check(const QString& reply, ReplacementScope scope)
{
    const SuggestionRequest request{checkedText,
                                    SuggestionSteeringContext(defaultDomainProfile, {}, scope, 3, SuggestionMode::check)};
    const SuggestionOutputParser::ParseReport report = SuggestionOutputParser::parse(reply, request, "fuzz:model");
    if (report.droppedElementCount < 0 || report.droppedElementCount > report.rawElementCount
        || report.decodedElementCount > report.rawElementCount)
        std::abort();
    for (const Suggestion& suggestion : report.suggestions) {
        const SuggestionRange range = suggestion.range;
        if (range.location < 0 || range.length < 0 || range.location + range.length > checkedText.size())
            std::abort();
        if (suggestion.original != QStringView(checkedText).sliced(range.location, range.length))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    check(reply, ReplacementScope::sentence);
    check(reply, ReplacementScope::wholeSelection);
    return 0;
}
