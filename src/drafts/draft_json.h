#pragma once
// Reading the JSON of a draft file. Listing the drafts reads every file, and a draft is mostly one
// long text: the general JSON reader takes each of its bytes one at a time, this one copies whole
// runs of plain characters. It gives the same value as `Json::parse` for every text that reader
// takes, and hands anything unusual (a byte-order mark, numbers out of range) to it. Both refuse
// a text nested deeper than json::maxNesting.

#include "common/json.h"

#include <QByteArrayView>

#include <optional>

namespace draft_json {

// The value of the JSON text, or a discarded value (`is_discarded()`) when it is not JSON.
Json read(QByteArrayView bytes);

// The fast reading alone: none when the text is not JSON or is one of the unusual ones above.
// Exposed so tests compare it with the general reader.
std::optional<Json> readPlain(QByteArrayView bytes);

}  // namespace draft_json
