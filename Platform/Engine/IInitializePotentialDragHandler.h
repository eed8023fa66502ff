#pragma once

#include "Platform/Engine/PointerEventData.h"

namespace Platform::Engine {

// A component that hears that the pointer went down on it and a drag may follow (see ExecuteEvents).
class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};

} // namespace Platform::Engine
