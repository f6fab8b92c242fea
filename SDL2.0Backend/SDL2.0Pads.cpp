/*
 * Keeps the list of opened joysticks and game controllers and translates controller events into
 * joystick events. open adds a Pad with a slot, close and closeAll release SDL's handles and drop
 * Pads, and find looks one up by SDL instance. The toJoystick methods take a Pad from that list
 * and put its slot in the event's which field, so bindings see slot numbers. toJoystickHat and
 * toJoystickAxis also keep d-pad and trigger state in the Pad between events. addMappings reads a
 * mappings file and hands SDL the lines for the running platform.
 */
#include "SDL2.0Backend/SDL2.0Pads.h"

#include <algorithm>

#include "helper/GlobalData.h"
#include "helper/UTF8File.h"

SDL2_0Pads::MappingsRead SDL2_0Pads::addMappings(const FilePath& file) {
    MappingsRead read;
    if (!file.isRegularFile()) {
        read.reason = "not a file";
        return read;
    }
    std::string path;
    UTF8File::wstringToChar(file.getPath(), path);
    size_t size = 0;
    // Cleared first so that an error left over from an earlier SDL call is not reported as this
    // file's reason.
    SDL_ClearError();
    char* data = static_cast<char*>(SDL_LoadFile(path.c_str(), &size));
    // A file that SDL reads but that holds no bytes leaves no error text, hence the fallback
    // reason.
    if (!data || size == 0) {
        const char* error = SDL_GetError();
        read.reason = error && *error ? error : "the file is empty";
        SDL_free(data);
        return read;
    }
    read.readable = true;
    // The text is copied before SDL's buffer is freed; every line is cut from the copy.
    const std::string text(data, size);
    SDL_free(data);
    const std::string platform = SDL_GetPlatform();
    static const std::string kPlatformField = "platform:";
    for (size_t start = 0; start < text.size();) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        std::string line = text.substr(start, end - start);
        // Stepping past the newline ends the loop after a last line without one, where end equals
        // the size.
        start = end + 1;
        // Lines ending in CR LF lose the CR, so the line SDL gets carries no stray character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Like SDL's own reader: a line counts only when it names this system.
        const size_t field = line.find(kPlatformField);
        if (field == std::string::npos) continue;
        const size_t from = field + kPlatformField.size();
        // The platform name runs from after "platform:" to the next comma: in
        // "...,platform:Linux," the text compared, ignoring case, is "Linux". A line without that
        // comma is skipped and counted nowhere.
        const size_t comma = line.find(',', from);
        if (comma == std::string::npos) continue;
        if (SDL_strcasecmp(line.substr(from, comma - from).c_str(), platform.c_str()) != 0) {
            ++read.otherSystems;
            continue;
        }
        // SDL returns 1 for a mapping new to it, 0 for one that updated an existing mapping and -1
        // on error.
        const int result = SDL_GameControllerAddMapping(line.c_str());
        if (result == 1) {
            ++read.added;
        } else if (result == 0) {
            ++read.replaced;
        } else {
            ++read.refused;
        }
    }
    return read;
}

SDL2_0Pads::Pad* SDL2_0Pads::open(int deviceIndex, GlobalData* data) {
    const SDL_JoystickID instance = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // A negative instance means SDL gave none for that index; an instance already in the list is
    // not opened twice.
    if (instance < 0 || find(instance)) return nullptr;
    Pad pad;
    pad.instance = instance;
    if (SDL_IsGameController(deviceIndex)) {
        pad.controller = SDL_GameControllerOpen(deviceIndex);
        if (pad.controller) pad.joystick = SDL_GameControllerGetJoystick(pad.controller);
    }
    // A device that is no game controller, or whose controller failed to open, is opened as a
    // plain joystick; if that fails too, nothing is added.
    if (!pad.joystick) pad.joystick = SDL_JoystickOpen(deviceIndex);
    if (!pad.joystick) return nullptr;
    const char* name = pad.controller ? SDL_GameControllerName(pad.controller) : SDL_JoystickName(pad.joystick);
    // A missing or empty device name becomes "Pad".
    UTF8File::charToWstring(name && *name ? name : "Pad", pad.name);

    int slot = data ? data->padConnected(pad.name) : -1;
    auto taken = [this](int s) {
        return std::any_of(pads.begin(), pads.end(), [s](const Pad& p) { return p.slot == s; });
    };
    // A seat's slot is kept only when no open pad holds it. Otherwise the search starts at 4 with
    // game data and at 0 without: with data and slots 4 and 5 taken, the new pad gets 6.
    if (slot < 0 || taken(slot)) {
        // No seat wants it: it still gets a name of its own, in the first slot after the seats' four.
        slot = data ? 4 : 0;
        while (taken(slot)) ++slot;
    }
    pad.slot = slot;
    pads.push_back(pad);
    // The pointer points into the vector and stays good only until the list next grows or shrinks.
    return &pads.back();
}

bool SDL2_0Pads::close(SDL_JoystickID instance, Pad& closed) {
    auto found = std::find_if(pads.begin(), pads.end(), [instance](const Pad& p) { return p.instance == instance; });
    if (found == pads.end()) return false;
    // The Pad is copied before the erase so the caller still gets its slot and name; its handles
    // are nulled because they are closed.
    closed = *found;
    // A controller's joystick was obtained from the controller, so only the controller is closed.
    if (found->controller) {
        SDL_GameControllerClose(found->controller);
    } else {
        SDL_JoystickClose(found->joystick);
    }
    pads.erase(found);
    closed.controller = nullptr;
    closed.joystick = nullptr;
    return true;
}

void SDL2_0Pads::closeAll() {
    for (Pad& pad : pads) {
        if (pad.controller) {
            SDL_GameControllerClose(pad.controller);
        } else if (pad.joystick) {
            SDL_JoystickClose(pad.joystick);
        }
    }
    pads.clear();
}

SDL2_0Pads::Pad* SDL2_0Pads::find(SDL_JoystickID instance) {
    for (Pad& pad : pads) {
        if (pad.instance == instance) return &pad;
    }
    return nullptr;
}

bool SDL2_0Pads::toJoystickButton(const Pad& pad, const SDL_ControllerButtonEvent& event, SDL_JoyButtonEvent& out) {
    // The order of the classic pads: A, B, X, Y, shoulders, Back, Start, stick clicks, Guide.
    static const struct {
        Uint8 controller;
        Uint8 joystick;
    } kButtons[] = {{SDL_CONTROLLER_BUTTON_A, 0},
                    {SDL_CONTROLLER_BUTTON_B, 1},
                    {SDL_CONTROLLER_BUTTON_X, 2},
                    {SDL_CONTROLLER_BUTTON_Y, 3},
                    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 4},
                    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 5},
                    {SDL_CONTROLLER_BUTTON_BACK, 6},
                    {SDL_CONTROLLER_BUTTON_START, 7},
                    {SDL_CONTROLLER_BUTTON_LEFTSTICK, 8},
                    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, 9},
                    {SDL_CONTROLLER_BUTTON_GUIDE, 10}};
    for (const auto& b : kButtons) {
        // Buttons not in the table, the d-pad's among them, give false.
        if (b.controller != event.button) continue;
        out = SDL_JoyButtonEvent{};
        out.type = event.type == SDL_CONTROLLERBUTTONDOWN ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP;
        // The slot, not SDL's instance, becomes the joystick number.
        out.which = pad.slot;
        out.button = b.joystick;
        out.state = event.state;
        return true;
    }
    return false;
}

bool SDL2_0Pads::toJoystickHat(Pad& pad, const SDL_ControllerButtonEvent& event, SDL_JoyHatEvent& out) {
    Uint8 bit = 0;
    switch (event.button) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: bit = SDL_HAT_UP; break;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: bit = SDL_HAT_DOWN; break;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: bit = SDL_HAT_LEFT; break;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: bit = SDL_HAT_RIGHT; break;
    default: return false;
    }
    // The held bits carry over between events, so the hat reports every d-pad button still down:
    // up pressed and then left pressed gives UP|LEFT, and releasing up leaves LEFT.
    pad.dpad = event.state == SDL_PRESSED ? static_cast<Uint8>(pad.dpad | bit) : static_cast<Uint8>(pad.dpad & ~bit);
    out = SDL_JoyHatEvent{};
    out.type = SDL_JOYHATMOTION;
    out.which = pad.slot;
    out.hat = 0;
    out.value = pad.dpad;
    return true;
}

bool SDL2_0Pads::toJoystickAxis(Pad& pad, const SDL_ControllerAxisEvent& event, SDL_JoyAxisEvent& out) {
    out = SDL_JoyAxisEvent{};
    out.type = SDL_JOYAXISMOTION;
    out.which = pad.slot;
    // Stick axes pass their value through unchanged.
    out.value = event.value;
    switch (event.axis) {
    case SDL_CONTROLLER_AXIS_LEFTX: out.axis = 0; break;
    case SDL_CONTROLLER_AXIS_LEFTY: out.axis = 1; break;
    case SDL_CONTROLLER_AXIS_RIGHTX: out.axis = 3; break;
    case SDL_CONTROLLER_AXIS_RIGHTY: out.axis = 4; break;
    case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
    case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: {
        (event.axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT ? pad.triggerLeft : pad.triggerRight) = event.value;
        out.axis = 2;
        // Left minus right: left at 20000 with right at 5000 gives 15000, and right alone at 32767
        // gives -32767. The clamp keeps any difference inside Sint16.
        const int combined = static_cast<int>(pad.triggerLeft) - static_cast<int>(pad.triggerRight);
        out.value = static_cast<Sint16>(std::clamp(combined, -32768, 32767));
        break;
    }
    default: return false;
    }
    return true;
}
