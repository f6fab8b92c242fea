/*
 * Tests the screenshot helpers and the pictures-folder lookup inside a temporary folder. They
 * cover file names built from a local time, a numbered name when that name is already taken, PNG
 * output that flips GL's bottom-up rows, refusal of empty or unplaceable captures, and how
 * XDG_PICTURES_DIR is chosen or ignored.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "SDL2.0Backend/SDL2.0Screenshot.h"
#include "helper/DataFolders.h"
#include "helper/FilePath.h"
#include "tests/support/TempFolder.h"

namespace {
// 16 December 2026, 21:52:03 in the machine's own zone.
std::time_t aMoment() {
    // tm_mon counts from 0 and tm_year from 1900. tm_isdst = -1 lets mktime decide on daylight
    // saving, so these local fields come back unchanged in the name in any time zone.
    std::tm local{};
    local.tm_year = 2026 - 1900;
    local.tm_mon = 11;
    local.tm_mday = 16;
    local.tm_hour = 21;
    local.tm_min = 52;
    local.tm_sec = 3;
    local.tm_isdst = -1;
    return std::mktime(&local);
}
} // namespace

TEST(Screenshot, FilesAreNamedByDateAndTimeInTheGamesFolderAndNeverOverwritten) {
    TempFolder folder;
    const FilePath pictures(folder.wfile("Pictures"));
    const FilePath first = screenshot::nextFileName(pictures, L"Rumblor!", aMoment());
    // The name is built under the game's own folder inside pictures, as
    // year-month-day_hour-minute-second.
    EXPECT_EQ(first.getPath(), folder.wfile("Pictures/Rumblor!/2026-12-16_21-52-03.png"));

    // Two in the same second: the second gets a number.
    TempFolder::write(folder.file("Pictures/Rumblor!/2026-12-16_21-52-03.png"), "taken");
    EXPECT_EQ(screenshot::nextFileName(pictures, L"Rumblor!", aMoment()).getPath(),
              folder.wfile("Pictures/Rumblor!/2026-12-16_21-52-03-2.png"));
}

TEST(Screenshot, APngHoldsTheCapturedRowsTopRowFirstInMissingFolders) {
    TempFolder folder;
    // A capture of 3 × 2 pixels, bottom row first (as GL reads them): red green blue, then white black grey.
    const std::vector<uint8_t> bottomUp = {255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 0, 0, 0, 128, 128, 128};
    const FilePath file(folder.wfile("Pictures/Rumblor!/shot.png"));
    ASSERT_TRUE(screenshot::savePng(file, bottomUp, 3, 2));

    SDL_Surface* loaded = IMG_Load(folder.file("Pictures/Rumblor!/shot.png").c_str());
    ASSERT_NE(loaded, nullptr) << IMG_GetError();
    // Converting to RGB24 lets the bytes be compared directly however the PNG was stored; rows are
    // addressed through pitch, which may be more than 9.
    SDL_Surface* rgb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGB24, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(rgb, nullptr);
    ASSERT_EQ(rgb->w, 3);
    ASSERT_EQ(rgb->h, 2);
    const auto* pixels = static_cast<const uint8_t*>(rgb->pixels);
    for (int y = 0; y < 2; ++y) {
        for (int i = 0; i < 9; ++i) {
            // The file's top row is the capture's last one.
            EXPECT_EQ(pixels[y * rgb->pitch + i], bottomUp[static_cast<size_t>((1 - y) * 9 + i)]) << y << "," << i;
        }
    }
    SDL_FreeSurface(rgb);
}

TEST(Screenshot, NothingIsWrittenForAnEmptyCaptureOrAnUnwritableFolder) {
    TempFolder folder;
    // An empty vector for a 3 × 2 capture fails, and no file is left behind.
    EXPECT_FALSE(screenshot::savePng(FilePath(folder.wfile("Pictures/a.png")), {}, 3, 2));
    EXPECT_FALSE(FilePath(folder.wfile("Pictures/a.png")).exists());
    TempFolder::write(folder.file("file"), "not a folder");
    const std::vector<uint8_t> pixel = {1, 2, 3};
    // A regular file standing where a folder must be created makes the save fail.
    EXPECT_FALSE(screenshot::savePng(FilePath(folder.wfile("file/inside/a.png")), pixel, 1, 1));
}

TEST(DataFolders, PicturesGoToXdgPicturesDirElseTheHomeFoldersPictures) {
    TempFolder folder;
    // The variable is saved here and restored at the end, so other tests see it unchanged.
    const char* before = std::getenv("XDG_PICTURES_DIR");
    const std::string kept = before ? before : "";
    setenv("XDG_PICTURES_DIR", folder.file("Shots").c_str(), 1);
    EXPECT_EQ(picturesDirectory().getPath(), folder.wfile("Shots"));
    // A relative path is ignored, giving the same result as an unset variable.
    setenv("XDG_PICTURES_DIR", "relative/ignored", 1);
    EXPECT_EQ(picturesDirectory().getPath(), folder.wfile("home/Pictures"));
    unsetenv("XDG_PICTURES_DIR");
    EXPECT_EQ(picturesDirectory().getPath(), folder.wfile("home/Pictures"));
    if (before) setenv("XDG_PICTURES_DIR", kept.c_str(), 1);
}
