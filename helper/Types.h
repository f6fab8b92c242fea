#pragma once

// Plain records shared by every subsystem: positions, sizes and scale factors in
// drawing units, and RGB colours with components 0..1.
struct TwoFloats {
    float x = 0.0f;
    float y = 0.0f;
};

struct ThreeFloats {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
};
