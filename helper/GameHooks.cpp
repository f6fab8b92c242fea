#include "helper/GameHooks.h"

namespace {
GameHooks& installed() {
    // A function-local object: programs may install from a static initialiser of their own.
    static GameHooks hooks;
    return hooks;
}
} // namespace

void installGameHooks(GameHooks hooks) {
    installed() = std::move(hooks);
}

const GameHooks& gameHooks() {
    return installed();
}
