#include <gtest/gtest.h>

#include <string>

#include "drawing/SpriteList.h"

// The list's table remembers the address a name came from, to skip string compares: the same name from
// another address must share its entry, and an address reused for another name must not take the old one's.
TEST(SpriteList, NamesThePictureOfEachSpriteWhereverTheNameLives) {
    SpriteList sprites;
    std::wstring buffer = L"ZombieTop";
    const std::wstring copy = L"ZombieTop";
    sprites.add(L"ZombieBottom", {1, 2}, 0.5f, {3, 4}, {0.1f, 0.2f, 0.3f}, 0.9f);
    sprites.add(buffer.c_str(), {5, 6}, {1, 1, 1}, 1.0f);
    sprites.add(copy.c_str(), {7, 8}, {1, 1, 1}, 1.0f);
    buffer.replace(0, buffer.size(), L"TurretTop"); // as long: the same storage, another name
    sprites.add(buffer.c_str(), {9, 10}, {1, 1, 1}, 1.0f);
    sprites.add(L"ZombieBottom", {11, 12}, {1, 1, 1}, 1.0f);

    const auto& all = sprites.all();
    ASSERT_EQ(all.size(), 5u);
    const wchar_t* const expected[] = {L"ZombieBottom", L"ZombieTop", L"ZombieTop", L"TurretTop", L"ZombieBottom"};
    for (size_t i = 0; i < all.size(); ++i) {
        EXPECT_EQ(sprites.pictureNames()[all[i].picture], expected[i]) << "sprite " << i;
    }
    EXPECT_EQ(sprites.pictureNames().size(), 3u);
    EXPECT_EQ(all[0].pivot.y, 4.0f);
    EXPECT_EQ(all[0].alpha, 0.9f);
    EXPECT_EQ(all[1].angle, 0.0f); // an upright picture turns about its top-left by nothing
    EXPECT_EQ(all[1].pivot.x, 0.0f);

    // The next frame starts empty and keeps the table.
    sprites.clear();
    sprites.add(L"TurretTop", {0, 0}, {1, 1, 1}, 1.0f);
    EXPECT_EQ(sprites.all().size(), 1u);
    EXPECT_EQ(sprites.pictureNames().size(), 3u);
}
