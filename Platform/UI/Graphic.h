#pragma once

#include "Platform/Engine/Color32.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/UIBehaviour.h"

namespace Platform::UI {

// Something a canvas draws over its element's box (a picture, a text): its tint, and whether taps hit it.
// A tap hits the top-most graphic under the pointer that is a raycast target, on an active object whose
// canvas groups let taps through; its object, or the nearest one above that handles the tap, receives it.
class Graphic : public UIBehaviour {
public:
    Engine::Color32 color{255, 255, 255, 255};
    bool raycastTarget = true;

    template <class C>
    static void DescribeFields(Fields::Fields<C>& f) {
        f("color", &Graphic::color);
        f("raycastTarget", &Graphic::raycastTarget);
    }

protected:
    Graphic() = default;
    Graphic(const Graphic&) = default;

private:
    void AttachTo(CanvasNode& node) override;
};

} // namespace Platform::UI
