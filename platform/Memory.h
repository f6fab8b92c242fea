#pragma once

namespace platform {
/// Makes every large heap block (pictures, glyph pages, sound buffers) a mapping of its own that
/// goes back to the system when freed. By default the C library raises that size after each large
/// free, so later large blocks land inside the heap and their pages stay resident once freed.
/// Small blocks freed at the heap's top are kept for reuse up to the size of a busy frame's.
void returnLargeBlocksWhenFreed();
} // namespace platform
