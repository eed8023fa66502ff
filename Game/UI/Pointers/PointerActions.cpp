/*
 * State-machine actions that put the tutorial pointers over a target and take them away. Inject
 * resolves the shared services, then OnEnter finds the target, asks a service to move its pointer
 * and settles when the action finishes. The screen actions finish within OnEnter, while the world
 * actions finish from the service's callback. A missing target or service finishes the action at
 * once, so the machine is not left waiting.
 */
#include "Game/UI/Pointers/PointerActions.h"

#include "Game/UI/Pointers/IPointerServices.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "packages/zones/Runtime/Secondary/ZoneView.h"
#include "packages/zones/Runtime/Secondary/ZoneZoomPoint.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/ActionParameters.h"
#include "Platform/Fsm/ActionRegistry.h"

namespace Tamsel::Brovan::Game::UI {

using Platform::Engine::Log;

void PointerAction::Inject(Platform::DI::DiContainer& container) {
    Action::Inject(container);
    // Each of these may be absent, so the actions test the pointers before using them.
    screenPointer = container.TryResolve<IScreenPointerService>();
    worldPointer = container.TryResolve<IWorldPointerService>();
    world = container.TryResolve<Platform::Engine::World>();
    zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
}

void ShowScreenPointerOverElement::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("ElementName", ElementName);
    parameters.Bind("Offset", Offset, glm::vec2(0.0f));
    parameters.Bind("isStatic", isStatic, false);
}

void ShowScreenPointerOverElement::OnEnter() {
    const std::string& name = ElementName.Value();
    Platform::Engine::SceneObject* element = world ? world->Find(name) : nullptr;
    if (!element)
        Log::Error("Unable to find object with name " + name);
    else if (screenPointer)
        screenPointer->ShowScreenPointer(*element, Offset.Value(), isStatic.Value());
    // Reached whether or not the pointer was shown: a wrong name costs the hint, not the
    // tutorial's progress.
    Finish();
}

void HideScreenPointer::OnEnter() {
    // No callback is passed because the action does not wait for the hand to disappear.
    if (screenPointer) screenPointer->HideScreenPointer(nullptr);
    Finish();
}

void ShowWorldPointerOverElement::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("SceneElement", SceneElement);
    parameters.Bind("Offset", Offset, glm::vec3(0.0f));
}

void ShowWorldPointerOverElement::OnEnter() {
    Platform::Engine::SceneObject* element = SceneElement.Value().Get();
    // A missing element is logged, a missing service is passed over silently; both finish here
    // because no callback would come.
    if (!element || !worldPointer) {
        if (!element) Log::Error("#Tutorial# The world pointer's scene element is missing");
        Finish();
        return;
    }
    // The callback comes later, when the action may have been destroyed or left. The weak pointer
    // expires with the action and has to be tested first, since IsActive() already reads the
    // object; IsActive() then keeps a late callback from finishing an action the machine has left.
    std::weak_ptr<int> life = alive;
    worldPointer->ShowWorldPointer(element->transform().position() + Offset.Value(), [this, life] {
        if (!life.expired() && IsActive()) Finish();
    });
}

void ShowWorldPointerOverZone::Bind(Platform::Fsm::ActionParameters& parameters) {
    parameters.Bind("ZoneId", ZoneId);
    parameters.Bind("Offset", Offset, glm::vec3(0.0f));
}

void ShowWorldPointerOverZone::OnEnter() {
    Tamsel::Zones::ZoneController* zone = zones ? zones->Find(ZoneId.Value()) : nullptr;
    // A view of another type gives null here and is treated like an unknown zone.
    auto* view = zone ? dynamic_cast<Tamsel::Zones::ZoneView*>(zone->BaseView()) : nullptr;
    if (!view || !worldPointer) {
        if (!view) Log::Error("#Tutorial# No zone view for the world pointer: " + ZoneId.Value());
        Finish();
        return;
    }
    // The flag alone is not enough: if it is set but the reference is empty, the view's own
    // position is used. With a zoom point at (4, 0, 2) and an offset of (0, 1, 0) the marker goes
    // to (4, 1, 2).
    const Tamsel::Zones::ZoneZoomPoint* zoom = view->hasZoomPoint ? view->zoomPoint.Get() : nullptr;
    const glm::vec3 at = zoom ? zoom->gameObject().transform().position() : view->gameObject().transform().position();
    std::weak_ptr<int> life = alive;
    worldPointer->ShowWorldPointer(at + Offset.Value(), [this, life] {
        if (!life.expired() && IsActive()) Finish();
    });
}

void HideWorldPointer::OnEnter() {
    // Without a service nothing would ever call back, so the action has to finish itself.
    if (!worldPointer) {
        Finish();
        return;
    }
    std::weak_ptr<int> life = alive;
    worldPointer->HideWorldPointer([this, life] {
        if (!life.expired() && IsActive()) Finish();
    });
}

void RegisterPointerActions() {
    Platform::Fsm::ActionRegistry::Register<ShowScreenPointerOverElement>("ShowScreenPointerOverElement");
    Platform::Fsm::ActionRegistry::Register<HideScreenPointer>("HideScreenPointer");
    Platform::Fsm::ActionRegistry::Register<ShowWorldPointerOverElement>("ShowWorldPointerOverElement");
    Platform::Fsm::ActionRegistry::Register<ShowWorldPointerOverZone>("ShowWorldPointerOverZone");
    Platform::Fsm::ActionRegistry::Register<HideWorldPointer>("HideWorldPointer");
}

} // namespace Tamsel::Brovan::Game::UI
