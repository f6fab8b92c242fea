#include "src/game/EntityKind.h"

#include <vector>

namespace {
/// Every interned name, at its tag's index; the arena's kinds come first, in the order of their tags.
std::vector<std::wstring>& names() {
    static std::vector<std::wstring> table{L"Tank",      L"Bullet",    L"Mine", L"Pickup", L"Puddle", L"Wall",
                                           L"Shockwave", L"MADButton", L"Bee",  L"Zombie", L"Turret", L"ZombieSpawner"};
    return table;
}
} // namespace

EntityKind EntityKind::intern(const std::wstring& name) {
    auto& table = names();
    for (size_t i = 0; i < table.size(); ++i) {
        if (table[i] == name) return EntityKind(static_cast<std::uint8_t>(i));
    }
    table.push_back(name);
    return EntityKind(static_cast<std::uint8_t>(table.size() - 1));
}

const std::wstring& EntityKind::name() const {
    return names()[id];
}

std::ostream& operator<<(std::ostream& out, EntityKind kind) {
    for (const wchar_t c : kind.name()) out.put(static_cast<char>(c));
    return out;
}
