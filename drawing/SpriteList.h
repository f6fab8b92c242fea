#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "helper/Types.h"

/// Pictures drawn in one go, in the order added: each whole picture at scale 1 with its top-left at `position`,
/// turned by `angle` about `pivot` (pixels from its top-left). The pictures are named once in the list's table,
/// so a renderer looks each name up once a frame rather than once a sprite.
class SpriteList {
public:
    struct Sprite {
        TwoFloats position;
        TwoFloats pivot;
        ThreeFloats colour;
        float angle = 0.0f;
        float alpha = 1.0f;
        uint32_t picture = 0; ///< index into pictureNames()
    };

    /// A turned picture, as Drawer::drawRotatedImage at scale 1.
    void add(const wchar_t* name, const TwoFloats& position, float angle, const TwoFloats& pivot,
             const ThreeFloats& colour, float alpha) {
        sprites.push_back({position, pivot, colour, angle, alpha, picture(name)});
    }
    /// An upright picture, as Drawer::drawImage at scale 1.
    void add(const wchar_t* name, const TwoFloats& position, const ThreeFloats& colour, float alpha) {
        sprites.push_back({position, {0.0f, 0.0f}, colour, 0.0f, alpha, picture(name)});
    }
    /// Forgets the sprites and keeps the table (its pictures are the same next frame).
    void clear() { sprites.clear(); }

    const std::vector<Sprite>& all() const { return sprites; }
    const std::vector<std::wstring>& pictureNames() const { return names; }

private:
    /// The name's index in the table, added on first use. Callers pass literals: the address last seen for an
    /// entry is tried first, so a sprite costs a few pointer compares and one string compare.
    uint32_t picture(const wchar_t* name);

    std::vector<Sprite> sprites;
    std::vector<std::wstring> names;
    std::vector<const wchar_t*> lastAddress; ///< per entry of `names`
};
