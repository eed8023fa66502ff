#pragma once

namespace Platform::Tween {

// The shape of a tween's progress over its duration.
enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InBack, OutBack, InOutBack, Flash };

// The overshoot of the back eases when none is given.
inline constexpr float DefaultOvershoot = 1.70158f;
// The ease of a tween that is given none.
inline constexpr Ease DefaultEase = Ease::OutQuad;

// The eased progress of `t` (0 to 1, clamped): 0 at 0 and exactly 1 at 1. The back eases go beyond the range
// on their way by an amount that grows with `overshoot` ("bouncy": InBack pulls back first, OutBack
// overshoots before it settles). Flash goes to the end and back, `overshoot` times in all (rounded, at
// least once), evenly: an even count ends where it began, at 0.
float Evaluate(Ease ease, float t, float overshoot = DefaultOvershoot);

} // namespace Platform::Tween
