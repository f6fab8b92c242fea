#include "src/game/pickups/GradedGenerator.h"
#include "src/game/pickups/MADGenerator.h"
#include "src/game/pickups/NullGenerator.h"
#include "src/game/pickups/OriginalGenerator.h"
#include "src/RumblorGlobalData.h"

std::shared_ptr<PickupGenerator> createPickupGenerator(const RumblorGlobalData& data) {
    const std::wstring& name = data.pickupGeneratorName;
    if (name == L"NullGenerator") return std::make_shared<NullGenerator>();
    if (name == L"GradedGenerator") return std::make_shared<GradedGenerator>(data.modifierRegistry);
    if (name == L"MADGenerator") return std::make_shared<MADGenerator>(data.modifierRegistry);
    return std::make_shared<OriginalGenerator>(data.modifierRegistry);
}
