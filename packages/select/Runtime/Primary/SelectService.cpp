/*
 * Turns simple taps into reports of the scene object under them. Initialize clears the lock and
 * registers a tap callback; each tap then has to pass the UI check, hit something with a ray from
 * the camera and match the lock before the listener hears of it. The lock is a string in the input
 * module, not a copy kept here, so a change made there counts from the next tap.
 */
#include "packages/select/Runtime/Primary/SelectService.h"

#include "Core/Game/UI/FilteredInputModule.h"
#include "packages/camera/Runtime/Primary/ICameraService.h"
#include "packages/select/Runtime/Secondary/ISelectServiceEventsListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Camera.h"
#include "Platform/Engine/Collider.h"
#include "Platform/Engine/Gestures.h"
#include "Platform/Engine/LayerMask.h"
#include "Platform/Engine/PhysicsScene.h"
#include "Platform/Engine/World.h"

#include <limits>
#include <optional>

namespace Tamsel::Select {

SelectService::SelectService(Platform::DI::DiContainer& container)
    : SelectService(Platform::Engine::Gestures::Of(container.Resolve<Platform::Engine::World>()),
                    container.Resolve<ISelectServiceEventsListener>(), container.Resolve<Camera::ICameraService>(),
                    container.Resolve<Core::UI::FilteredInputModule>()) {}

// The tap callback captures this, so it must not stay registered after the service is gone.
SelectService::~SelectService() { UnsubscribeFromEvents(); }

const std::string& SelectService::ObjectNameFilter() const { return inputModule.clickableObject; }

void SelectService::Initialize() {
    Unlock();
    SubscribeToEvents();
}

void SelectService::Dispose() { UnsubscribeFromEvents(); }

void SelectService::Lock(const std::string& objectName) { inputModule.clickableObject = objectName; }

void SelectService::Unlock() { inputModule.clickableObject.clear(); }

void SelectService::SubscribeToEvents() {
    // Dropping the earlier callback first keeps a second Initialize from leaving two, which would
    // report each tap twice.
    UnsubscribeFromEvents();
    tapListener = gestures.AddSimpleTapListener([this](const Platform::Engine::SimpleTap& tap) { OnSimpleTap(tap); });
}

void SelectService::UnsubscribeFromEvents() {
    // Zero stands for no subscription, so Dispose may run twice, or before the destructor, and
    // remove the callback just once.
    if (tapListener == 0) return;
    gestures.RemoveSimpleTapListener(tapListener);
    tapListener = 0;
}

void SelectService::OnSimpleTap(const Platform::Engine::SimpleTap& tap) {
    if (tap.overUI) return;
    Platform::Engine::Camera* camera = cameraService.Camera();
    if (!camera) return;
    const Platform::Engine::Ray ray = camera->ScreenPointToRay({tap.position.x, tap.position.y, 0.0f});
    Platform::Engine::World& world = camera->gameObject().world();
    std::optional<Platform::Engine::RaycastHit> hit = Platform::Engine::PhysicsScene::Of(world).Raycast(
        ray, std::numeric_limits<float>::infinity(), Platform::Engine::LayerMask::GetMask({LAYER_MASK_NAME}));
    if (!hit || !hit->collider) return;
    Platform::Engine::SceneObject& sceneObject = hit->collider->gameObject();
    const std::string& lock = inputModule.clickableObject;
    // Only the one hit returned by the cast is compared: under another name the tap is dropped,
    // with no search further along the ray.
    if (!lock.empty() && sceneObject.name() != lock) return;
    listener.OnSceneObjectSelected(sceneObject);
}

} // namespace Tamsel::Select
