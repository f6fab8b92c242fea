#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "helper/FilePath.h"

/// Saving the picture on screen as a PNG file in the user's pictures folder.
namespace screenshot {
/// "<pictures>/<title>/<date>_<time>.png" for that moment ("2026-12-16_21-52-03.png"); a file already
/// there of the same second gets "-2", "-3" … added.
FilePath nextFileName(const FilePath& picturesFolder, const std::wstring& title, std::time_t now);
/// Writes RGB rows given bottom row first (as a screen capture gives them) as a PNG, top row first,
/// creating the missing folders. False, with a log entry, when it cannot.
bool savePng(const FilePath& file, const std::vector<uint8_t>& rgbBottomUp, int width, int height);
} // namespace screenshot
