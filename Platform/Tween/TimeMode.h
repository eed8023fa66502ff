#pragma once

namespace Platform::Tween {

// The clock a tween plays on: game time follows the time scale (a paused game stops it), real time does not.
enum class TimeMode { Game, Real };

} // namespace Platform::Tween
