/*
 * Enters the fitter in its canvas node, where the first attached stays.
 */
#include "Platform/UI/ContentSizeFitter.h"

#include "Platform/UI/CanvasLayout.h"

namespace Platform::UI {

void ContentSizeFitter::AttachTo(CanvasNode& node) {
    if (!node.fitter) node.fitter = this;
}

} // namespace Platform::UI
