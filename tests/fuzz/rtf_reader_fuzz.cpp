// Whatever rich text a paste carries, reading it and writing its Markdown must end and keep the
// result's promises.
#include "model/rtf_reader.h"
#include "paste_result_check.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray rtf(reinterpret_cast<const char*>(data), qsizetype(size));
    checkPasteResult(DraftPaste::markdownFromRichText(RtfReader::read(rtf)));
    return 0;
}
