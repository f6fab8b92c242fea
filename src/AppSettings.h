#pragma once

#include "helper/GameHooks.h"

class ResourceStore;

/// The game as the application layer sees it: title, icon, set-up, resources and the loading screen.
GameHooks rumblorHooks();

/// The game's own list of resources, in the order the loading screen loads them.
void declareGameResources(ResourceStore& store);
