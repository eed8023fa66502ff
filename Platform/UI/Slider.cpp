/*
 * Keeps a slider's value inside its range on reads as well as writes, and raises the change event
 * only for a real change.
 */
#include "Platform/UI/Slider.h"

#include <algorithm>
#include <cmath>

namespace Platform::UI {

float Slider::Clamped(float value) const {
    const float high = std::max(minValue, maxValue);
    float v = std::isnan(value) ? minValue : std::clamp(value, minValue, high);
    if (wholeNumbers) v = std::round(v);
    return v;
}

void Slider::SetValue(float value) {
    const float next = Clamped(value);
    // Both sides are clamped: with a range of 0 to 1, setting 5 while at 1 raises nothing.
    if (next == this->value()) {
        _value = next;
        return;
    }
    _value = next;
    onValueChanged.Invoke(next);
}

float Slider::normalizedValue() const {
    const float range = maxValue - minValue;
    return range > 0.0f ? (value() - minValue) / range : 0.0f;
}

void Slider::SetNormalizedValue(float fraction) { SetValue(minValue + (maxValue - minValue) * fraction); }

} // namespace Platform::UI
