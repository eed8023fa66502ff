#pragma once

#include "Platform/Engine/PointerEventData.h"

namespace Platform::Engine {

// A component that hears that the pointer came over it or over an object below it (see ExecuteEvents).
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};

} // namespace Platform::Engine
