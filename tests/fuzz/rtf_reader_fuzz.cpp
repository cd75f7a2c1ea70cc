// Whatever rich text a paste carries, reading it and writing its Markdown must end, and every
// image taken must have a line of its own holding U+FFFC.
#include "model/rtf_reader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    const DraftPaste::Result result = DraftPaste::markdownFromRichText(RtfReader::read(rtf));
    if (result.left < 0)
        std::abort();
    qsizetype imageLines = 0;
    for (const QStringView line : QStringView(result.markdown).split(u'\n'))
        if (line == QStringView(u"\uFFFC"))
            ++imageLines;
    if (result.images.size() > imageLines)
        std::abort();
    return 0;
}
