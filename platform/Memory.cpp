#include "platform/Memory.h"

#include <malloc.h>

namespace platform {
void returnLargeBlocksWhenFreed() {
    // The C library's own starting size; setting it explicitly keeps it from growing.
    const int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
    // Fixing that size also fixes how much free space the heap's top may keep (128 KB otherwise).
    // The software rasteriser builds each frame from many small blocks, tens of MB for a busy frame
    // with the fallback renderer, and frees them when the frame is done: giving those pages back and
    // faulting them in again on every frame cost more than drawing the frame.
    const int kFrameWorkingSpace = 64 * 1024 * 1024;
    mallopt(M_TRIM_THRESHOLD, kFrameWorkingSpace);
}
} // namespace platform
