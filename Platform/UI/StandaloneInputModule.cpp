/*
 * Turns the engine's pointer state into press, hover, drag, drop and click notices for scene
 * objects. Each Process call raycasts at the pointer, then handles a press, and after it either
 * the release or the movement of a held pointer. The pointer's event data carries the press from
 * one frame to the next, while the record keeps what came of it for callers to read. Handlers run
 * in the middle of these steps and may change the tree, so objects are held as refs and looked up
 * again after a notice.
 */
#include "Platform/UI/StandaloneInputModule.h"

#include "Platform/Engine/ExecuteEvents.h"
#include "Platform/Engine/IBeginDragHandler.h"
#include "Platform/Engine/IDragHandler.h"
#include "Platform/Engine/IDropHandler.h"
#include "Platform/Engine/IEndDragHandler.h"
#include "Platform/Engine/IInitializePotentialDragHandler.h"
#include "Platform/Engine/IPointerClickHandler.h"
#include "Platform/Engine/IPointerDownHandler.h"
#include "Platform/Engine/IPointerEnterHandler.h"
#include "Platform/Engine/IPointerExitHandler.h"
#include "Platform/Engine/IPointerUpHandler.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/EventSystem.h"

#include <algorithm>

namespace Platform::UI {

using Engine::ExecuteEvents;
using Engine::PointerEventData;
using Engine::Ref;
using Engine::SceneObject;

namespace {

// Presses on one object closer together than this count as one multiple tap.
constexpr double multipleTapSeconds = 0.3;

// Sends one notification, unused at first, to the handlers on the object.
template <class Handler, class Method>
void Send(SceneObject& target, PointerEventData& data, Method method) {
    data.Reset();
    ExecuteEvents::Execute<Handler>(target, [&](Handler& h) { (h.*method)(data); });
}

} // namespace

void StandaloneInputModule::Process() {
    const Engine::Input& input = Engine::Input::Of(world());
    pressedNow = input.GetPointerDown();
    releasedNow = input.GetPointerUp();
    const bool held = input.GetPointer();
    // An idle pointer stops here, before the raycast.
    if (!pressedNow && !releasedNow && !held && !tracking) return;

    const glm::vec2 position = input.pointerPosition();
    // Computed before data.position is overwritten, since it needs the previous position. On a
    // press that position belongs to an earlier touch, so the movement starts from zero.
    data.delta = tracking && !pressedNow ? position - data.position : glm::vec2(0.0f);
    data.position = position;
    const EventSystem* system = eventSystem();
    // With no event system the result is empty, so current is null and a press finds no target.
    data.pointerCurrentRaycast = system ? system->RaycastFirst(position) : Engine::RaycastResult{};
    data.pointerCurrentRaycast.screenPosition = position;
    SceneObject* current = data.pointerCurrentRaycast.gameObject.Get();

    // A press and a release can arrive in the same frame. The press goes first so that the release
    // finds its target and a very quick tap still clicks.
    if (pressedNow) ProcessPress(current);
    if (releasedNow) {
        ProcessRelease(current);
    } else if (held) {
        HandlePointerExitAndEnter(current);
        ProcessDrag();
    }
    tracking = held && !releasedNow;
}

void StandaloneInputModule::ProcessPress(SceneObject* current) {
    record = {};
    data.eligibleForClick = true;
    data.delta = glm::vec2(0.0f);
    data.dragging = false;
    data.useDragThreshold = true;
    data.pressPosition = data.position;
    data.pointerPressRaycast = data.pointerCurrentRaycast;
    data.pointerDrag = {};
    // A finger comes down where it presses.
    HandlePointerExitAndEnter(current);

    SceneObject* target = ExecuteEvents::GetEventHandler<Engine::IPointerDownHandler>(current);
    if (!target) target = ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(current);
    record.pressed = Ref<SceneObject>(target);
    if (target) {
        // A refusal holds back only the pointer-down notice. The target is still stored in
        // pointerPress below, so the release and click hooks are asked about it later.
        if (AllowPress(*target, data))
            Send<Engine::IPointerDownHandler>(*target, data, &Engine::IPointerDownHandler::OnPointerDown);
        else
            record.pressFiltered = true;
    }
    const double now = world().time().unscaledTime();
    // clickTime moves with each press, so the gap is measured from the previous one: presses on
    // one object at 0.0, 0.2 and 0.4 seconds count 1, 2, 3, and another at 0.8 starts again at 1.
    if (target && lastPressed.Get() == target && now - data.clickTime < multipleTapSeconds)
        ++data.clickCount;
    else
        data.clickCount = 1;
    data.clickTime = now;
    lastPressed = Ref<SceneObject>(target);
    data.pointerPress = Ref<SceneObject>(target);
    data.rawPointerPress = Ref<SceneObject>(current);

    SceneObject* drag = ExecuteEvents::GetEventHandler<Engine::IDragHandler>(current);
    // When the hook refuses, pointerDrag stays empty and ProcessDrag does nothing for the rest of
    // this press.
    if (drag && AllowPress(*drag, data)) {
        data.pointerDrag = Ref<SceneObject>(drag);
        Send<Engine::IInitializePotentialDragHandler>(
            *drag, data, &Engine::IInitializePotentialDragHandler::OnInitializePotentialDrag);
    }
}

void StandaloneInputModule::ProcessRelease(SceneObject* current) {
    // The release goes to the object that took the press, wherever the pointer is now.
    if (SceneObject* pressed = data.pointerPress.Get()) {
        if (AllowRelease(*pressed, data)) {
            record.released = data.pointerPress;
            Send<Engine::IPointerUpHandler>(*pressed, data, &Engine::IPointerUpHandler::OnPointerUp);
        } else {
            record.releaseFiltered = true;
        }
    }
    // Read again, because the pointer-up handler has just run and the object may be gone.
    SceneObject* pressed = data.pointerPress.Get();
    SceneObject* clickHandler = ExecuteEvents::GetEventHandler<Engine::IPointerClickHandler>(current);
    // The click handler is looked up from what lies under the release, so sliding off the pressed
    // object gives no click. The eligibility flag is cleared once a drag has taken the press over.
    if (pressed && pressed == clickHandler && data.eligibleForClick) {
        if (AllowClick(*pressed, data)) {
            record.clicked = data.pointerPress;
            Send<Engine::IPointerClickHandler>(*pressed, data, &Engine::IPointerClickHandler::OnPointerClick);
        } else {
            record.clickFiltered = true;
        }
    } else if (data.pointerDrag && data.dragging) {
        if (SceneObject* drop = ExecuteEvents::GetEventHandler<Engine::IDropHandler>(current)) {
            if (AllowDrop(*drop, data)) {
                record.dropped = Ref<SceneObject>(drop);
                Send<Engine::IDropHandler>(*drop, data, &Engine::IDropHandler::OnDrop);
            } else {
                record.dropFiltered = true;
            }
        }
    }
    // The press is cleared before the drag's end is sent, while dragging and pointerDrag are
    // cleared after it, so OnEndDrag still sees which drag is ending.
    data.eligibleForClick = false;
    data.pointerPress = {};
    data.rawPointerPress = {};
    if (SceneObject* drag = data.pointerDrag.Get(); drag && data.dragging)
        Send<Engine::IEndDragHandler>(*drag, data, &Engine::IEndDragHandler::OnEndDrag);
    data.dragging = false;
    data.pointerDrag = {};
    // The finger lifts: it is over nothing any more.
    HandlePointerExitAndEnter(nullptr);
    record.ended = true;
}

void StandaloneInputModule::ProcessDrag() {
    SceneObject* drag = data.pointerDrag.Get();
    if (!drag || !data.IsPointerMoving()) return;
    if (!data.dragging) {
        const EventSystem* system = eventSystem();
        const float threshold = system ? static_cast<float>(system->pixelDragThreshold) : 10.0f;
        const glm::vec2 moved = data.position - data.pressPosition;
        // Squared lengths are compared, which needs no square root. With a threshold of 10, a move
        // of (6, 6) gives 72 against 100 and waits; (6, 8) gives 100 and begins the drag.
        if (data.useDragThreshold && moved.x * moved.x + moved.y * moved.y < threshold * threshold) return;
        Send<Engine::IBeginDragHandler>(*drag, data, &Engine::IBeginDragHandler::OnBeginDrag);
        data.dragging = true;
        record.dragged = data.pointerDrag;
    }
    // A drag takes the press over: the pressed object is released without a click.
    if (SceneObject* pressed = data.pointerPress.Get(); pressed && pressed != data.pointerDrag.Get()) {
        Send<Engine::IPointerUpHandler>(*pressed, data, &Engine::IPointerUpHandler::OnPointerUp);
        data.eligibleForClick = false;
        data.pointerPress = {};
        data.rawPointerPress = {};
    }
    if (SceneObject* dragged = data.pointerDrag.Get())
        Send<Engine::IDragHandler>(*dragged, data, &Engine::IDragHandler::OnDrag);
}

void StandaloneInputModule::HandlePointerExitAndEnter(SceneObject* entered) {
    SceneObject* left = data.pointerEnter.Get();
    // With nothing on one side there is no common ancestor to look for, so all hovered objects
    // hear the exit. This also covers an entered object that has since been destroyed: its
    // surviving ancestors leave here and enter again below. The list is moved out first, so
    // handlers cannot disturb the loop.
    if (!entered || !left) {
        const std::vector<Ref<SceneObject>> hovered = std::move(data.hovered);
        data.hovered.clear();
        data.pointerEnter = {};
        for (const Ref<SceneObject>& h : hovered)
            if (SceneObject* o = h.Get())
                Send<Engine::IPointerExitHandler>(*o, data, &Engine::IPointerExitHandler::OnPointerExit);
        if (!entered) return;
        left = nullptr;
    }
    if (left == entered) return;
    // The objects it leaves and enters, up to the nearest one above both, which it does not leave; taken before
    // any of them hears, since a handler may change the tree.
    const SceneObject* common = nullptr;
    for (const SceneObject* a = left; a && !common; a = a->parent())
        if (entered->IsChildOf(*a)) common = a;
    // Both lists run from the innermost object outwards. Moving from one child of a row to
    // another, the row is common, so only the two children are told.
    std::vector<Ref<SceneObject>> exits, enters;
    for (SceneObject* o = left; o && o != common; o = o->parent()) exits.emplace_back(o);
    for (SceneObject* o = entered; o && o != common; o = o->parent()) enters.emplace_back(o);
    data.pointerEnter = Ref<SceneObject>(entered);
    for (const Ref<SceneObject>& exit : exits) {
        // Taken off the list before it hears the exit; refs to destroyed objects are dropped along
        // the way.
        std::erase_if(data.hovered, [&exit](const Ref<SceneObject>& h) { return !h || h == exit; });
        if (SceneObject* o = exit.Get())
            Send<Engine::IPointerExitHandler>(*o, data, &Engine::IPointerExitHandler::OnPointerExit);
    }
    for (const Ref<SceneObject>& enter : enters) {
        // Ancestors are listed too, so that the final exit at the release reaches each object that
        // was entered.
        data.hovered.push_back(enter);
        if (SceneObject* o = enter.Get())
            Send<Engine::IPointerEnterHandler>(*o, data, &Engine::IPointerEnterHandler::OnPointerEnter);
    }
}

} // namespace Platform::UI
