#include "platform/Memory.h"

#include <malloc.h>

namespace platform {
void returnLargeBlocksWhenFreed() {
    // The C library's own starting size; setting it explicitly keeps it from growing.
    const int kLargeBlock = 128 * 1024;
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}
} // namespace platform
