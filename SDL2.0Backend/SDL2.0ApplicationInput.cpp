#include "SDL2.0Backend/SDL2.0Application.h"

// The application's input side: SDL's window, keyboard, mouse and pad events become the current state's named
// actions, and the keys and buttons held down are remembered so that a lost focus releases them once.

#include "drawing/Drawer.h"
#include "helper/GameState.h"

template <typename Event>
bool SDL2_0Application::bySlot(Event& event) {
    const SDL2_0Pads::Pad* pad = pads.find(event.which);
    if (!pad || pad->controller) return false;
    event.which = pad->slot;
    return true;
}

template <typename Call>
void SDL2_0Application::forEachAction(Call call) {
    if (actions.empty()) {
        call(std::wstring());
        return;
    }
    // An action that switches the state ends the event: the rest were meant for the old state.
    std::vector<std::wstring> bound = actions;
    const unsigned long generation = stateGeneration;
    for (const std::wstring& action : bound) {
        if (!currentState || generation != stateGeneration) break;
        call(action);
    }
}

void SDL2_0Application::pressHeld(const std::wstring& id, const std::wstring& name, int modifier) {
    releasedOnFocusLoss.erase(id);
    HeldInput& input = held[id];
    input.actions = actions;
    input.name = name;
    input.modifier = modifier;
    forEachAction([&](const std::wstring& action) { currentState->keyPressed(action, name, modifier); });
}

void SDL2_0Application::releaseHeld(const std::wstring& id, const std::wstring& name, int modifier) {
    // Released already when the focus went: the state heard it once.
    if (releasedOnFocusLoss.erase(id) > 0) return;
    auto found = held.find(id);
    if (found != held.end()) {
        // Shift pressed or let go in between must not leave the press's actions on.
        actions = found->second.actions;
        held.erase(found);
    }
    forEachAction([&](const std::wstring& action) { currentState->keyReleased(action, name, modifier); });
}

void SDL2_0Application::releaseAllHeld() {
    std::map<std::wstring, HeldInput> all;
    all.swap(held);
    for (const auto& [id, input] : all) {
        releasedOnFocusLoss.insert(id);
        const unsigned long generation = stateGeneration;
        for (const std::wstring& action : input.actions) {
            if (!currentState || generation != stateGeneration) break;
            currentState->keyReleased(action, input.name, 0);
        }
        if (input.actions.empty() && currentState) currentState->keyReleased(std::wstring(), input.name, 0);
    }
}

TwoFloats SDL2_0Application::toDrawingUnits(int x, int y) const {
    float windowWidth = static_cast<float>(width);
    float windowHeight = static_cast<float>(height);
    float areaWidth = drawingSize.x;
    float areaHeight = drawingSize.y;
    if (drawer) {
        const float* windowSize = drawer->getWindowSize();
        const float* area = drawer->getDrawingAreaSize();
        windowWidth = windowSize[0];
        windowHeight = windowSize[1];
        areaWidth = area[0];
        areaHeight = area[1];
    }
    if (windowWidth <= 0 || windowHeight <= 0) return {static_cast<float>(x), static_cast<float>(y)};
    if (shownWidth > 0.0f && shownHeight > 0.0f) {
        // Bars beside or above the picture: count from the picture's corner.
        return {(static_cast<float>(x) - shownX) * areaWidth / shownWidth,
                (static_cast<float>(y) - shownY) * areaHeight / shownHeight};
    }
    return {static_cast<float>(x) * areaWidth / windowWidth, static_cast<float>(y) * areaHeight / windowHeight};
}

bool SDL2_0Application::handleWindowKey(const SDL_Keysym& key, bool down) {
    const bool alt = (key.mod & KMOD_ALT) != 0;
    const bool fullScreenKey = key.sym == SDLK_F11 || (alt && (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER));
    const bool screenshotKey = key.sym == SDLK_PRINTSCREEN || key.sym == SDLK_F12;
    if (!fullScreenKey && !screenshotKey) return false;
    if (down && fullScreenKey) toggleFullScreen();
    // Taken after the next frame is drawn, before it is shown: the picture the player sees.
    if (down && screenshotKey) screenshotRequested = true;
    return true;
}

void SDL2_0Application::handleEvent(const SDL_Event& event) {
    // Each call goes to the current state: a state that switches itself away hands
    // the remaining actions of this event to its successor.
    GameState* state = nullptr;
    auto current = [this]() { return currentState.get(); };
    switch (event.type) {
    case SDL_QUIT: quitRequested = true; break;
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // Keys let go while another window has the keyboard never arrive here: release them first.
            releaseAllHeld();
            if ((state = current())) state->focusLost();
        } else if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            windowSizeChanged();
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // The window's own keys work in every state and reach no state.
        if (event.key.repeat == 0 && handleWindowKey(event.key.keysym, event.type == SDL_KEYDOWN)) break;
        if (!current()) break;
        if (event.type == SDL_KEYDOWN && event.key.repeat) break;
        keyManager.getActionsForKey(event.key.keysym, actions);
        std::wstring keyName = SDL2_0KeyManager::getKeyName(event.key.keysym.sym);
        int modifier = SDL2_0KeyManager::getModifierCode(event.key.keysym.mod);
        const std::wstring id = L"key" + std::to_wstring(event.key.keysym.scancode);
        if (event.type == SDL_KEYDOWN)
            pressHeld(id, keyName, modifier);
        else
            releaseHeld(id, keyName, modifier);
        break;
    }
    case SDL_MOUSEMOTION:
        if ((state = current())) state->mouseMoved(toDrawingUnits(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if ((state = current()))
            state->mouseButtonPressed(event.button.button, toDrawingUnits(event.button.x, event.button.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if ((state = current()))
            state->mouseButtonReleased(event.button.button, toDrawingUnits(event.button.x, event.button.y));
        break;
    case SDL_MOUSEWHEEL:
        if ((state = current())) state->mouseWheel(event.wheel.y > 0);
        break;
    case SDL_JOYAXISMOTION: {
        SDL_JoyAxisEvent renamed = event.jaxis;
        if (bySlot(renamed)) routeAxis(renamed);
        break;
    }
    case SDL_JOYHATMOTION: {
        SDL_JoyHatEvent renamed = event.jhat;
        if (bySlot(renamed)) routeHat(renamed);
        break;
    }
    case SDL_JOYBUTTONDOWN:
    case SDL_JOYBUTTONUP: {
        SDL_JoyButtonEvent renamed = event.jbutton;
        if (bySlot(renamed)) routeButton(renamed, event.type == SDL_JOYBUTTONDOWN);
        break;
    }
    case SDL_CONTROLLERAXISMOTION: {
        SDL2_0Pads::Pad* pad = pads.find(event.caxis.which);
        SDL_JoyAxisEvent axis;
        if (pad && pad->controller && SDL2_0Pads::toJoystickAxis(*pad, event.caxis, axis)) routeAxis(axis);
        break;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        SDL2_0Pads::Pad* pad = pads.find(event.cbutton.which);
        if (!pad || !pad->controller) break;
        SDL_JoyHatEvent hat;
        SDL_JoyButtonEvent button;
        if (SDL2_0Pads::toJoystickHat(*pad, event.cbutton, hat)) {
            routeHat(hat);
        } else if (SDL2_0Pads::toJoystickButton(*pad, event.cbutton, button)) {
            routeButton(button, event.type == SDL_CONTROLLERBUTTONDOWN);
        }
        break;
    }
    case SDL_JOYDEVICEADDED: padAdded(event.jdevice.which); break;
    case SDL_JOYDEVICEREMOVED: padRemoved(event.jdevice.which); break;
    default: break;
    }
}

void SDL2_0Application::routeAxis(const SDL_JoyAxisEvent& event) {
    if (!currentState) return;
    keyManager.getActionsForAxis(event, actions);
    const float value = static_cast<float>(event.value) / 32768.0f;
    forEachAction([&](const std::wstring& action) {
        if (currentState) currentState->joystickAxis(action, value, event.which, event.axis);
    });
}

void SDL2_0Application::routeHat(const SDL_JoyHatEvent& event) {
    if (!currentState) return;
    keyManager.getActionsForHat(event, actions);
    const std::wstring name = SDL2_0KeyManager::getHatName(event);
    forEachAction([&](const std::wstring& action) {
        if (currentState) currentState->keyReleased(action, name, 0);
    });
    // The d-pad steers like the stick: its left/right and up/down also arrive as the stick's two axes,
    // so the stick's bindings drive the tank from either.
    Uint8& last = hatValues[{event.which, event.hat}];
    const Uint8 before = last;
    last = event.value;
    auto stick = [](Uint8 value, Uint8 negative, Uint8 positive) -> Sint16 {
        if (value & negative) return -32768;
        return (value & positive) ? 32767 : 0;
    };
    for (Uint8 axis = 0; axis < 2; ++axis) {
        const Uint8 negative = axis == 0 ? SDL_HAT_LEFT : SDL_HAT_UP;
        const Uint8 positive = axis == 0 ? SDL_HAT_RIGHT : SDL_HAT_DOWN;
        const Sint16 value = stick(event.value, negative, positive);
        if (value == stick(before, negative, positive)) continue;
        SDL_JoyAxisEvent motion{};
        motion.type = SDL_JOYAXISMOTION;
        motion.timestamp = event.timestamp;
        motion.which = event.which;
        motion.axis = axis;
        motion.value = value;
        routeAxis(motion);
        if (!currentState) return;
    }
}

void SDL2_0Application::routeButton(const SDL_JoyButtonEvent& event, bool down) {
    if (!currentState) return;
    keyManager.getActionsForButton(event, actions);
    const std::wstring name = SDL2_0KeyManager::getButtonName(event);
    forEachAction([&](const std::wstring& action) {
        if (!currentState) return;
        if (down) {
            currentState->keyPressed(action, name, 0);
        } else {
            currentState->keyReleased(action, name, 0);
        }
    });
}
