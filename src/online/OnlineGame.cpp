/*
 * Ties a network session to the game's rounds. `host` and `join` check the match code, open a
 * `net::NetSession` and wrap it in an `OnlineMatch`. In the lobby, `lobbyFrame` runs each frame,
 * and the host's `start` packs its settings into a `net::Start` that `takeSettings` later swaps
 * into the game data until `giveBackSettings` puts the local ones back. Each round, `attach` makes
 * a `GamePlayState` the world that the rollback driver saves, restores, advances and hashes
 * through the overrides at the end; these do nothing while no state is attached.
 */
#include "src/online/OnlineGame.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "helper/DebugLog.h"
#include "helper/Random.h"
#include "src/RumblorGlobalData.h"
#include "src/game/GamePlayState.h"
#include "src/game/MatchWorld.h"
#include "src/net/MatchCode.h"
#include "src/options/OptionsLayout.h"
#include "src/replay/WorldHash.h"

namespace {
const wchar_t* const kSource = L"src/online/OnlineGame.cpp";

// Clamps to 0..1, scales to `net::kStrengthSteps` and rounds to the nearest step; `fromWire`
// divides back, so a strength survives the wire only to the nearest step.
uint8_t toWire(float strength) {
    return static_cast<uint8_t>(std::lround(std::clamp(strength, 0.0f, 1.0f) * net::kStrengthSteps));
}

float fromWire(uint8_t steps) {
    return static_cast<float>(steps) / net::kStrengthSteps;
}

// Each `char` becomes one `wchar_t` with no decoding.
std::wstring widen(const std::string& text) {
    return std::wstring(text.begin(), text.end());
}

// Keeps one character per character, putting '?' for anything outside ASCII before
// `normaliseMatchCode` judges the text.
std::string narrow(const std::wstring& text) {
    std::string bytes;
    for (wchar_t c : text) bytes.push_back(c < 128 ? static_cast<char>(c) : '?');
    return bytes;
}
} // namespace

int OnlineGame::delayFor(uint32_t roundTripMs) {
    // Half the round trip hidden by input delay, at most three updates; rollback covers the rest. At least one:
    // an input goes out with the update it is given in, while the other machines play that update too, so with
    // none every changed input is a rollback even on the cleanest line (docs/performance.md has the figures).
    const uint32_t updates = (roundTripMs / 2 + 8) / 17;
    return static_cast<int>(std::clamp<uint32_t>(updates, 1, 3));
}

uint32_t OnlineGame::roundTrip() const {
    return match->getSession().largestRoundTrip();
}

int OnlineGame::inputDelay(const RumblorGlobalData& data) const {
    // Once started, the value in `Start` wins, so every machine uses the delay the host chose.
    if (isStarted()) return getStart().inputDelay;
    // A setting of 0 or more is used, capped at 3; a negative one means "auto" and follows the
    // current round trip.
    return data.onlineInputDelay >= 0 ? std::min(data.onlineInputDelay, 3) : delayFor(roundTrip());
}

OnlineGame::OnlineGame(std::unique_ptr<net::NetSession> session)
    : match(std::make_unique<net::OnlineMatch>(std::move(session))) {}

OnlineGame::~OnlineGame() = default;

std::shared_ptr<OnlineGame> OnlineGame::host(uint16_t port, const std::wstring& given, std::wstring& error) {
    // An empty entry gets a fresh code; a typed one is normalised, and an empty result means it
    // cannot be a match code.
    const std::string code = given.empty() ? net::newMatchCode() : net::normaliseMatchCode(narrow(given));
    if (code.empty()) {
        error = L"A match code is six letters and digits";
        return nullptr;
    }
    std::string reason;
    auto session = net::NetSession::host("", port, 1, code, reason);
    if (!session) {
        error = widen(reason);
        return nullptr;
    }
    std::shared_ptr<OnlineGame> game(new OnlineGame(std::move(session)));
    game->code = code;
    // Records the port the session reports, not the one asked for.
    game->port = game->match->getSession().port();
    DEBUG_LOG(kSource, __LINE__, L"OnlineGame: Hosting on port " << game->port);
    return game;
}

std::shared_ptr<OnlineGame> OnlineGame::join(const std::string& address, uint16_t port, const std::wstring& typed,
                                             std::wstring& error) {
    const std::string code = net::normaliseMatchCode(narrow(typed));
    if (code.empty()) {
        error = L"A match code is six letters and digits";
        return nullptr;
    }
    std::string reason;
    auto session = net::NetSession::join(address, port, code, 1, reason);
    if (!session) {
        error = widen(reason);
        return nullptr;
    }
    std::shared_ptr<OnlineGame> game(new OnlineGame(std::move(session)));
    game->code = code;
    game->port = port;
    DEBUG_LOG(kSource, __LINE__, L"OnlineGame: Joining " << widen(address) << L":" << port);
    return game;
}

std::wstring OnlineGame::endReason() const {
    return widen(match->getSession().getEndReason());
}

void OnlineGame::lobbyFrame(const RumblorGlobalData& data) {
    net::NetSession& session = match->getSession();
    // Only the host, and only while in the lobby, publishes the player count; `idle(0)` then
    // handles the network.
    if (isHost() && session.getPhase() == net::NetSession::Phase::Lobby) session.setLobbyPlayers(data.numPlayers);
    match->idle(0);
}

std::wstring OnlineGame::lobbyText() const {
    const net::NetSession& session = match->getSession();
    if (hasEnded()) return endReason();
    if (isHost()) {
        const int machines = session.machineCount();
        // The count includes the host, so 1 means nobody has joined yet.
        if (machines <= 1) return L"WAITING FOR A JOINER";
        return std::to_wstring(machines) + L" MACHINES · RUMBLOR! STARTS";
    }
    if (session.getPhase() == net::NetSession::Phase::Connecting) return L"CONNECTING…";
    // Machines are numbered from 0, so they are shown from 1.
    return L"MACHINE " + std::to_wstring(getMachine() + 1) + L" · THE HOST STARTS";
}

bool OnlineGame::start(const RumblorGlobalData& data) {
    net::NetSession& session = match->getSession();
    if (!isHost() || session.getPhase() != net::NetSession::Phase::Lobby) return false;
    net::Start start;
    // The match's seed; the world draws everything else from it on every machine alike.
    start.seed = freshRandomSeed();
    // Each setting is clamped to the range the options allow before it is narrowed to a byte.
    start.players = static_cast<uint8_t>(std::clamp(data.numPlayers, 2, 4));
    start.inputDelay = static_cast<uint8_t>(inputDelay(data));
    start.maxPickups = static_cast<uint8_t>(std::clamp(data.maxPickups, 1, 4));
    const auto& generators = optionsLayout::kGenerators;
    const auto found = std::find(generators.begin(), generators.end(), data.pickupGeneratorName);
    // A generator name not in the list falls back to the default index.
    start.generator = static_cast<uint8_t>(found == generators.end() ? optionsLayout::kDefaultGeneratorIndex
                                                                     : found - generators.begin());
    start.sessionLength = static_cast<uint8_t>(std::clamp(data.sessionLength, 1, 7));
    for (size_t seat = 0; seat < start.handicaps.size(); ++seat) {
        const int handicap = std::clamp(data.handicaps[seat], 50, 150);
        // Rounds down to a multiple of 25 within 50..150: 130 becomes 125 and 40 becomes 50.
        start.handicaps[seat] = static_cast<uint8_t>(handicap - handicap % 25);
    }
    start.screenShake = toWire(data.screenShake);
    start.backgroundFlash = toWire(data.backgroundFlash);
    start.borderFlash = toWire(data.borderFlash);
    if (!session.start(start)) return false;
    DEBUG_LOG(kSource, __LINE__,
              L"OnlineGame: Match started for " << session.machineCount() << L" machines, input delay "
                                                << start.inputDelay);
    return true;
}

void OnlineGame::takeSettings(RumblorGlobalData& data) {
    // `saved` stays set until `giveBackSettings`, so a second call cannot overwrite the local
    // settings with the match's.
    if (!isStarted() || saved) return;
    saved = std::make_unique<LocalSettings>(LocalSettings{data.numPlayers, data.pickupGeneratorName, data.maxPickups,
                                                          data.sessionLength, data.handicaps, data.screenShake,
                                                          data.backgroundFlash, data.borderFlash});
    const net::Start& start = getStart();
    data.setNumPlayers(start.players);
    // The index from the wire is capped at 3.
    data.setPickupGeneratorName(optionsLayout::kGenerators[std::min<size_t>(start.generator, 3)]);
    data.setMaxPickups(start.maxPickups);
    data.sessionLength = start.sessionLength;
    for (size_t seat = 0; seat < start.handicaps.size(); ++seat) data.handicaps[seat] = start.handicaps[seat];
    data.setScreenShake(fromWire(start.screenShake));
    data.setBackgroundFlash(fromWire(start.backgroundFlash));
    data.setBorderFlash(fromWire(start.borderFlash));
    // Every machine begins a fresh session, whatever it played before.
    data.session.start(data.sessionLength, data.numPlayers);
}

void OnlineGame::giveBackSettings(RumblorGlobalData& data) {
    // Resetting `saved` at the end makes a second call do nothing.
    if (!saved) return;
    data.setNumPlayers(saved->numPlayers);
    data.setPickupGeneratorName(saved->generator);
    data.setMaxPickups(saved->maxPickups);
    data.sessionLength = saved->sessionLength;
    data.handicaps = saved->handicaps;
    data.setScreenShake(saved->screenShake);
    data.setBackgroundFlash(saved->backgroundFlash);
    data.setBorderFlash(saved->borderFlash);
    // The online session's rounds are not the local one's.
    data.session = Session();
    saved.reset();
}

void OnlineGame::attach(GamePlayState* playState) {
    state = playState;
    localControls = 0;
    // Counts every attach, even before the start; `roundSeed` relies on this count.
    ++rounds;
    if (!isStarted()) return;
    // The driver begins once and then plays the whole session; later rounds only record the update
    // they began at.
    if (!match->hasBegun()) match->begin(*this, kRollbackWindow);
    roundBegan = match->getDriver()->currentUpdate();
}

int OnlineGame::confirmedRoundUpdates() const {
    const net::RollbackDriver* driver = match->getDriver();
    if (!driver) return 0;
    const uint32_t confirmed = driver->confirmedUpdate();
    // Counts from the round's first update: began at 600 and confirmed at 650 gives 50; if
    // confirmation lags the start, it gives 0.
    return confirmed > roundBegan ? static_cast<int>(confirmed - roundBegan) : 0;
}

bool OnlineGame::isEverythingConfirmed() const {
    const net::RollbackDriver* driver = match->getDriver();
    // False without a driver; true only once the confirmed update has caught up with the current
    // one.
    return driver && driver->confirmedUpdate() >= driver->currentUpdate();
}

int32_t OnlineGame::roundSeed() const {
    // Every machine counts the same rounds: each round's world starts from its own seed, the same everywhere.
    const auto round = static_cast<uint32_t>(std::max(rounds, 1) - 1);
    // Unsigned arithmetic wraps without overflow; round 0 uses the start seed unchanged.
    return static_cast<int32_t>(static_cast<uint32_t>(getStart().seed) + round * 0x9E3779B9u);
}

void OnlineGame::detach(const GamePlayState* playState) {
    // A state that detaches after a newer one has attached leaves the newer one in place.
    if (state == playState) state = nullptr;
}

int OnlineGame::localSeat() const {
    if (!isStarted()) return -1;
    const net::Start& start = getStart();
    // Takes the first seat this machine owns; -1 before the start or when it owns none.
    for (int seat = 0; seat < start.players; ++seat) {
        if (start.seatOwner[static_cast<size_t>(seat)] == getMachine()) return seat;
    }
    return -1;
}

bool OnlineGame::frame(uint8_t controls) {
    // Bits outside `net::kControlBits` are dropped before they are sent.
    localControls = controls & net::kControlBits;
    const int seat = localSeat();
    return match->frame([this, seat](uint32_t) {
        // Each seat's controls take one byte of the machine input, so seat 2's sit 16 bits up; a
        // machine with no seat sends 0.
        return seat < 0 ? net::MachineInput{0} : net::MachineInput{localControls} << (8 * seat);
    });
}

void OnlineGame::save(int slot) {
    if (state) state->saveUpdate(slot);
}

void OnlineGame::restore(int slot) {
    if (state) state->restoreUpdate(slot);
}

bool OnlineGame::holdsForConfirmation() const {
    // With no round attached, or with a round change due, the driver waits for confirmation.
    return !state || state->isRoundChangeDue();
}

void OnlineGame::advance(const net::SeatInputs& inputs) {
    if (state) state->stepOnline(inputs);
}

uint64_t OnlineGame::hash() const {
    // Gives 0 while no round is attached.
    return state ? worldHash(state->world()) : 0;
}
