#pragma once

#include <string>

namespace platform {
/// The system's text for the last error of the calling thread.
std::string lastErrorText();
} // namespace platform
