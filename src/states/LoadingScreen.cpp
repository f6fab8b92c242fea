/*
 * Runs the first screen as a GameState that does its loading from draw. The first draw counts
 * every declared resource across six stages. Each draw then loads one item, advancing stage,
 * itemIndex and childIndex, until all are done. Progress drives growSpiral, which lights cells of
 * the 16 by 9 grid along a widening spiral while every cell fades a little each frame. After the
 * last item a fade overlay builds up; when it is full, the background sounds go to the mixer and
 * the state switches to the start state, which ends it.
 */
#include "src/states/LoadingScreen.h"

#include <algorithm>
#include <cmath>

#include "SDL2.0Backend/ResourceStore.h"
#include "drawing/Drawer.h"
#include "src/game/GameConstants.h"

namespace {
const float kFadeStep = 0.02f;
const float kSpiralStep = 0.02f;
// Brightness each cell loses per frame in draw, and again per spiral step in growSpiral.
const float kCellDim = 0.02f;

// Reads the index-th colour from a flat array of three floats per colour; index 2 takes elements
// 6, 7 and 8.
ThreeFloats colourAt(const std::array<float, 12>& colours, int index) {
    size_t i = static_cast<size_t>(index) * 3;
    return {colours[i], colours[i + 1], colours[i + 2]};
}
} // namespace

LoadingScreen::LoadingScreen(Application* application, std::shared_ptr<Sounder> mixer)
    : GameState(application), sounder(std::move(mixer)) {}

// Items a stage contributes: one per declared resource, except image folders, which count every
// child of every folder. Any other value, including Done, counts 0.
int LoadingScreen::stageSize(int s) const {
    ResourceStore& store = const_cast<LoadingScreen*>(this)->getResources();
    switch (s) {
    case Atlases: return static_cast<int>(store.atlases.size());
    case Effects: return static_cast<int>(store.effects.size());
    case ImageFolders: {
        int children = 0;
        for (const FilePath& folder : store.imageFolders) children += folder.getNumChildren();
        return children;
    }
    case Shaders: return static_cast<int>(store.shaders.size());
    case Fonts: return static_cast<int>(store.fonts.size());
    case SoundFiles: return static_cast<int>(store.soundFiles.size());
    default: return 0;
    }
}

// Settles on the first stage from from onward that has items, or on Done, and restarts the item
// and child positions.
void LoadingScreen::moveToNextNonEmptyStage(int from) {
    stage = from;
    while (stage < Done && stageSize(stage) == 0) ++stage;
    itemIndex = 0;
    childIndex = 0;
}

// Sums all stages first so draw has the denominator of its progress fraction, then positions on
// the first non-empty stage.
void LoadingScreen::countItems() {
    itemCount = 0;
    for (int s = Atlases; s < Done; ++s) itemCount += stageSize(s);
    moveToNextNonEmptyStage(Atlases);
    // With nothing declared, both counts become 1 so the progress fraction is 1.0. loadedCount
    // also stops being 0, so counting is not repeated, and the fade starts at once.
    if (itemCount == 0) {
        // Nothing to load: show only the fade.
        itemCount = 1;
        loadedCount = 1;
        exitFade = kFadeStep;
    }
}

void LoadingScreen::draw(Drawer& drawer, float interpolation) {
    (void)interpolation;
    // loadedCount is 0 only before the first load, so items are counted on the first frame.
    if (loadedCount == 0) countItems();

    TwoFloats area = getDrawingSize();
    TwoFloats cellSize{area.x / kColumns, area.y / kRows};
    drawer.fillRect({0, 0}, area, colourAt(colours, 0), 1.0f);

    ThreeFloats lit = colourAt(colours, 1);
    ThreeFloats unlit = colourAt(colours, 2);
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // A cell's brightness b blends its colour from unlit at 0 to lit at 1. It also scales
            // the cell's centred size and sets its opacity. The cell is then dimmed for the next
            // frame, never below 0.
            float& b = cells[cellIndex(column, row)];
            ThreeFloats colour{b * lit.x + (1 - b) * unlit.x, b * lit.y + (1 - b) * unlit.y,
                               b * lit.z + (1 - b) * unlit.z};
            TwoFloats size{cellSize.x * b, cellSize.y * b};
            TwoFloats position{cellSize.x * column + (cellSize.x - size.x) * 0.5f,
                               cellSize.y * row + (cellSize.y - size.y) * 0.5f};
            drawer.fillRect(position, size, colour, b);
            b = std::max(0.0f, b - kCellDim);
        }
    }

    // Loading stops once the fade has begun; the item that brings loadedCount up to itemCount also
    // starts the fade.
    if (!(exitFade > 0.0f)) {
        loadOneItem(drawer);
        ++loadedCount;
        if (loadedCount >= itemCount) exitFade += kFadeStep;
    }
    // Example: after 3 of 12 items the spiral grows to 0.25.
    growSpiral(static_cast<float>(loadedCount) / static_cast<float>(itemCount));

    if (exitFade > 0.0f) {
        drawer.fillRect({0, 0}, area, colourAt(colours, 3), exitFade);
        exitFade += kFadeStep;
        // The fade rises 0.02 per frame, so about 50 frames pass between the last item and the
        // switch.
        if (exitFade >= 1.0f) {
            addBackgroundSounds();
            changeState(L"-start state-"); // destroys this state: nothing may follow
        }
    }
}

// Walks from the fraction already shown to target in 0.02 steps, so a large jump still lights
// every point between. The spiral turns about column 8, row 4.5 with a radius of the fraction
// times 4.41 cells. At fraction 1, truncated positions stay within columns 3 to 12 and rows 0 to
// 8.
void LoadingScreen::growSpiral(float target) {
    while (shownFraction < target) {
        shownFraction = std::min(shownFraction + kSpiralStep, target);
        float angle = shownFraction * game::kTwoPi * 4.0f;
        int column = static_cast<int>(std::sin(angle) * shownFraction * 4.41f + 8.0f);
        int row = static_cast<int>(std::cos(angle) * shownFraction * 4.41f + 4.5f);
        // Cells outside the grid are ignored. With set, the cell takes the exact amount; otherwise
        // the amount is added and capped at 1.
        auto light = [this](int c, int r, float amount, bool set) {
            if (c < 0 || c >= kColumns || r < 0 || r >= kRows) return;
            float& b = cells[cellIndex(c, r)];
            b = set ? amount : std::min(1.0f, b + amount);
        };
        // The spiral's point goes fully lit and its four neighbours brighten by half. Then every
        // cell dims, so earlier points fade as the spiral moves on.
        light(column, row, 1.0f, true);
        light(column, row - 1, 0.5f, false);
        light(column, row + 1, 0.5f, false);
        light(column - 1, row, 0.5f, false);
        light(column + 1, row, 0.5f, false);
        dimCells(kCellDim);
    }
}

void LoadingScreen::dimCells(float amount) {
    for (float& b : cells) b = std::max(0.0f, b - amount);
}

void LoadingScreen::loadOneItem(Drawer& drawer) {
    // stage is Done before countItems runs and after the last item, so nothing loads then.
    if (stage >= Done) return;
    ResourceStore& store = getResources();
    switch (stage) {
    case Atlases: loadAtlas(drawer, itemIndex); break;
    case Effects: loadEffect(drawer, itemIndex); break;
    case ImageFolders: {
        // Skip folders that have no children left to load.
        while (itemIndex < static_cast<int>(store.imageFolders.size()) &&
               childIndex >= store.imageFolders[static_cast<size_t>(itemIndex)].getNumChildren()) {
            ++itemIndex;
            childIndex = 0;
        }
        // One child loads per frame, and the folder index advances after a folder's last child.
        // This case returns early because it moves itemIndex itself.
        if (itemIndex < static_cast<int>(store.imageFolders.size())) {
            loadImageFromFolder(drawer, itemIndex, childIndex);
            ++childIndex;
            if (childIndex >= store.imageFolders[static_cast<size_t>(itemIndex)].getNumChildren()) {
                ++itemIndex;
                childIndex = 0;
            }
        }
        if (itemIndex >= static_cast<int>(store.imageFolders.size())) moveToNextNonEmptyStage(stage + 1);
        return;
    }
    case Shaders: {
        const ShaderDescription& shader = *store.shaders[static_cast<size_t>(itemIndex)];
        drawer.loadShader(shader.vertexSource, shader.fragmentSource, shader.name);
        break;
    }
    case Fonts: {
        const FontDescription& font = *store.fonts[static_cast<size_t>(itemIndex)];
        drawer.loadFont(font.path.getPath(), font.size, font.name);
        break;
    }
    case SoundFiles: loadSoundFile(itemIndex); break;
    default: break;
    }
    // Every other stage loads one item per index and ends after its last one.
    ++itemIndex;
    if (itemIndex >= stageSize(stage)) moveToNextNonEmptyStage(stage + 1);
}
