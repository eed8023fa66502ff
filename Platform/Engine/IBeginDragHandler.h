#pragma once

#include "Platform/Engine/PointerEventData.h"

namespace Platform::Engine {

// A component that takes part in pointer drags (see PointerDrag).
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& eventData) = 0;
};

} // namespace Platform::Engine
