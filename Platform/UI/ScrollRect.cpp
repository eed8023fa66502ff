#include "Platform/UI/ScrollRect.h"

#include <algorithm>

namespace Platform::UI {

void ScrollRect::SetNormalizedPosition(float x, float y) {
    const float nx = horizontal ? std::clamp(x, 0.0f, 1.0f) : _horizontal;
    const float ny = vertical ? std::clamp(y, 0.0f, 1.0f) : _vertical;
    if (nx == _horizontal && ny == _vertical) return;
    _horizontal = nx;
    _vertical = ny;
    onValueChanged.Invoke(nx, ny);
}

} // namespace Platform::UI
