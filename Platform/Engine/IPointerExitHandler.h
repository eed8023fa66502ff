#pragma once

#include "Platform/Engine/PointerEventData.h"

namespace Platform::Engine {

// A component that hears that the pointer left it and the objects below it (see ExecuteEvents).
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};

} // namespace Platform::Engine
