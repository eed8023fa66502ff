/*
 * Plays one pointer's drag on UI objects. Begin looks for a drag handler from the pressed object
 * and keeps a Ref to it, the moves update the shared event data and send OnDrag, and End sends
 * OnEndDrag and lets go of the target. Moves and ends outside a drag do nothing.
 */
#include "Platform/Engine/PointerDrag.h"

#include "Platform/Engine/ExecuteEvents.h"
#include "Platform/Engine/IBeginDragHandler.h"
#include "Platform/Engine/IDragHandler.h"
#include "Platform/Engine/IEndDragHandler.h"

namespace Platform::Engine {

PointerDrag::PointerDrag(int pointerId) { data.pointerId = pointerId; }

bool PointerDrag::Begin(SceneObject& pressed, glm::vec2 position) {
    if (dragging) End();
    SceneObject* handler = ExecuteEvents::GetEventHandler<IDragHandler>(&pressed);
    if (!handler) return false;
    target = Ref<SceneObject>(handler);
    dragging = true;
    data.position = position;
    data.pressPosition = position;
    data.delta = glm::vec2(0.0f);
    ExecuteEvents::Execute<IBeginDragHandler>(*handler, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
    return true;
}

void PointerDrag::MoveTo(glm::vec2 position) { MoveBy(position - data.position); }

void PointerDrag::MoveBy(glm::vec2 delta) {
    if (!dragging) return;
    data.delta = delta;
    data.position += delta;
    if (SceneObject* handler = target.Get())
        ExecuteEvents::Execute<IDragHandler>(*handler, [&](IDragHandler& h) { h.OnDrag(data); });
}

void PointerDrag::End(glm::vec2 position) {
    if (!dragging) return;
    // The last stretch is sent as one more OnDrag: ending at (15, 0) from (10, 0) gives a delta of
    // (5, 0).
    if (position != data.position) MoveTo(position);
    End();
}

void PointerDrag::End() {
    if (!dragging) return;
    // Cleared before the callback, so a handler that calls End again gets no second OnEndDrag.
    dragging = false;
    data.delta = glm::vec2(0.0f);
    if (SceneObject* handler = target.Get())
        ExecuteEvents::Execute<IEndDragHandler>(*handler, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    target = Ref<SceneObject>();
}

} // namespace Platform::Engine
