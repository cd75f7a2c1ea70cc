#pragma once
// What every paste conversion promises, whatever its input: a count of left-out images that is
// not negative, and a line of its own holding U+FFFC for every image taken.
#include "model/html_paste.h"

#include <cstdlib>

inline void checkPasteResult(const DraftPaste::Result& result)
{
    if (result.left < 0)
        std::abort();
    qsizetype imageLines = 0;
    for (const QStringView line : QStringView(result.markdown).split(u'\n'))
        if (line == QStringView(u"\uFFFC"))
            ++imageLines;
    if (result.images.size() > imageLines)
        std::abort();
}
