/*
 * Checks what the match state draws by recording each drawer call with its op, image or text name,
 * position, size and colour. MatchFixture builds a GamePlayState with the given number of players;
 * tests change tanks, HUD text or screen-shake settings on it, draw one frame and then count calls
 * or compare their order. firstCall finds where a given call lands, so tests can check that one
 * drawing step comes before another.
 */
#include <gtest/gtest.h>

#include "src/game/Tank.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/RecordingDrawer.h"

namespace {
/// Index of the first recorded call of op (with name), or -1.
int firstCall(const RecordingDrawer& drawer, const std::string& op, const std::wstring& name = L"") {
    // An empty name matches a call of any name.
    for (size_t i = 0; i < drawer.calls.size(); ++i) {
        if (drawer.calls[i].op == op && (name.empty() || drawer.calls[i].name == name)) return static_cast<int>(i);
    }
    // Callers cast the result to size_t for indexing, so they rely on the call having been
    // recorded.
    return -1;
}
} // namespace

// With two players only two bar frames and two armour fills, at y 16, are drawn, and no labels for
// players 3 or 4.
TEST(MatchDraw, TwoPlayersGetOnlyTheirOwnLabelsAndBars) {
    MatchFixture match(2);
    RecordingDrawer drawer;
    match.state->draw(drawer, 0.0f);
    EXPECT_EQ(drawer.count("drawImage", L"ArmourSecondaryBars"), 2);
    EXPECT_EQ(drawer.count("drawImage", L"Player2Text"), 1);
    EXPECT_EQ(drawer.count("drawImage", L"Player3Text"), 0);
    EXPECT_EQ(drawer.count("drawImage", L"Player4Text"), 0);
    int armourBars = 0;
    for (const auto& call : drawer.calls) {
        if (call.op == "fillRect" && call.position.y == 16.0f) ++armourBars;
    }
    EXPECT_EQ(armourBars, 2);
    EXPECT_EQ(drawer.count("drawImage", L"WallBack"), 36);
    EXPECT_EQ(drawer.count("drawImage", L"WallTop"), 36);
    EXPECT_EQ(drawer.count("drawRotatedImage", L"TankBack"), 2);
    EXPECT_EQ(drawer.count("drawConnectedLines", L"TankTrail"), 2);
    // translate is how screen shake is applied, so none is expected before any collision.
    EXPECT_EQ(drawer.count("translate"), 0) << "no shake before the first collision";
}

// Setting the timer to the interval and then raising the rate 20 times leaves the timer above the
// new interval, where a timer-to-interval ratio would pass 1.
TEST(MatchDraw, MineBarStaysWithinItsFrameWhenTheRateIsRaisedDuringAReload) {
    MatchFixture match(2);
    Tank& tank = match.tank(0);
    tank.secondaryTimer = tank.secondaryInterval; // a mine has just been laid
    for (int raise = 0; raise < 20; ++raise) match.state->applyModifierByName(L"Increase secondary rate!");
    ASSERT_GT(tank.secondaryTimer, tank.secondaryInterval);
    RecordingDrawer drawer;
    match.state->draw(drawer, 0.0f);
    int mineBars = 0;
    for (const auto& call : drawer.calls) {
        // Mine bars are the fills at y 38; their width must stay from 0 to 108.
        if (call.op != "fillRect" || call.position.y != 38.0f) continue;
        ++mineBars;
        EXPECT_GE(call.size.x, 0.0f);
        EXPECT_LE(call.size.x, 108.0f);
    }
    EXPECT_EQ(mineBars, 2);
}

// Player 2's armour at 0 plus one update ends the match, so both a HUD line and the result text
// are on screen.
TEST(MatchDraw, KilledByLinesAndTheResultHaveShadows) {
    MatchFixture match(2);
    match.state->setHudText(1, L"Killed by Player1", {1, 0.95f, 0.45f});
    match.tank(1).armour = 0.0f;
    match.state->update();
    RecordingDrawer drawer;
    match.state->draw(drawer, 0.0f);
    // Shadow first, in black and 2 (HUD) or 8 (result) units down and right.
    EXPECT_EQ(drawer.count("drawTextWithLayout", L"Killed by Player1"), 2);
    const auto& shadow =
        drawer.calls[static_cast<size_t>(firstCall(drawer, "drawTextWithLayout", L"Killed by Player1"))];
    // Expects the first (shadow) copy at x 364 and black.
    EXPECT_EQ(shadow.position.x, 364.0f);
    EXPECT_EQ(shadow.colour.x, 0.0f);
    EXPECT_EQ(drawer.count("drawTextWithLayout", L"Player1 Wins!"), 2);
}

// A collision flash starts the shake and the console key opens the console, so the frame both
// applies and removes a translate.
TEST(MatchDraw, ShakeIsTakenOffBeforeTheConsoleAndVanishesWithoutScreenShake) {
    MatchFixture match;
    match.state->collisionFlash({300, 300});
    match.state->update();
    match.state->keyPressed(L"Console", L"`", 0);
    RecordingDrawer drawer;
    match.state->draw(drawer, 0.0f);
    ASSERT_EQ(drawer.count("translate"), 2);
    const int lastTranslate = [&] {
        int last = -1;
        for (size_t i = 0; i < drawer.calls.size(); ++i) last = drawer.calls[i].op == "translate" ? int(i) : last;
        return last;
    }();
    // The last translate, which removes the shake, must come before the console's ">" prompt is
    // drawn.
    EXPECT_LT(lastTranslate, firstCall(drawer, "drawText", L">"));
    EXPECT_NE(drawer.calls[static_cast<size_t>(firstCall(drawer, "translate"))].size.x, 0.0f);

    // With screen shake set to 0 the translates are still made, but every offset is 0.
    match.data->setScreenShake(0.0f);
    drawer.clear();
    match.state->draw(drawer, 0.0f);
    for (const auto& call : drawer.calls) {
        if (call.op == "translate") {
            EXPECT_EQ(call.size.x, 0.0f);
        }
    }
}
