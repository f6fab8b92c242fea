#include "CamouflageMines.h"

#include "game/GamePlayState.h"

void CamouflageMines::apply(GamePlayState& state) {
    state.enableCamouflageMines();
}
