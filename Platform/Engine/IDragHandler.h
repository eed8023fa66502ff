#pragma once

#include "Platform/Engine/PointerEventData.h"

namespace Platform::Engine {

// A component that takes part in pointer drags (see PointerDrag).
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& eventData) = 0;
};

} // namespace Platform::Engine
