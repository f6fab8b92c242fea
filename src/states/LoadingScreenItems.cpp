// How the loading screen turns one declared resource into something loaded.
#include "states/LoadingScreen.h"

#include "drawing/Drawer.h"
#include "helper/ResourceStore.h"

void LoadingScreen::loadAtlas(Drawer& drawer, int index) { (void)drawer, (void)index; }

void LoadingScreen::loadEffect(Drawer& drawer, int index) { (void)drawer, (void)index; }

void LoadingScreen::loadImageFromFolder(Drawer& drawer, int folder, int child) {
    (void)drawer, (void)folder, (void)child;
}

void LoadingScreen::loadSoundFile(int index) { (void)index; }
