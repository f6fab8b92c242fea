#pragma once

#include "helper/Types.h"
#include "widgets/Tweener.h"

class Drawer;

/// The frame over the arena, drawn after the entities: the border outside the arena,
/// the two edge lines shading from accent A to accent B, the side bars and the corners.
/// For owners that keep their colours themselves; ArenaFrame::drawFrame calls it too.
void drawArenaFrame(Drawer& drawer, const ThreeFloats& borderColour, const ThreeFloats& accentColourA,
                    const ThreeFloats& accentColourB);

/// The animated arena backdrop shared by the play state and the options screen: the
/// background and border colours that flash and ease back, the two accent colours that
/// wander between bright primaries, the shake, and the drawing of the frame around the
/// arena (border, edge lines, side bars, corners). Embed one by value; it is not copied.
class ArenaFrame {
public:
    ArenaFrame() = default;
    ArenaFrame(const ArenaFrame&) = delete;
    ArenaFrame& operator=(const ArenaFrame&) = delete;

    /// Eases the background and border back and moves the accent colours on (one frame).
    void updateColours();
    /// Lets the shake die down (one frame).
    void updateShake();

    /// Brightens one random channel of the background by amount × backgroundFlash and the
    /// border's other two by amount × borderFlash, eases both back to rest, and adds shake.
    void flash(float amount, float backgroundFlash, float borderFlash);
    /// Adds one unit of shake, up to two.
    void addShake();

    /// Fills the whole area with the background colour.
    void drawBackground(Drawer& drawer) const;
    /// Moves the picture by the current shake scaled by screenShake; returns the offset to undo.
    float shakeOn(Drawer& drawer, float screenShake) const;
    /// Undoes shakeOn with the offset it returned.
    void shakeOff(Drawer& drawer, float offset) const;
    /// The frame over the arena in this object's colours (see drawArenaFrame).
    void drawFrame(Drawer& drawer) const { drawArenaFrame(drawer, borderColour, accentColourA, accentColourB); }

    static constexpr ThreeFloats kRestingBackground{0.125f, 0.125f, 0.125f};
    static constexpr ThreeFloats kRestingBorder{0.1875f, 0.1875f, 0.1875f};
    /// What a collision brightens a channel by in a match; the options screen previews with twice that.
    static constexpr float kCollisionFlash = 0.125f;
    static constexpr float kPreviewFlash = 0.25f;

    ThreeFloats backgroundColour = kRestingBackground;
    ThreeFloats borderColour = kRestingBorder;
    float shakeAmount = 0.0f;
    float shakePhase = 0.0f; ///< 0..1
    ThreeFloats accentColourA{1.0f, 1.0f, 0.33f};
    ThreeFloats accentColourB{1.0f, 0.33f, 0.33f};
    STweener<ThreeFloats> backgroundTween{&backgroundColour, 0.2f};
    STweener<ThreeFloats> borderTween{&borderColour, 0.2f};
    STweener<ThreeFloats> accentTweenA{&accentColourA, 0.005f};
    STweener<ThreeFloats> accentTweenB{&accentColourB, 0.005f};

private:
    /// A random colour of 1 and 0.33 channels, neither white nor the current accent B.
    ThreeFloats nextAccent() const;
};
