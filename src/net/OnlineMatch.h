#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "src/net/NetSession.h"
#include "src/net/RollbackDriver.h"

namespace net {

/// A session and the rollback driver of its match, stepped together once per frame.
class OnlineMatch {
public:
    explicit OnlineMatch(std::unique_ptr<NetSession> session);

    NetSession& getSession() { return *session; }
    /// Whether the session has started and `begin` may be called.
    bool isReady() const { return session->getStart().has_value(); }
    /// Plays the started match on this world; a window of 0 plays in lockstep (for worlds that cannot be saved).
    void begin(RollbackWorld& world, int window);
    bool hasBegun() const { return driver != nullptr; }
    /// Handles the network, gives the local input of the update it is asked for (`localInput(update)`), rolls back
    /// if needed and plays one update if the window allows, then sends. True when an update was played.
    bool frame(const std::function<MachineInput(uint32_t update)>& localInput, uint32_t waitMs = 0);
    /// Handles the network without playing new updates (a late input may still roll back and play the present
    /// again): what was not acknowledged is sent again now and then.
    void idle(uint32_t waitMs = 0);
    /// How long one update lasts on this machine's clock (60 a second unless a test runs faster).
    void setUpdateMs(double ms) { updateMs = ms; }
    /// Frames this machine waited because it had run ahead of the others.
    int framesWaited() const { return waited; }
    RollbackDriver* getDriver() { return driver.get(); }
    const RollbackDriver* getDriver() const { return driver.get(); }
    /// Whether the match is over for this machine (see the session's end reason).
    bool hasEnded() const { return session->getPhase() == NetSession::Phase::Ended; }

    /// Ahead of the others by this many updates (smoothed), a machine waits a frame.
    static constexpr double kWaitAhead = 1.0;
    /// Frames played at least between two waits: the others catch up a little at a time.
    static constexpr int kFramesBetweenWaits = 3;

private:
    void sendNowAndThen(bool now);
    /// Whether this frame is one to wait: the machine plays ahead of the others.
    bool waitsThisFrame();

    std::unique_ptr<NetSession> session;
    std::unique_ptr<RollbackDriver> driver;
    static constexpr std::chrono::milliseconds kResendInterval{16};
    std::chrono::steady_clock::time_point lastSend{};
    double updateMs = 1000.0 / 60.0;
    double ahead = 0.0;
    int framesSinceWait = 0;
    int waited = 0;
};

} // namespace net
