/*
 * Enters the mask in its canvas node; the first one stays.
 */
#include "Platform/UI/RectMask2D.h"

#include "Platform/UI/CanvasLayout.h"

namespace Platform::UI {

void RectMask2D::AttachTo(CanvasNode& node) {
    if (!node.mask) node.mask = this;
}

} // namespace Platform::UI
