#pragma once

class KeyManager;

/// Binds the game's default controls (only where the player's own file leaves an action unbound).
void bindDefaultKeys(KeyManager& keyManager);
