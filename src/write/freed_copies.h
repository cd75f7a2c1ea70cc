#pragma once
// The copies a long draft's text leaves behind (a key's, a load's, a save's encoding) are freed
// to the allocator, which keeps memory of that size for later rather than giving it back: an open
// long draft would hold about twice its text again in copies it no longer uses. Write gives them
// back once they are freed.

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
