#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "src/net/OnlineMatch.h"

class GamePlayState;
class RumblorGlobalData;

/// An online match as the game plays it: the session from the lobby to the match's end, the host's settings that
/// every machine plays with, and the play state of the running round as the world the rollback driver advances.
/// Rounds follow one another on every machine at the same update, so one driver plays the whole session.
class OnlineGame : public net::RollbackWorld {
public:
    /// Opens the port and waits for joiners with the code given (a fresh one when empty); empty with the reason
    /// when the port cannot be opened or the code cannot be a match code.
    static std::shared_ptr<OnlineGame> host(uint16_t port, const std::wstring& code, std::wstring& error);
    /// Knocks at a host with the match code; empty with the reason when the address or code is unusable.
    static std::shared_ptr<OnlineGame> join(const std::string& address, uint16_t port, const std::wstring& code,
                                            std::wstring& error);
    ~OnlineGame() override;

    bool isHost() const { return match->getSession().getRole() == net::NetSession::Role::Host; }
    /// The match code joiners must give (the host's own, or the one this joiner gave).
    const std::string& getCode() const { return code; }
    uint16_t getPort() const { return port; }
    /// This machine's number: 0 for the host, 1..3 for a welcomed joiner.
    int getMachine() const { return match->getSession().getMachine(); }
    /// The seats plan of the lobby (the host's, as a joiner last heard it).
    const std::optional<net::Lobby>& getLobby() const { return match->getSession().getLobby(); }

    /// In the lobby, once per frame: handles the network; the host tells the joiners how many will play.
    void lobbyFrame(const RumblorGlobalData& data);
    /// Host: starts the match for everyone with these settings; false when not in the lobby.
    bool start(const RumblorGlobalData& data);
    /// Whether the match has started (the host started it, or a joiner heard so).
    bool isStarted() const { return match->isReady(); }
    /// Whether the session is over for this machine (left, refused, out of sync, the host gone).
    bool hasEnded() const { return match->hasEnded(); }
    /// Why it ended ("OUT OF SYNC AT UPDATE 120", "The host left the match").
    std::wstring endReason() const;
    /// A line about the lobby for the options screen ("2 MACHINES · PRESS RUMBLOR! TO START").
    std::wstring lobbyText() const;
    /// The updates hidden by input delay for a round trip: half of it, at least one and at most three.
    static int delayFor(uint32_t roundTripMs);
    /// Host: the largest round trip to a joiner now, in milliseconds (0 before anyone joined).
    uint32_t roundTrip() const;
    /// The input delay of the match: the started one's, or what the host would start with now (the setting, or
    /// the round trip's when the setting is "auto").
    int inputDelay(const RumblorGlobalData& data) const;
    /// The match's settings in the game data for the match; the local ones come back with `giveBackSettings`.
    void takeSettings(RumblorGlobalData& data);
    void giveBackSettings(RumblorGlobalData& data);

    /// The round being played; the first one begins the match (its seed becomes the random counter).
    void attach(GamePlayState* state);
    void detach(const GamePlayState* state);
    /// The seed of the round attached last.
    int32_t roundSeed() const;
    /// One frame of the round: the local seat's controls (the six control bits) go out, and the world is advanced
    /// when every input it needs has come. True when an update was played.
    bool frame(uint8_t localControls);
    /// The seat this machine plays (-1: none).
    int localSeat() const;
    const net::Start& getStart() const { return *match->getSession().getStart(); }
    net::RollbackDriver* getDriver() { return match->getDriver(); }

    /// Updates of the attached round that are final on this machine.
    int confirmedRoundUpdates() const;
    /// Whether every update played so far is final.
    bool isEverythingConfirmed() const;

    // The play state as the rollback driver's world.
    void save(int slot) override;
    void restore(int slot) override;
    void advance(const net::SeatInputs& inputs) override;
    uint64_t hash() const override;
    /// A round that is over waits for its last updates to be final before the next one begins.
    bool holdsForConfirmation() const override;

    /// Updates the driver may play ahead of the others' inputs.
    static constexpr int kRollbackWindow = 8;

private:
    struct LocalSettings {
        int numPlayers = 4;
        std::wstring generator;
        int maxPickups = 2;
        int sessionLength = 3;
        std::array<int, 4> handicaps{};
        float screenShake = 0.0f;
        float backgroundFlash = 0.0f;
        float borderFlash = 0.0f;
    };

    explicit OnlineGame(std::unique_ptr<net::NetSession> session);

    std::unique_ptr<net::OnlineMatch> match;
    std::string code;
    uint16_t port = 0;
    GamePlayState* state = nullptr;
    std::unique_ptr<LocalSettings> saved;
    uint8_t localControls = 0;
    /// Rounds attached so far.
    int rounds = 0;
    /// The driver's update at which the attached round began.
    uint32_t roundBegan = 0;
};
