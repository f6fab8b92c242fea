/*
 * Stands in for the application so game states run in unit tests without a window, GL or sound.
 * Quits, mouse warps and grabs, state changes and creator registrations are only stored in public
 * fields that a test reads afterwards, while initialise, run and the audio calls do nothing. Ticks
 * and drawing size are fields a test may set beforehand.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "SDL2.0Backend/ResourceStore.h"
#include "helper/AppSettings.h"
#include "helper/Application.h"
#include "helper/GameState.h"
#include "helper/GlobalData.h"

/// An application without window, GL or sound: records state switches and quits,
/// so game states run in unit tests.
class FakeApplication : public Application {
public:
    FakeApplication() = default;
    // Built with no data, getGlobalData returns an empty pointer.
    explicit FakeApplication(std::shared_ptr<GlobalData> data) : globalData(std::move(data)) {}

    void initialise(CmdLineParams&) override {}
    void processAudio(float*, float*, unsigned long) override {}
    void run() override {}
    void quit() override { quitRequested = true; }
    void warpMouse(const TwoFloats& position) override { warpedTo = position; }
    void setMouseGrab(bool grab) override { mouseGrabbed = grab; }
    // No state is created or entered, so each call appends one name and requestedStates keeps
    // every switch in order, duplicates included.
    void changeState(const std::wstring& name) override { requestedStates.push_back(name); }
    void addGameStateCreator(const std::wstring& name, GameStateCreatorBase* creator, bool isStartState) override {
        creators.push_back({name, creator, isStartState});
    }
    // Time stands still unless a test changes ticks.
    unsigned int getTicks() override { return ticks; }
    AppSettings& getAppSettings() override { return settings; }
    ResourceStore& getResources() override { return resources; }
    std::shared_ptr<GlobalData> getGlobalData() override { return globalData; }
    TwoFloats getDrawingSize() override { return drawingSize; }
    std::shared_ptr<AudioDevice> getAudioDevice() override { return nullptr; }
    void setAudioDevice(AudioDevice*) override {}

    struct Registration {
        std::wstring name;
        GameStateCreatorBase* creator;
        bool isStartState;
    };

    AppSettings settings;
    ResourceStore resources;
    std::shared_ptr<GlobalData> globalData;
    TwoFloats drawingSize{1280, 720};
    unsigned int ticks = 0;
    bool quitRequested = false;
    bool mouseGrabbed = false;
    TwoFloats warpedTo;
    std::vector<std::wstring> requestedStates;
    std::vector<Registration> creators;
};
