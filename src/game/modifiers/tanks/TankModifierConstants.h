#pragma once

/// The numbers of the pinball kick in one place.
namespace tankmods {
// A contact whose normal points well away from the facing pushes straight out; otherwise the
// tank is thrown along its facing mirrored on the contact.
constexpr float kPinballStraightAngle = 0.8f;
constexpr float kPinballPush = 12.0f;
constexpr float kPinballBounce = 16.0f;
} // namespace tankmods
