#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "src/ai/ComputerPlayer.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/session/Session.h"

/// One update of an online match as it stood before the update was played: everything the update changes, so
/// that a rollback can put it back. The replay keeps only its length: what came later is cut off.
struct GamePlayState::UpdateSlot {
    MatchSnapshot world;
    MatchPhases phases;
    std::array<MatchSeat, 4> seats{};
    std::array<uint8_t, 4> onlineHeld{};
    std::array<std::unique_ptr<ComputerPlayer>, 4> computers;
    std::array<HeldControls, 4> computerHeld{};
    size_t recordedEvents = 0;
    size_t recordedHashes = 0;
    int recordedUpdates = 0;
    int updateCount = 0;
    bool replayWritten = false;
    bool roundRecorded = false;
    bool roundChangeDue = false;
    int joinBannerTimer = 0;
    Session session;
    std::vector<std::wstring> hudTexts;
    std::vector<ThreeFloats> hudColours;
};
