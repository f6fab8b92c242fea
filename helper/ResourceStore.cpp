#include "helper/ResourceStore.h"

ResourceStore::ResourceStore() { declareGameResources(*this); }
