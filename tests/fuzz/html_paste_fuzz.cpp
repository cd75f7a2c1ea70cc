// Whatever HTML a paste carries, the conversion must end, and every image it takes must have
// exactly one line of its own holding U+FFFC.
#include "model/html_paste.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString html = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const DraftPaste::Result result = DraftPaste::markdownFromHTML(html);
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
