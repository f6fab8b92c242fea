/*
 * Returns the C library's message for the calling thread's current errno.
 */
#include "platform/SystemError.h"

#include <cerrno>
#include <cstring>

namespace platform {
std::string lastErrorText() {
    return std::strerror(errno);
}
} // namespace platform
