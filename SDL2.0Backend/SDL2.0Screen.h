#pragma once

#include "helper/Types.h"

/// The primary display's desktop size in pixels (0, 0 when SDL cannot tell).
TwoFloats desktopSize();
