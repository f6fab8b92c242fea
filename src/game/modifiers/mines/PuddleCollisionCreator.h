#pragma once

#include <memory>
#include <type_traits>

#include "src/game/Mine.h"
#include "src/game/hooks/ModifierHooks.h"

/// Makes a fresh behaviour of type T for every field an exploding mine leaves. A behaviour
/// built from a colour (the colour barrier) takes the mine's colour; the others ignore the mine.
template <typename T>
class PuddleCollisionCreator : public PuddleCollisionCreatorBase {
public:
    std::shared_ptr<PuddleCollisionModifier> create(std::shared_ptr<Mine> mine) override {
        if constexpr (std::is_constructible_v<T, ThreeFloats>) {
            return std::make_shared<T>(mine->getColour());
        } else {
            (void)mine;
            return std::make_shared<T>();
        }
    }
};
