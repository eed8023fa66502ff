#pragma once

#include "Platform/Engine/PointerEventData.h"

namespace Platform::Engine {

// A component that hears that the pointer that went down on it was released, or that a drag took the press
// over (see ExecuteEvents).
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};

} // namespace Platform::Engine
