#pragma once

#include <array>
#include <memory>

#include "helper/GameState.h"

class FilePath;
class Sounder;
struct PreparedSound;

/// The first screen: loads one resource per frame while a spiral of lit cells grows
/// from the centre of a 16 × 9 grid, then fades out and switches to the start state.
class LoadingScreen : public GameState {
public:
    static constexpr int kColumns = 16;
    static constexpr int kRows = 9;

    LoadingScreen(Application* application, std::shared_ptr<Sounder> sounder);

    void draw(Drawer& drawer, float interpolation) override;
    std::wstring getName() override { return L"LoadingScreen"; }

    /// Background, lit cell, unlit cell and fade colours, three floats each.
    void setColours(const std::array<float, 12>& values) { colours = values; }

    int getItemCount() const { return itemCount; }
    int getLoadedCount() const { return loadedCount; }
    float getShownFraction() const { return shownFraction; }
    float getExitFade() const { return exitFade; }
    float getCell(int column, int row) const { return cells[cellIndex(column, row)]; }

private:
    /// Cells are stored row after row.
    static size_t cellIndex(int column, int row) {
        return static_cast<size_t>(row) * kColumns + static_cast<size_t>(column);
    }

    enum Stage { Atlases, Effects, ImageFolders, Shaders, Fonts, SoundFiles, Done };

    void countItems();
    int stageSize(int stage) const;
    void moveToNextNonEmptyStage(int from);
    void loadOneItem(Drawer& drawer);
    void growSpiral(float target);
    void dimCells(float amount);
    void loadAtlas(Drawer& drawer, int index);
    void loadEffect(Drawer& drawer, int index);
    void loadImageFromFolder(Drawer& drawer, int folder, int child);
    void loadSoundFile(int index);
    /// The sounds decoded aside join the mixer as the screen ends.
    void addBackgroundSounds();
    /// Hands the mixer a sound: the one the start-up thread prepared, else one opened here from the file.
    void addSound(PreparedSound sound, const FilePath& file);

    std::shared_ptr<Sounder> sounder;
    int itemCount = 0;
    int loadedCount = 0;
    int stage = Done;
    int itemIndex = 0;
    int childIndex = 0;
    std::array<float, 12> colours = {0, 0, 0, 1, 0.5f, 0.5f, 0, 0, 1, 0, 0, 0};
    std::array<float, kColumns * kRows> cells{};
    float shownFraction = 0.0f;
    float exitFade = 0.0f;
};
