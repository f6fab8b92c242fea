/*
 * Gives states the application's services: each protected helper forwards to the Application
 * pointer given at construction, which must still be valid when the helper is called.
 */
#include "helper/GameState.h"

#include "helper/Application.h"

void GameState::quit() {
    application->quit();
}
void GameState::changeState(const std::wstring& name) {
    application->changeState(name);
}
ResourceStore& GameState::getResources() {
    return application->getResources();
}
TwoFloats GameState::getDrawingSize() {
    return application->getDrawingSize();
}
std::shared_ptr<GlobalData> GameState::getGlobalData() {
    return application->getGlobalData();
}
