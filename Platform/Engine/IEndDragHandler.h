#pragma once

#include "Platform/Engine/PointerEventData.h"

namespace Platform::Engine {

// A component that takes part in pointer drags (see PointerDrag).
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& eventData) = 0;
};

} // namespace Platform::Engine
