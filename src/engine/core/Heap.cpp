#include "engine/core/Heap.h"

#include <malloc.h>

void KeepHeapLean() {
#ifdef __GLIBC__
    constexpr int kLargeBlock = 256 << 10;
    // Room for what the graphics driver takes and frees in every frame.
    constexpr int kSpareKept = 4 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    mallopt(M_TRIM_THRESHOLD, kSpareKept);
#endif
}
