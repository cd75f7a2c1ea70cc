// Whatever HTML a paste carries, the conversion must end and keep the result's promises.
#include "model/html_paste.h"
#include "paste_result_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    checkPasteResult(DraftPaste::markdownFromHTML(QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size))));
    return 0;
}
