#pragma once

class ModifierRegistry;

/// Registers every pickup effect of the game, in table order.
void registerStandardModifiers(ModifierRegistry& registry);
