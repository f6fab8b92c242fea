/*
 * Drives GamePlayState through MatchFixture, which builds a match for a given number of players
 * and records the states the application is asked to switch to. Tests reach the state through
 * keyPressed, keyReleased, joystickAxis and update, and read the world's tanks, walls, bullets and
 * turn counters directly. They cover building the arena, ending a match, the result phases,
 * turn-based play, the console and the caps on effects. Typist feeds the console through an
 * SDL2_0KeyManager with the default key bindings. Because the console accepts one key per update,
 * every typed key is followed by an update.
 */
#include <gtest/gtest.h>

#include <cwctype>

#include <SDL.h>

#include "src/DefaultKeys.h"
#include "src/game/Bullet.h"
#include "src/game/Mine.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Wall.h"
#include "SDL2.0Backend/SDL2.0KeyManager.h"
#include "tests/support/MatchFixture.h"
#include "tests/support/TempFolder.h"
#include "src/game/MatchScreen.h"

// Collidables are the walls plus the tanks, so each count is 36 + players.
TEST(GamePlayState, BuildsThirtySixWallsAndOneTankPerPlayer) {
    for (int players = 2; players <= 4; ++players) {
        MatchFixture match(players);
        EXPECT_EQ(match.state->world().walls.size(), 36u);
        EXPECT_EQ(match.state->world().tanks.size(), static_cast<size_t>(players));
        EXPECT_EQ(match.state->world().collidables.size(), 36u + static_cast<size_t>(players));
        EXPECT_EQ(match.state->screen->hudEntries.size(), static_cast<size_t>(players));
    }
    MatchFixture three(3);
    EXPECT_FLOAT_EQ(three.tank(1).x, 640.0f);
    EXPECT_FLOAT_EQ(three.tank(2).x, 1184.0f);
    // The third tank faces the opposite way, an angle of pi.
    EXPECT_FLOAT_EQ(three.tank(2).angle, 3.1415927f);
}

// Both tanks die in the same update, so neither wins.
TEST(GamePlayState, TwoTanksDyingTogetherIsAHumiliatingDraw) {
    MatchFixture match(2);
    match.tank(0).armour = 0.0f;
    match.tank(1).armour = 0.0f;
    match.state->update();
    EXPECT_TRUE(match.state->isGameOver());
    EXPECT_EQ(match.state->getResultText(), L"Humiliating Draw!");
    EXPECT_FLOAT_EQ(match.state->getResultColour().x, 0.66f);
    // Dead tanks leave the arena and the collision list, and each leaves a shockwave.
    EXPECT_FLOAT_EQ(match.tank(0).x, -512.0f);
    EXPECT_EQ(match.state->world().shockwaves.size(), 2u);
    EXPECT_EQ(match.state->world().collidables.size(), 36u + 2u);
}

TEST(GamePlayState, WinnerIsNamedByListPosition) {
    MatchFixture match(3);
    match.tank(0).armour = 0.0f;
    match.tank(1).armour = 0.0f;
    match.state->update();
    // Only the tank at index 2 survives, and it is named by its position plus one: Player3.
    EXPECT_EQ(match.state->getResultText(), L"Player3 Wins!");
    EXPECT_FLOAT_EQ(match.state->getResultColour().x, 0.53f);
}

TEST(GamePlayState, AfterGameOverNothingMovesAndRestartWorks) {
    MatchFixture match(2);
    auto& state = *match.state;
    // Restart is ignored while the match is still running.
    state.keyPressed(L"Restart", L"r", 0);
    EXPECT_TRUE(match.application->requestedStates.empty());
    match.tank(1).armour = 0.0f;
    state.update();
    ASSERT_TRUE(state.isGameOver());
    const float y = match.tank(0).y;
    state.keyPressed(L"P1Forward", L"w", 0);
    match.updates(30);
    // Input is still accepted after game over, so the forward action sets a target speed of −2,
    // but the tank's position no longer changes.
    EXPECT_EQ(match.tank(0).targetSpeed, -2.0f);
    EXPECT_EQ(match.tank(0).y, y);
    // The result slides in from the left over 100 updates and stands alone for a beat: "R" waits for the prompt.
    match.updates(70);
    EXPECT_FLOAT_EQ(state.screen->resultPosition.x, 0.0f);
    state.keyPressed(L"Restart", L"r", 0);
    EXPECT_TRUE(match.application->requestedStates.empty());
    // 100 updates have already passed (30 + 70), so this brings the total to kResultBeat, when the
    // scoreboard phase starts and Restart begins to work.
    match.updates(MatchPhases::kResultBeat - 100);
    ASSERT_EQ(state.getPhases().getPhase(), MatchPhases::Phase::Scoreboard);
    state.keyPressed(L"Restart", L"r", 0);
    ASSERT_EQ(match.application->requestedStates.size(), 1u);
    EXPECT_EQ(match.application->requestedStates[0], L"GamePlayState");
}

TEST(GamePlayState, EscapeReturnsToTheOptionsScreenUnlessTheConsoleIsOpen) {
    MatchFixture match;
    match.state->keyPressed(L"Console", L"`", 0);
    // With the console open, the first Escape only closes it; the second one leaves for the
    // options screen.
    match.state->keyPressed(L"Escape", L"Escape", 0);
    EXPECT_TRUE(match.application->requestedStates.empty());
    EXPECT_FALSE(match.state->getConsole().isOpen());
    match.state->keyPressed(L"Escape", L"Escape", 0);
    ASSERT_EQ(match.application->requestedStates.size(), 1u);
    EXPECT_EQ(match.application->requestedStates[0], L"OptionsScreen");
}

TEST(GamePlayState, PlayerActionsReachOnlyTanksThatExist) {
    MatchFixture match(2);
    match.state->keyPressed(L"P2Left", L"Left", 0);
    // Player actions are routed by their "P<n>" prefix to the matching tank's held flags.
    EXPECT_TRUE(match.tank(1).leftHeld);
    match.state->keyReleased(L"P2Left", L"Left", 0);
    EXPECT_FALSE(match.tank(1).leftHeld);
    match.state->joystickAxis(L"P1Forward", -1.0f, 0, 1);
    EXPECT_FLOAT_EQ(match.tank(0).targetSpeed, -2.0f);
    // Players 3 and 4 have no tank in a two-player match; odd actions are ignored.
    match.state->keyPressed(L"P3Primary", L"c", 0);
    match.state->keyPressed(L"P", L"p", 0);
    match.state->keyPressed(L"", L"q", 0);
}

// Only one colour flash is allowed per update, but every collision still adds sparks and shake.
// Three collisions give 24 sparks and a shake amount of 2.
TEST(GamePlayState, OneColourFlashPerUpdateButSparksAndShakeForEveryCollision) {
    MatchFixture match;
    auto& state = *match.state;
    match.data->setBorderFlash(1.0f);
    match.data->setBackgroundFlash(0.0f);
    state.collisionFlash({100, 100});
    const ThreeFloats afterFirst = state.arena.borderColour;
    const float brightened = afterFirst.x + afterFirst.y + afterFirst.z;
    EXPECT_FLOAT_EQ(brightened, 3 * 0.1875f + 2 * 0.125f);
    EXPECT_FLOAT_EQ(state.arena.backgroundColour.x, 0.125f);
    state.collisionFlash({100, 100});
    state.collisionFlash({100, 100});
    EXPECT_EQ(state.arena.borderColour.x, afterFirst.x);
    EXPECT_EQ(state.arena.borderColour.y, afterFirst.y);
    EXPECT_EQ(state.sparks.sparks.size(), 24u);
    EXPECT_FLOAT_EQ(state.arena.shakeAmount, 2.0f);
    // The next update allows one more flash; the border eases back at rate 0.2.
    state.update();
    // The update restores the allowance, and this flash uses it up again.
    state.collisionFlash({100, 100});
    EXPECT_EQ(state.flashesLeft, 0);
}

// Additions past each cap are dropped: 16 shockwaves, 32 bullets and 256 mines.
TEST(GamePlayState, ShockwaveAndBulletBudgetsCapChainReactions) {
    MatchFixture match;
    auto& state = *match.state;
    for (int i = 0; i < 40; ++i) state.world().addShockwave({640, 400}, {1, 1, 1});
    EXPECT_EQ(state.world().shockwaves.size(), 16u);
    for (int i = 0; i < 40; ++i) state.world().addBullet({640, 400}, {1, 0}, {1, 1, 1}, L"Player1");
    EXPECT_EQ(state.world().bullets.size(), 32u);
    for (int i = 0; i < 300; ++i) state.world().addMine({640, 400}, L"Player1", {1, 1, 1});
    EXPECT_EQ(state.world().mines.size(), 256u);
}

// In turn-based mode the world stands still until the current player touches a control. That
// starts 45 running updates, followed by a 15-update pause and a hand-over to the next living
// player.
TEST(GamePlayState, TurnBasedModeWaitsRunsPausesAndHandsOver) {
    MatchFixture match(3);
    auto& state = *match.state;
    state.world().startTurnBasedMode();
    EXPECT_EQ(state.world().turnPause, 15);
    // Skip the opening pause and give player 1 the turn.
    state.world().turnPause = 0;
    state.world().currentTurn = 0;
    state.world().firePrimary({640, 300}, {1, 0}, {1, 1, 1}, L"Player2");
    // The bullet's x serves as a probe for whether the world moved.
    const float bulletX = state.world().bullets[0]->x;
    match.updates(40);
    EXPECT_EQ(state.world().bullets[0]->x, bulletX) << "the world waits for the player";
    EXPECT_EQ(state.world().turnTime, 0);

    state.keyPressed(L"P2Forward", L"Up", 0);
    match.updates(5);
    EXPECT_EQ(match.tank(1).speed, 0.0f) << "only the player whose turn it is drives";
    EXPECT_EQ(state.world().turnTime, 0);
    state.keyReleased(L"P2Forward", L"Up", 0);

    state.keyPressed(L"P1Left", L"a", 0);
    state.update();
    // One update after the current player's input, the turn has 45 updates left to run.
    EXPECT_EQ(state.world().turnTime, 45);
    state.keyReleased(L"P1Left", L"a", 0);
    match.updates(45);
    EXPECT_EQ(state.world().turnTime, 0);
    EXPECT_EQ(state.world().turnPause, 15);
    // Player 2 already holds a control when the turn passes: it counts from the next update.
    state.keyPressed(L"P2Left", L"CursorLeft", 0);
    match.updates(15);
    EXPECT_EQ(state.world().currentTurn, 1);
    EXPECT_EQ(state.world().turnTime, 0);
    state.update();
    EXPECT_EQ(state.world().turnTime, 45);
    state.keyReleased(L"P2Left", L"CursorLeft", 0);
    match.updates(45);
    match.updates(15);
    EXPECT_EQ(state.world().currentTurn, 2);

    // A dead player's turn is skipped.
    state.world().currentTurn = 0;
    match.tank(1).die();
    state.world().turnPause = 1;
    state.world().turnTime = 0;
    // The pause runs out in this update, and the hand-over from turn 0 skips dead tank 1 and lands
    // on 2.
    state.update();
    EXPECT_EQ(state.world().currentTurn, 2);
}

// Nobody touches a control, yet after 600 frozen updates the turn begins anyway. It then runs its
// 45 updates and passes on without the tank moving.
TEST(GamePlayState, ATurnNobodyTakesStartsAfterTenSecondsCountedDownOverItsTank) {
    // A seat whose player walked away: the world stands still at most 600 updates (the hand-over pause
    // included), then the turn runs as if taken without moving, and the next player's turn comes.
    MatchFixture match(3);
    auto& state = *match.state;
    MatchWorld& world = state.world();
    world.startTurnBasedMode();
    const int first = world.currentTurn;
    const TwoFloats tankAt = match.tank(static_cast<size_t>(first)).getPosition();
    world.firePrimary({640, 300}, {1, 0}, {1, 1, 1}, L"Player2");
    const float bulletX = world.bullets[0]->x;
    std::vector<int> shown;
    for (int still = 1; still <= 600; ++still) {
        state.update();
        ASSERT_EQ(world.bullets[0]->x, bulletX) << "update " << still;
        const int seconds = world.turnSecondsLeft();
        // Records the value only when it changes, skipping leading zeros, so a countdown gives
        // exactly 10 down to 0.
        if (shown.empty() ? seconds != 0 : seconds != shown.back()) shown.push_back(seconds);
    }
    const std::vector<int> countdown{10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0};
    EXPECT_EQ(shown, countdown);
    EXPECT_EQ(world.turnTime, 45);
    state.update();
    EXPECT_GT(world.bullets[0]->x, bulletX) << "the turn runs";
    // The 44 running updates still left, plus the 15-update hand-over pause.
    match.updates(44 + 15);
    EXPECT_EQ(match.tank(static_cast<size_t>(first)).getPosition().x, tankAt.x);
    EXPECT_EQ(match.tank(static_cast<size_t>(first)).getPosition().y, tankAt.y);
    EXPECT_NE(world.currentTurn, first);
    EXPECT_EQ(world.turnSecondsLeft(), 10);
}

// livingTankFrom searches from the given index, wrapping round and skipping the excluded tank, and
// returns −1 when no living tank is left. From 1 with tank 1 dead it gives 2; from 2, excluding
// tank 2, it wraps to 0.
TEST(GamePlayState, SearchesForAnotherLivingTankStopWhenThereIsNone) {
    MatchFixture match(3);
    auto& state = *match.state;
    match.tank(1).die();
    EXPECT_EQ(state.world().livingTankFrom(1, nullptr), 2);
    EXPECT_EQ(state.world().livingTankFrom(2, &match.tank(2)), 0);
    match.tank(0).die();
    // A swap by the last tank standing finds no partner.
    EXPECT_EQ(state.world().livingTankFrom(0, &match.tank(2)), -1);
    // Turn-based mode started with everybody dead (the console works after the end) stops too.
    match.tank(2).die();
    // With every tank dead, starting turn-based mode must still end with a valid turn index rather
    // than searching forever.
    state.world().startTurnBasedMode();
    EXPECT_TRUE(state.world().turnBased);
    EXPECT_GE(state.world().currentTurn, 0);
    EXPECT_LT(state.world().currentTurn, 3);
}

// Keys with an empty action go to the open console, which takes at most one per update. Backspace
// on an empty line keeps the ">" prompt, modifier 2 shifts "o" to "O" and "1" to "!", and an empty
// key name adds nothing.
TEST(GamePlayState, ConsoleTakesOneKeyPerUpdate) {
    MatchFixture match;
    auto& state = *match.state;
    auto type = [&](const std::wstring& key, int modifier = 0) {
        state.keyPressed(L"", key, modifier);
        state.update();
    };
    state.keyPressed(L"Console", L"`", 0);
    ASSERT_TRUE(state.getConsole().isOpen());
    type(L"Backspace");
    EXPECT_EQ(state.getConsole().getText(), L">");
    type(L"g");
    type(L"o", 2);
    type(L"Space");
    type(L"1", 2);
    type(L"1");
    type(L"");
    EXPECT_EQ(state.getConsole().getText(), L">gO !1");
    state.keyPressed(L"", L"x", 0);
    state.keyPressed(L"", L"y", 0);
    // Two presses before any update: only the first, x, is accepted.
    EXPECT_EQ(state.getConsole().getText(), L">gO !1x");
    // While open, player actions edit the line instead of driving.
    state.update();
    state.keyPressed(L"P1Forward", L"w", 0);
    // While the console is open, the forward action edits the line instead of driving, so the
    // target speed stays 0.
    EXPECT_EQ(match.tank(0).targetSpeed, 0.0f);
    state.update();
    type(L"Return");
    EXPECT_FALSE(state.getConsole().isOpen());
}

namespace {
/// Types text into a match the way the application delivers a keyboard: SDL key codes named and
/// looked up by the key manager, Shift pressed and released around each capital and "!".
struct Typist {
    // folder is declared before keys, so it is built first and its path is valid when keys is
    // constructed; swapping the two declarations would break this.
    explicit Typist(GamePlayState& s) : state(s), keys(FilePath(folder.wfile("keyconfig.txt"))) {
        bindDefaultKeys(keys);
    }
    void key(SDL_Keycode code, Uint16 mod, bool down) {
        SDL_Keysym sym{};
        sym.sym = code;
        sym.mod = mod;
        std::vector<std::wstring> actions;
        keys.getActionsForKey(sym, actions);
        // A key with no bound action is still delivered, with an empty action, so the console
        // receives the raw key.
        if (actions.empty()) actions.push_back(L"");
        const std::wstring name = SDL2_0KeyManager::getKeyName(code);
        const int modifier = SDL2_0KeyManager::getModifierCode(mod);
        for (const auto& action : actions) {
            if (down) {
                state.keyPressed(action, name, modifier);
            } else {
                state.keyReleased(action, name, modifier);
            }
        }
    }
    /// With `shiftWithLetter`, Shift goes down in the same update as the key it shifts.
    void type(const std::wstring& text, bool shiftWithLetter) {
        for (wchar_t c : text) {
            // Capitals and "!" need Shift. "!" is typed as a shifted 1 key, and every other
            // character uses its lowercase form as the SDL key code.
            const bool shifted = std::iswupper(static_cast<wint_t>(c)) || c == L'!';
            const SDL_Keycode code = c == L'!' ? SDLK_1 : static_cast<SDL_Keycode>(std::towlower(c));
            const Uint16 mod = shifted ? KMOD_LSHIFT : KMOD_NONE;
            if (shifted) {
                key(SDLK_LSHIFT, KMOD_LSHIFT, true);
                // Without shiftWithLetter, Shift gets an update of its own before the key it
                // shifts.
                if (!shiftWithLetter) state.update();
            }
            key(code, mod, true);
            // One update per key, since the console accepts only one key per update.
            state.update();
            key(code, mod, false);
            if (shifted) key(SDLK_LSHIFT, KMOD_NONE, false);
        }
    }
    GamePlayState& state;
    TempFolder folder;
    SDL2_0KeyManager keys;
};
} // namespace

TEST(GamePlayState, ConsoleAppliesEffectsTypedWithShiftThroughTheKeyManager) {
    for (bool shiftWithLetter : {false, true}) {
        MatchFixture match(2);
        auto& state = *match.state;
        Typist typist(state);
        typist.key(SDLK_TAB, KMOD_NONE, true);
        ASSERT_TRUE(state.getConsole().isOpen());
        // This update frees the console's one-key slot after Tab, so the first typed letter is not
        // refused.
        state.update();
        typist.type(L"Giant tanks!", shiftWithLetter);
        EXPECT_EQ(state.getConsole().getText(), L">Giant tanks!") << shiftWithLetter;
        typist.key(SDLK_RETURN, KMOD_NONE, true);
        state.update();
        EXPECT_FALSE(state.getConsole().isOpen());
        // Entering the effect's name on the console applies it to player 1's tank and shows it on
        // the pickup banner.
        EXPECT_GT(match.tank(0).getRadius(), 16.0f) << shiftWithLetter;
        ASSERT_FALSE(state.screen->pickupBanner.lines.empty());
        EXPECT_EQ(state.screen->pickupBanner.lines.back().text, L"Giant tanks!");

        typist.key(SDLK_TAB, KMOD_NONE, true);
        state.update();
        typist.type(L"Three-way shot!", shiftWithLetter);
        typist.key(SDLK_RETURN, KMOD_NONE, true);
        state.update();
        EXPECT_EQ(match.tank(0).dispensers.size(), 2u) << shiftWithLetter;
        EXPECT_EQ(state.screen->pickupBanner.lines.back().text, L"Three-way shot!");
    }
}

// In a fresh arena a free place is found. Then walls are laid on a 60-pixel grid, 21 columns from
// x = 40 and 11 rows from y = 70, 231 walls in all, after which the search gives up and returns
// false instead of looping.
TEST(GamePlayState, FreePlaceSearchGivesUpInAFullArena) {
    MatchFixture match;
    auto& state = *match.state;
    TwoFloats place;
    ASSERT_TRUE(state.world().findFreePlace(place));
    for (float x = 40; x < 1280; x += 60) {
        for (float y = 70; y < 720; y += 60) state.world().addWall({x, y});
    }
    EXPECT_FALSE(state.world().findFreePlace(place));
}
