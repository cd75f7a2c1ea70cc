#pragma once
// The copies a long draft's text leaves behind (a load's, every key's, a save's encoding) are freed
// to the allocator, which keeps memory of that size for later rather than giving it back: an open
// long draft would hold about twice its text again in copies it no longer uses. Write gives them
// back after a load and after each save (a second after the writer pauses, every five seconds at
// most while typing), not on a key: the pages given back would cost the next key their return.

#include <QtGlobal>

#include <malloc.h>

namespace freed_copies {

// A text this long (UTF-16 units) has its freed copies given back.
constexpr qsizetype fromLength = 1'000'000;

inline void giveBack()
{
    malloc_trim(0);
}

}  // namespace freed_copies
