#include <cmath>

#include "drawing/Drawer.h"
#include "helper/DebugLog.h"
#include "src/RumblorGlobalData.h"
#include "src/game/ArenaLayout.h"
#include "src/game/GameConstants.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchScreen.h"
#include "src/game/MatchWorld.h"
#include "src/online/OnlineGame.h"

namespace {
const wchar_t* const kSource = L"src/game/GamePlayStateOnline.cpp";
constexpr uint8_t kComputerBit = 0x80;
constexpr int kStallShown = 30;

/// The control bit of "Forward" .. "Secondary" at the end of a player action ("P3Left"), or 0.
uint8_t controlBit(const std::wstring& action) {
    if (action.size() < 3) return 0;
    const std::wstring control = action.substr(2);
    for (int c = 0; c < kControlCount; ++c) {
        if (control == controlName(c)) return static_cast<uint8_t>(1u << c);
    }
    return 0;
}
} // namespace

void GamePlayState::takeOnlineMatch() {
    if (!globalData->online || !globalData->online->isStarted() || globalData->pendingReplay) return;
    if (globalData->online->hasEnded()) return;
    online = globalData->online;
    online->takeSettings(*globalData);
    // The first round takes the match's seed here; later rounds go on from the counter where the last one left it.
    online->attach(this);
    DEBUG_LOG(kSource, __LINE__,
              L"GamePlayState: Online round as machine " << online->getMachine() + 1 << L", playing seat "
                                                         << online->localSeat() + 1);
}

void GamePlayState::updateOnline() {
    if (online->hasEnded()) {
        // The match stops here on this machine; what was played is kept.
        if (!replayWritten && updateCount > 0) {
            DEBUG_LOG(kSource, __LINE__, L"GamePlayState: Online match ended: " << online->endReason());
            writeReplay();
        }
        arena.updateColours();
        return;
    }
    stalledFrames = online->frame(localControls) ? 0 : stalledFrames + 1;
}

void GamePlayState::stepOnline(const std::array<uint8_t, 4>& seatInputs) {
    for (size_t seat = 0; seat < matchWorld->tanks.size() && seat < seatInputs.size(); ++seat) {
        const uint8_t now = seatInputs[seat];
        uint8_t& before = onlineHeld[seat];
        if (before & kComputerBit) continue;
        // The seat's machine left: what it held is let go, and the computer plays on.
        const uint8_t controls = (now & kComputerBit) ? 0 : now;
        for (int c = 0; c < kControlCount; ++c) {
            const auto bit = static_cast<uint8_t>(1u << c);
            if ((controls & bit) == (before & bit)) continue;
            Replay::Event event;
            event.kind = (controls & bit) ? Replay::Event::Kind::Press : Replay::Event::Kind::Release;
            event.action = L"P" + std::to_wstring(seat + 1) + controlName(c);
            applyInput(event);
        }
        if (now & kComputerBit) setMatchSeat(static_cast<int>(seat), true, 1);
        before = now;
    }
    updateWorld();
    advancePhases();
    finishUpdate();
}

void GamePlayState::onlineControl(const std::wstring& action, bool pressed) {
    // Every layout and pad of this machine drives its one seat; the seat's number is the match's business.
    if (playerOfAction(action) < 0) return;
    const uint8_t bit = controlBit(action);
    if (pressed) {
        localControls = static_cast<uint8_t>(localControls | bit);
    } else {
        localControls = static_cast<uint8_t>(localControls & ~bit);
    }
}

void GamePlayState::drawOnline(Drawer& drawer) {
    const float* area = drawer.getDrawingAreaSize();
    using namespace arenaLayout;
    if (!online->hasEnded()) {
        // Half a second without the others' inputs: the match waits for them, and says so.
        if (stalledFrames > kStallShown) {
            screen->texts.draw(drawer, L"WAITING FOR THE OTHER MACHINES", L"KilledByFont", {0.0f, area[1] - 44.0f},
                               area[0], 1, 0.9f, game::kWhite, 1.0f, kSmallShadow);
        }
        return;
    }
    drawer.fillRect({0.0f, 0.0f}, {area[0], area[1]}, game::kBlack, kPauseDim);
    const float y = area[1] / 2.0f + kCentreTextDrop;
    screen->texts.draw(drawer, online->endReason(), L"KilledByFont", {0.0f, y}, area[0], 1, 1.4f, game::kWhite, 1.0f,
                       kSmallShadow);
    screen->texts.draw(drawer, L"ESC — OPTIONS", L"KilledByFont", {0.0f, y + kPauseReasonDrop}, area[0], 1, 1.0f,
                       game::kWhite, 1.0f, kSmallShadow);
}
