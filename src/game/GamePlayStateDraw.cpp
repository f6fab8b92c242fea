/*
 * Renders one frame of the match in layers, back to front: the arena background, living tanks'
 * under-layers, the MAD button, puddles, shockwaves, mines, pickups, wall backs, bullet trails and
 * heads, creature sprites, tank bodies and sparks, then the arena frame, wall tops, the HUD, the
 * pickup banner and the result. Everything between arena.shakeOn and arena.shakeOff moves with the
 * screen shake, while the console, snow, round display, pause and online overlays and the controls
 * panel drawn after it stay steady. Most text is drawn twice, first in black shifted by a shadow
 * distance and then in colour, so the black copy reads as a drop shadow. draw calls drawHud and
 * drawPause itself and reads the match only through matchWorld and screen.
 */
#include <algorithm>
#include <cmath>

#include "src/game/ArenaLayout.h"
#include "src/game/Bullet.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchScreen.h"
#include "src/game/MatchWorld.h"
#include "src/game/MADButton.h"
#include "src/game/Mine.h"
#include "src/game/PlayerMarks.h"
#include "src/game/Puddle.h"
#include "src/RumblorGlobalData.h"
#include "src/game/ShockwaveEntity.h"
#include "src/game/Tank.h"
#include "src/game/Wall.h"
#include "src/game/pickups/Pickup.h"
#include "drawing/Drawer.h"
#include "widgets/MouseCursor.h"

namespace {
// HUD label images, indexed by player; drawHud caps the player count at four, so the index stays
// in range.
const wchar_t* const kPlayerLabels[4] = {L"Player1Text", L"Player2Text", L"Player3Text", L"Player4Text"};
// Colour of the armour bar; its width is tank.armour times kBarLength.
constexpr ThreeFloats kArmourColour{1.0f, 0.45f, 0.45f};
// Colour of the bar under the armour bar that fills as the tank's secondary weapon reloads.
constexpr ThreeFloats kMineBarColour{0.43f, 0.76f, 0.41f};
/// The turn's countdown sits centred above the marker.
constexpr float kTurnCountWidth = 80.0f;
constexpr float kTurnCountDrop = 30.0f;
} // namespace

void GamePlayState::draw(Drawer& drawer, float drawnInterpolation) {
    // While paused the picture holds still: no updates, so no new place to interpolate towards.
    const float interpolation = paused ? pausedInterpolation : drawnInterpolation;
    // pause() copies this value into pausedInterpolation, so the frozen picture is exactly the
    // last frame drawn before the pause.
    lastInterpolation = interpolation;
    const float* area = drawer.getDrawingAreaSize();
    const float w = area[0];
    arena.drawBackground(drawer);
    // The returned offset is handed back to shakeOff below; every layer drawn in between is
    // displaced by the shake.
    const float shake = arena.shakeOn(drawer, globalData->screenShake);
    const ThreeFloats& accentColourA = arena.accentColourA;
    const ThreeFloats& accentColourB = arena.accentColourB;
    const ThreeFloats& borderColour = arena.borderColour;
    const MatchWorld& match = *matchWorld;

    // Under-layers go first so every other entity covers them; dead tanks draw neither this layer
    // nor a body.
    for (const auto& tank : match.tanks) {
        if (!tank->isDead()) tank->drawUnderLayer(drawer, interpolation);
    }
    if (match.madButton)
        match.madButton->draw(drawer, interpolation, accentColourA, accentColourB, borderColour,
                              arena.backgroundColour);
    for (const auto& puddle : match.puddles) puddle->draw(drawer, interpolation);
    for (const auto& shockwave : match.shockwaves) shockwave->draw(drawer, interpolation);
    for (const auto& mine : match.mines) mine->draw(drawer);
    for (const auto& pickup : match.pickups)
        pickup->draw(drawer, interpolation, accentColourA, accentColourB, borderColour);
    for (const auto& wall : match.walls) wall->drawBack(drawer, interpolation, accentColourA, accentColourB);
    // All trails are drawn before any head, so no bullet's trail covers another bullet's head.
    for (const auto& bullet : match.bullets) bullet->drawTrail(drawer);
    for (const auto& bullet : match.bullets) bullet->drawHead(drawer);
    // Every creature's pictures go to the drawer in one list, in the creatures' order, so overlapping ones cover
    // each other as before while the renderer looks each picture up once a frame.
    screen->creatureSprites.clear();
    for (const auto& creature : match.creatures) creature->addSprites(screen->creatureSprites);
    drawer.drawSprites(screen->creatureSprites);
    for (const auto& tank : match.tanks) {
        if (!tank->isDead()) tank->drawBody(drawer, interpolation);
    }
    sparks.draw(drawer);

    arena.drawFrame(drawer);
    for (const auto& wall : match.walls) wall->drawTop(drawer, interpolation, borderColour);
    drawHud(drawer);

    screen->pickupBanner.draw(drawer);
    // The result is drawn as a black copy offset by kBigShadow on both axes, then in the result
    // colour on top.
    if (match.isGameOver()) {
        drawCachedText(
            drawer, match.getResultText(), L"BigFont", screen->resultLayout,
            {screen->resultPosition.x + arenaLayout::kBigShadow, screen->resultPosition.y + arenaLayout::kBigShadow}, w,
            1, game::kBlack);
        drawCachedText(drawer, match.getResultText(), L"BigFont", screen->resultLayout, screen->resultPosition, w, 1,
                       match.getResultColour());
    }

    // From here on the picture no longer shakes.
    arena.shakeOff(drawer, shake);

    if (screen->console.isOpen()) {
        drawer.drawText(screen->console.getText(), L"KilledByFont", arenaLayout::kConsolePosition,
                        arenaLayout::kConsoleWidth, 0, 1.0f, game::kWhite, 1.0f);
    }
    if (screen->snowflakes.isEnabled()) screen->snowflakes.draw(drawer);
    // Over the snow: the countdown, the tags and the scores must read clearly.
    drawRounds(drawer);
    if (paused) drawPause(drawer);
    if (online) drawOnline(drawer);
    if (controls.isOpen()) {
        controls.draw(drawer, {w, area[1]});
        MouseCursor::instance().draw(drawer);
    }
}

// Draws the pause overlay; draw calls it after shakeOff, so it does not move with the screen
// shake.
void GamePlayState::drawPause(Drawer& drawer) {
    // The arena dims behind a shadowed "Paused", written like the result of a match.
    const float* area = drawer.getDrawingAreaSize();
    const float w = area[0];
    const float h = area[1];
    using namespace arenaLayout;
    // Covers the whole drawing area in black at kPauseDim, dimming the frozen arena behind the
    // text.
    drawer.fillRect({0.0f, 0.0f}, {w, h}, game::kBlack, kPauseDim);
    const TwoFloats at{0.0f, h / 2.0f + kCentreTextDrop};
    drawCachedText(drawer, L"Paused", L"BigFont", screen->pausedLayout, {at.x + kBigShadow, at.y + kBigShadow}, w, 1,
                   game::kBlack);
    drawCachedText(drawer, L"Paused", L"BigFont", screen->pausedLayout, at, w, 1, game::kWhite);
    // What a key does now, under the reason if there is one.
    const float promptY = at.y + kPauseReasonDrop * (pauseReason.empty() ? 1.0f : 2.0f);
    screen->texts.draw(drawer, L"ANY KEY RESUMES · ESC LEAVES · F1 CONTROLS", L"KilledByFont", {0.0f, promptY}, w, 1,
                       1.0f, game::kWhite, 1.0f, kSmallShadow);
    if (pauseReason.empty()) return;
    const TwoFloats reasonAt{0.0f, at.y + kPauseReasonDrop};
    drawCachedText(drawer, pauseReason, L"KilledByFont", screen->pauseReasonLayout,
                   {reasonAt.x + kSmallShadow, reasonAt.y + kSmallShadow}, w, 1, game::kBlack);
    drawCachedText(drawer, pauseReason, L"KilledByFont", screen->pauseReasonLayout, reasonAt, w, 1, game::kWhite);
}

void GamePlayState::drawHud(Drawer& drawer) {
    using namespace arenaLayout;
    const MatchWorld& match = *matchWorld;
    // Only the players in the match: empty frames for absent players only confuse.
    const size_t players = std::min<size_t>(match.tanks.size(), 4);
    // Each player gets a label image and, kHudMarkInset to its left, its player mark tinted in the
    // player's colour.
    for (size_t k = 0; k < players; ++k) {
        drawer.drawImage(kPlayerLabels[k], {kHudLabelX[k], kHudLabelY}, {1.0f, 1.0f}, game::kWhite, 1.0f);
        drawer.drawImage(game::kPlayerMarks[k], {kHudLabelX[k] - kHudMarkInset, kHudMarkY},
                         {game::kPlayerMarkScale, game::kPlayerMarkScale}, game::kPlayerColours[k], 1.0f);
    }
    // The bar frames are tinted per player, and the bars below are filled inside them at
    // kBarOffsetX.
    for (size_t k = 0; k < players; ++k) {
        drawer.drawImage(L"ArmourSecondaryBars", {kHudFrameX[k], kHudFrameY}, {1.0f, 1.0f}, game::kPlayerColours[k],
                         1.0f);
    }
    for (size_t k = 0; k < match.tanks.size() && k < 4; ++k) {
        const Tank& tank = *match.tanks[k];
        const float x = kHudFrameX[k] + kBarOffsetX;
        drawer.fillRect({x, kArmourBarY}, {tank.armour * kBarLength, kBarHeight}, kArmourColour, 1.0f);
        // A rate raised during a reload leaves the timer above the new interval: the bar stays empty, not negative.
        const float loaded = std::clamp(1.0f - tank.secondaryTimer / tank.secondaryInterval, 0.0f, 1.0f);
        // Example: an interval of 2 and a timer of 0.5 give a bar three quarters full; a timer of
        // 3 gives -0.5, clamped to an empty bar.
        drawer.fillRect({x, kMineBarY}, {loaded * kBarLength, kBarHeight}, kMineBarColour, 1.0f);
    }

    // A negative currentTurn, or one past the last tank, draws no marker.
    if (match.turnBased && match.currentTurn >= 0 && match.currentTurn < static_cast<int>(match.tanks.size())) {
        const Tank& tank = *match.tanks[static_cast<size_t>(match.currentTurn)];
        // The marker floats radius + 47 above the tank's centre and bobs a further 0 to 16 units
        // with the phase: 8 at phase 0, 16 at phase 0.25.
        const float my =
            tank.y - (tank.radius + 47.0f) - (std::sin(game::kTwoPi * match.turnMarkerPhase) + 1.0f) * 8.0f;
        // The grey bottom piece, shifted 5 right and 4 down from the coloured top piece, serves as
        // its shadow.
        drawer.drawImage(L"TurnMarkerBottom", {tank.x - 18.5f + 5.0f, my + 4.0f}, {1.0f, 1.0f}, game::kShadowGrey,
                         1.0f);
        drawer.drawImage(L"TurnMarkerTop", {tank.x - 18.5f, my}, {1.0f, 1.0f}, tank.colour, 1.0f);
        // While the turn waits for its player the marker counts down the seconds until it starts anyway.
        if (const int seconds = match.turnSecondsLeft(); seconds > 0) {
            const std::wstring count = std::to_wstring(seconds);
            // Centres the kTurnCountWidth-wide text box on the tank's x, kTurnCountDrop above the
            // marker.
            const TwoFloats at{tank.x - kTurnCountWidth / 2.0f, my - kTurnCountDrop};
            drawer.drawText(count, L"KilledByFont", {at.x + kSmallShadow, at.y + kSmallShadow}, kTurnCountWidth, 1,
                            1.0f, game::kBlack, 1.0f);
            drawer.drawText(count, L"KilledByFont", at, kTurnCountWidth, 1, 1.0f, tank.colour, 1.0f);
        }
    }

    // Empty entries are skipped; the others get a 2-unit black shadow under the coloured text, and
    // each reuses its own cached layout.
    for (MatchScreen::HudEntry& entry : screen->hudEntries) {
        if (entry.text.empty()) continue;
        drawCachedText(drawer, entry.text, L"KilledByFont", entry.layout,
                       {entry.position.x + 2.0f, entry.position.y + 2.0f}, kHudMessageWidth, 1, game::kBlack);
        drawCachedText(drawer, entry.text, L"KilledByFont", entry.layout, entry.position, kHudMessageWidth, 1,
                       entry.colour);
    }
}
