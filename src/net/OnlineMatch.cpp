#include "src/net/OnlineMatch.h"

#include <chrono>

namespace net {

OnlineMatch::OnlineMatch(std::unique_ptr<NetSession> newSession) : session(std::move(newSession)) {}

void OnlineMatch::begin(RollbackWorld& world, int window) {
    const Start& start = *session->getStart();
    RollbackConfig config;
    config.machines = start.machines;
    config.localMachine = session->getMachine();
    config.seatOwner = start.seatOwner;
    config.window = window;
    config.inputDelay = start.inputDelay;
    driver = std::make_unique<RollbackDriver>(world, config);
    session->attach(driver.get());
}

bool OnlineMatch::frame(const std::function<MachineInput(uint32_t update)>& localInput, uint32_t waitMs) {
    session->service(waitMs);
    if (!driver || hasEnded()) return false;
    if (driver->needsLocalInput()) {
        driver->addLocalInput(localInput(driver->knownUntil(driver->getConfig().localMachine)));
    }
    if (waitsThisFrame()) {
        driver->correct();
        sendNowAndThen(false);
        return false;
    }
    const bool played = driver->step();
    sendNowAndThen(played);
    session->service(0);
    return played;
}

bool OnlineMatch::waitsThisFrame() {
    // The machine that started first, or whose clock runs fast, would play ahead on predictions and roll back
    // for everyone's inputs; it gives up a frame now and then instead, so each sees the others' inputs as early.
    ahead += (session->updatesAhead(driver->currentUpdate(), updateMs) - ahead) * 0.1;
    ++framesSinceWait;
    if (ahead < kWaitAhead || framesSinceWait <= kFramesBetweenWaits) return false;
    framesSinceWait = 0;
    ++waited;
    return true;
}

void OnlineMatch::idle(uint32_t waitMs) {
    session->service(waitMs);
    if (!driver) return;
    // An input that came late may still undo what was played on its prediction.
    driver->correct();
    sendNowAndThen(false);
}

void OnlineMatch::sendNowAndThen(bool now) {
    // One message per update played; while waiting, a repeat now and then carries what may have been lost.
    const auto time = std::chrono::steady_clock::now();
    if (now || time - lastSend >= kResendInterval) {
        session->sendInputs();
        lastSend = time;
    }
}

} // namespace net
