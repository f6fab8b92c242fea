#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "helper/FilePath.h"

class GlobalData;

/// The joysticks and pads that are connected, opened as they come and closed as they go.
/// A device SDL knows as a game controller is read through the controller interface and its
/// inputs are named like a classic joystick's (A is "Button0", B "Button1", Start "Button7", the
/// left stick axes 0 and 1, the triggers together axis 2, the right stick axes 3 and 4, the
/// d-pad hat 0), so the "Joy<n>" bindings drive it. Every device is named by its slot, not by
/// SDL's instance number: the slot is the seat it took, so "Joy0" is whichever pad plays player 1.
class SDL2_0Pads {
public:
    struct Pad {
        SDL_JoystickID instance = -1;
        SDL_GameController* controller = nullptr; ///< null for a device read as a plain joystick
        SDL_Joystick* joystick = nullptr;
        int slot = 0;
        std::wstring name;
        Uint8 dpad = 0; ///< SDL_HAT_* bits of the d-pad buttons held
        Sint16 triggerLeft = 0;
        Sint16 triggerRight = 0;
    };

    SDL2_0Pads() = default;
    ~SDL2_0Pads() { closeAll(); }
    SDL2_0Pads(const SDL2_0Pads&) = delete;
    SDL2_0Pads& operator=(const SDL2_0Pads&) = delete;

    /// What reading a file of controller mappings did.
    struct MappingsRead {
        bool readable = false;
        std::string reason; ///< why the file could not be read (SDL's words), when it could not
        int added = 0;      ///< lines for pads SDL had no mapping for
        int replaced = 0;   ///< lines that replaced SDL's own mapping (or an earlier line's) for a pad
        int refused = 0;    ///< lines for this system that SDL could not take
        int otherSystems = 0;
    };
    /// Applies the controller mappings of a file in the community format, line by line as SDL does for its
    /// own file (only lines for this system), counting the new and the replaced ones.
    static MappingsRead addMappings(const FilePath& file);
    /// Opens the device at that index unless it is open already; its slot comes from the game data when it
    /// has one to give, else it is the lowest free one. Null when nothing new was opened.
    Pad* open(int deviceIndex, GlobalData* data);
    /// Closes a device; false when it was not open.
    bool close(SDL_JoystickID instance, Pad& closed);
    void closeAll();
    /// The open device with that instance, or null.
    Pad* find(SDL_JoystickID instance);
    size_t count() const { return pads.size(); }
    const std::vector<Pad>& all() const { return pads; }

    /// A controller event in the joystick vocabulary; false when the event names nothing there.
    static bool toJoystickButton(const Pad& pad, const SDL_ControllerButtonEvent& event, SDL_JoyButtonEvent& out);
    /// The d-pad's buttons move hat 0.
    static bool toJoystickHat(Pad& pad, const SDL_ControllerButtonEvent& event, SDL_JoyHatEvent& out);
    /// The two triggers share axis 2: left pushes it up, right down, as on the classic combined axis.
    static bool toJoystickAxis(Pad& pad, const SDL_ControllerAxisEvent& event, SDL_JoyAxisEvent& out);

private:
    std::vector<Pad> pads;
};
