/*
 * Maps linear progress to eased progress with one formula per curve and no stored state. The input
 * is clamped first, and the third argument matters just to the back eases and Flash.
 */
#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tween {

float Evaluate(Ease ease, float t, float s) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2.0f - t);
    case Ease::InOutQuad: return t < 0.5f ? 2.0f * t * t : -1.0f + (4.0f - 2.0f * t) * t;
    case Ease::InBack: return t * t * ((s + 1.0f) * t - s);
    case Ease::OutBack: {
        const float u = t - 1.0f;
        return u * u * ((s + 1.0f) * u + s) + 1.0f;
    }
    case Ease::InOutBack: {
        const float k = s * 1.525f;
        const float u = t * 2.0f;
        if (u < 1.0f) return 0.5f * (u * u * ((k + 1.0f) * u - k));
        const float v = u - 2.0f;
        return 0.5f * (v * v * ((k + 1.0f) * v + k) + 2.0f);
    }
    case Ease::Flash: {
        const int flashes = std::max(1, static_cast<int>(std::lround(s)));
        const float along = t * static_cast<float>(flashes);
        // At t = 1 with 2 flashes, along is 2; the cap keeps it in flash 1 with part 1, and an odd
        // flash runs backwards, so the result is 1 - 1 = 0.
        const int flash = std::min(flashes - 1, static_cast<int>(along));
        const float part = along - static_cast<float>(flash);
        return flash % 2 == 0 ? part : 1.0f - part;
    }
    }
    return t;
}

} // namespace Platform::Tween
