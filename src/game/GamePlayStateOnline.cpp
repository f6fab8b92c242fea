#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>

#include "drawing/Drawer.h"
#include "helper/DebugLog.h"
#include "src/RumblorGlobalData.h"
#include "src/game/ArenaLayout.h"
#include "src/game/GameConstants.h"
#include "src/game/GamePlayStateSlot.h"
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
    holdUntilConfirmed();
    // The first round takes the match's seed here; later rounds go on from the counter where the last one left it.
    online->attach(this);
    DEBUG_LOG(kSource, __LINE__,
              L"GamePlayState: Online round as machine " << online->getMachine() + 1 << L", playing seat "
                                                         << online->localSeat() + 1);
}

void GamePlayState::updateOnline() {
    if (online->hasEnded()) {
        // The match stops here on this machine; what was played and is final is kept.
        if (!replaySaved && updateCount > 0) {
            DEBUG_LOG(kSource, __LINE__, L"GamePlayState: Online match ended: " << online->endReason());
            saveReplayFile();
        }
        arena.updateColours();
        return;
    }
    stalledFrames = online->frame(localControls) ? 0 : stalledFrames + 1;
    confirmUpdates(online->confirmedRoundUpdates());
    animateScreen();
    // Every machine starts the next round after the same update, once nothing of this one can change.
    if (roundChangeDue && online->isEverythingConfirmed()) continueSession();
}

void GamePlayState::stepOnline(const std::array<uint8_t, 4>& seatInputs) {
    std::optional<DebugLogHold> logHold;
    if (holding) {
        // An update played again replaces what it held back the first time.
        while (!heldUpdates.empty() && heldUpdates.back().update >= updateCount) heldUpdates.pop_back();
        heldUpdates.push_back(HeldUpdate{updateCount, {}, {}, false});
        logHold.emplace();
    }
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
    if (!holding) {
        updateWorld();
        return;
    }
    simulateUpdate();
    heldUpdates.back().log = logHold->take();
}

void GamePlayState::saveUpdate(int slot) {
    if (slot < 0) return;
    if (slots.size() <= static_cast<size_t>(slot)) slots.resize(static_cast<size_t>(slot) + 1);
    auto& kept = slots[static_cast<size_t>(slot)];
    if (!kept) kept = std::make_unique<UpdateSlot>();
    UpdateSlot& s = *kept;
    matchWorld->save(s.world);
    s.phases = phases;
    s.seats = matchSeats;
    s.onlineHeld = onlineHeld;
    for (size_t i = 0; i < computerSeats.size(); ++i) {
        const ComputerSeat& seat = computerSeats[i];
        // A player already kept in the slot takes the new state in place: no allocation every update.
        if (!seat.player) {
            s.computers[i].reset();
        } else if (s.computers[i]) {
            *s.computers[i] = *seat.player;
        } else {
            s.computers[i] = std::make_unique<ComputerPlayer>(*seat.player);
        }
        s.computerHeld[i] = seat.held;
    }
    s.recordedEvents = recording.events.size();
    s.recordedHashes = recording.hashes.size();
    s.recordedUpdates = recording.updates;
    s.updateCount = updateCount;
    s.replayWritten = replayWritten;
    s.roundRecorded = roundRecorded;
    s.roundChangeDue = roundChangeDue;
    s.joinBannerTimer = joinBannerTimer;
    s.session = globalData->session;
    s.hudTexts.resize(screen->hudEntries.size());
    s.hudColours.resize(screen->hudEntries.size());
    for (size_t i = 0; i < screen->hudEntries.size(); ++i) {
        s.hudTexts[i] = screen->hudEntries[i].text;
        s.hudColours[i] = screen->hudEntries[i].colour;
    }
}

void GamePlayState::restoreUpdate(int slot) {
    if (slot < 0 || static_cast<size_t>(slot) >= slots.size() || !slots[static_cast<size_t>(slot)]) return;
    const UpdateSlot& s = *slots[static_cast<size_t>(slot)];
    matchWorld->restore(s.world);
    phases = s.phases;
    matchSeats = s.seats;
    onlineHeld = s.onlineHeld;
    for (size_t i = 0; i < computerSeats.size(); ++i) {
        ComputerSeat& seat = computerSeats[i];
        if (!s.computers[i]) {
            seat.player.reset();
        } else if (seat.player) {
            *seat.player = *s.computers[i];
        } else {
            seat.player = std::make_unique<ComputerPlayer>(*s.computers[i]);
        }
        seat.held = s.computerHeld[i];
    }
    recording.events.erase(recording.events.begin() + static_cast<std::ptrdiff_t>(s.recordedEvents),
                           recording.events.end());
    recording.hashes.erase(recording.hashes.begin() + static_cast<std::ptrdiff_t>(s.recordedHashes),
                           recording.hashes.end());
    recording.updates = s.recordedUpdates;
    updateCount = s.updateCount;
    replayWritten = s.replayWritten;
    roundRecorded = s.roundRecorded;
    roundChangeDue = s.roundChangeDue;
    joinBannerTimer = s.joinBannerTimer;
    globalData->session = s.session;
    for (size_t i = 0; i < screen->hudEntries.size() && i < s.hudTexts.size(); ++i) {
        const ThreeFloats& colour = screen->hudEntries[i].colour;
        const ThreeFloats& kept = s.hudColours[i];
        if (screen->hudEntries[i].text != s.hudTexts[i] || colour.x != kept.x || colour.y != kept.y ||
            colour.z != kept.z)
            setHudText(static_cast<int>(i), s.hudTexts[i], s.hudColours[i]);
    }
    // What the undone updates held back never happened.
    while (!heldUpdates.empty() && heldUpdates.back().update >= updateCount) heldUpdates.pop_back();
    // A game over that was only predicted is taken back with the result it began to slide in.
    if (!matchWorld->isGameOver() && screen->resultTween.progress != 0.0f) {
        screen->resultTween.progress = 0.0f;
        screen->resultPosition = screen->resultTween.start;
    }
}

void GamePlayState::confirmUpdates(int updates) {
    confirmedCount = std::max(confirmedCount, std::min(updates, updateCount));
    while (!heldUpdates.empty() && heldUpdates.front().update < confirmedCount) {
        const HeldUpdate done = std::move(heldUpdates.front());
        heldUpdates.pop_front();
        // Each update flashes the colours once at most, as it would have played at once.
        flashesLeft = 1;
        for (const MatchEvent& event : done.events) present(event);
        if (!done.log.empty()) DebugLog::instance().writeHeld(done.log);
        if (done.replayClosed) saveReplayFile();
    }
}

void GamePlayState::saveReplayFile() {
    replaySaved = true;
    if (globalData->replayPath.empty()) return;
    // Only final updates go into the file: every machine writes the same one, whenever it stops.
    Replay final = recording;
    if (!replayWritten || final.updates > confirmedCount) {
        final.updates = confirmedCount;
        std::erase_if(final.events, [this](const Replay::Event& e) { return e.update >= confirmedCount; });
        std::erase_if(final.hashes, [this](const Replay::Hash& h) { return h.update > confirmedCount; });
    }
    std::string reason;
    if (final.save(globalData->replayPath, reason)) {
        DEBUG_LOG(kSource, __LINE__, L"GamePlayState: Replay written to " << globalData->replayPath.getPath());
    } else {
        DEBUG_LOG(kSource, __LINE__,
                  L"GamePlayState: Could not write the replay " << globalData->replayPath.getPath() << L": " << reason);
    }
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
