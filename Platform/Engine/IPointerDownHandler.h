#pragma once

#include "Platform/Engine/PointerEventData.h"

namespace Platform::Engine {

// A component that hears that the pointer went down on it (see ExecuteEvents).
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};

} // namespace Platform::Engine
