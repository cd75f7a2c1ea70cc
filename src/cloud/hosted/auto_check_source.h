#pragma once
// Where the user turned automatic checking on, as the "auto_check_on" event reports it.

enum class AutoCheckSource { strip, tile, settings };
