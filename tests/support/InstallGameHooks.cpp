// Test programs run the game's own states, so they get the game's hooks before main, as the game's
// main hands them over. Compiled into every test program that links the game.
#include "helper/GameHooks.h"
#include "src/AppSettings.h"

namespace {
[[maybe_unused]] const bool installed = [] {
    installGameHooks(rumblorHooks());
    return true;
}();
} // namespace
