/*
 * Passes each set-up operation to the game's hooks, doing nothing or returning null when a hook is
 * unset, and keeps the values the parser hands over.
 */
#include "helper/AppSettings.h"

#include "helper/GameHooks.h"

void AppSettings::handleParam(const CmdLineParam& param, const std::wstring& value) {
    // emplace leaves an existing key alone, so a repeated key keeps its first value.
    values.emplace(param.key, value);
}

std::wstring AppSettings::getValue(const std::wstring& key) const {
    auto found = values.find(key);
    return found == values.end() ? std::wstring() : found->second;
}

void AppSettings::initialise(CmdLineParams& params, Application& application, KeyManager& keyManager) {
    if (gameHooks().initialise) gameHooks().initialise(*this, params, application, keyManager);
}

std::shared_ptr<GlobalData> AppSettings::createGlobalData() {
    return gameHooks().createGlobalData ? gameHooks().createGlobalData() : nullptr;
}

std::shared_ptr<Drawer> AppSettings::createDrawer(const std::wstring& drawerName) {
    return gameHooks().createDrawer ? gameHooks().createDrawer(drawerName) : nullptr;
}

std::shared_ptr<Sounder> AppSettings::createSounder() {
    return gameHooks().createSounder ? gameHooks().createSounder() : nullptr;
}
