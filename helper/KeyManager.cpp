#include "helper/KeyManager.h"

#include "helper/DebugLog.h"
#include "helper/GameHooks.h"
#include "helper/UTF8File.h"

FilePath KeyManager::defaultPath() {
    return FilePath::getApplicationDataDirectory().append(gameHooks().title).append(L"keyconfig.txt");
}

KeyManager::KeyManager(FilePath p) : path(std::move(p)) {
    read();
}

namespace {
const wchar_t* const kSource = L"helper/KeyManager.cpp";
} // namespace

KeyManager::~KeyManager() {
    // A file made by hand while the game ran is the player's: only a still missing one gets the defaults.
    if (createdFromDefaults && UTF8File::isMissingOrEmpty(path)) save();
}

void KeyManager::bind(const std::wstring& action, const std::wstring& keyName, bool onlyIfUnbound) {
    if (onlyIfUnbound && !createdFromDefaults) {
        for (const auto& binding : bindings) {
            if (binding.second == action) return;
        }
    }
    bindings.emplace(keyName, action); // equal keys go after the existing ones
}

void KeyManager::getActions(const std::wstring& keyName, std::vector<std::wstring>& actions) const {
    actions.clear();
    auto range = bindings.equal_range(keyName);
    for (auto it = range.first; it != range.second; ++it) actions.push_back(it->second);
}

void KeyManager::read() {
    // A folder, pipe or device: reading it would fail or never end; it is neither read nor written over.
    if (path.exists() && !path.isRegularFile()) {
        DEBUG_LOG(kSource, 44,
                  L"KeyManager: Could not read " << path.getPath() << L" (not a file); using the default options.");
        return;
    }
    if (UTF8File::isMissingOrEmpty(path)) {
        createdFromDefaults = true;
        return;
    }
    UTF8File file(path);
    std::vector<std::wstring> lines;
    std::wstring line;
    while (!file.readLine(line)) lines.push_back(line);
    readLines(lines);
}

void KeyManager::readLines(const std::vector<std::wstring>& lines) {
    createdFromDefaults = false;
    for (const std::wstring& line : lines) {
        if (line.empty()) continue;
        size_t blank = line.find(L' ');
        if (blank == std::wstring::npos) {
            bindings.emplace(line, line);
        } else {
            bindings.emplace(line.substr(blank + 1), line.substr(0, blank));
        }
    }
}

bool KeyManager::unbind(const std::wstring& keyName, const std::wstring& action) {
    auto range = bindings.equal_range(keyName);
    for (auto it = range.first; it != range.second; ++it) {
        if (it->second != action) continue;
        bindings.erase(it);
        return true;
    }
    return false;
}

void KeyManager::clear() {
    bindings.clear();
    createdFromDefaults = true;
}

bool KeyManager::save() const {
    std::wstring text;
    for (const auto& [key, action] : bindings) text.append(action).append(L" ").append(key).append(L"\n");
    // Through a sibling file renamed over the old one.
    return UTF8File::writeWholeFile(path, text);
}
