#pragma once
// Where the user turned automatic checking on, as the "auto_check_on" event reports it.

#include "common/json.h"

enum class AutoCheckSource { strip, tile, settings };

template <>
inline constexpr auto json::rawValues<AutoCheckSource> = json::RawValues<AutoCheckSource, 3>{
    {{{AutoCheckSource::strip, "strip"}, {AutoCheckSource::tile, "tile"}, {AutoCheckSource::settings, "settings"}}}};
