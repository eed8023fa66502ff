#pragma once

#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

namespace Platform::UI {

// Clips what lies below its element to the element's box: nothing outside it shows or takes taps (a scroll
// view's viewport, so that rows scrolled away cannot be tapped).
class RectMask2D final : public Engine::ClonableComponent<RectMask2D, UIBehaviour> {
public:
    static void DescribeFields(Fields::Fields<RectMask2D>&) {}

private:
    void AttachTo(CanvasNode& node) override;
};

} // namespace Platform::UI
