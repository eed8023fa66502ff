/*
 * Enters the graphic in its canvas node unless one is there.
 */
#include "Platform/UI/Graphic.h"

#include "Platform/UI/CanvasLayout.h"

namespace Platform::UI {

void Graphic::AttachTo(CanvasNode& node) {
    if (!node.graphic) node.graphic = this;
}

} // namespace Platform::UI
