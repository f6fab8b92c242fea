#pragma once

#include <memory>
#include <string>

#include "helper/Types.h"

class AppSettings;
class AudioDevice;
class CmdLineParams;
class GameStateCreatorBase;
class GlobalData;
class ResourceStore;

/// The application as states and the game set-up see it.
class Application {
public:
    virtual ~Application() = default;
    /// Parses the command line and sets everything up; called once before run.
    virtual void initialise(CmdLineParams& params) = 0;
    /// Called on the audio thread: hands the buffers to the mixer.
    virtual void processAudio(float* inputs, float* outputs, unsigned long frameCount) = 0;
    /// The main loop; returns once quit was asked for.
    virtual void run() = 0;
    /// Ends the main loop after its current pass.
    virtual void quit() = 0;
    /// Moves the system mouse to a position in drawing units.
    virtual void warpMouse(const TwoFloats& position) = 0;
    virtual void setMouseGrab(bool grab) = 0;
    /// Replaces the current state by the one registered under name ("-start state-" for the start state).
    virtual void changeState(const std::wstring& name) = 0;
    /// Registers a state factory; a name keeps its first creator. Not owned.
    virtual void addGameStateCreator(const std::wstring& name, GameStateCreatorBase* creator, bool isStartState) = 0;
    /// Milliseconds since start-up.
    virtual unsigned int getTicks() = 0;
    virtual AppSettings& getAppSettings() = 0;
    virtual ResourceStore& getResources() = 0;
    virtual std::shared_ptr<GlobalData> getGlobalData() = 0;
    virtual TwoFloats getDrawingSize() = 0;
    virtual std::shared_ptr<AudioDevice> getAudioDevice() = 0;
    /// Stops the current device and takes the new one.
    virtual void setAudioDevice(AudioDevice* device) = 0;
};
