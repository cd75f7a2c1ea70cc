#include "common/byte_scan.h"

namespace byte_scan {

#if defined(__x86_64__) || defined(__i386__)
// Out of line: an AVX instruction can only be built into a function compiled for AVX, which the
// callers are not; they reach it only when the processor has AVX.
__attribute__((target("avx"))) void clearUpperVectorHalvesWithAvx()
{
    __builtin_ia32_vzeroupper();
}
#endif

}  // namespace byte_scan
