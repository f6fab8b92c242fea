/*
 * Picks the pickup generator by name; every generator except NullGenerator gets its own copy of
 * the registry.
 */
#include "src/game/pickups/GradedGenerator.h"
#include "src/game/pickups/MADGenerator.h"
#include "src/game/pickups/NullGenerator.h"
#include "src/game/pickups/OriginalGenerator.h"

std::shared_ptr<PickupGenerator> createPickupGenerator(const std::wstring& name, const ModifierRegistry* effects) {
    // A null registry wins over any name, so only non-null registries are dereferenced below.
    if (!effects || name == L"NullGenerator") return std::make_shared<NullGenerator>();
    if (name == L"GradedGenerator") return std::make_shared<GradedGenerator>(*effects);
    if (name == L"MADGenerator") return std::make_shared<MADGenerator>(*effects);
    return std::make_shared<OriginalGenerator>(*effects);
}
