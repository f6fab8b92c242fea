#include "src/game/modifiers/mines/CamouflageMines.h"

#include "src/game/GamePlayState.h"

void CamouflageMines::apply(GamePlayState& state) {
    state.enableCamouflageMines();
}
