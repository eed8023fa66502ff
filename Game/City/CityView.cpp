/*
 * Hands the scene's own settings to the rest of the game: the zoom point and planes go to the
 * camera service, and the listed objects yield their time-scheduled components. Inject has to run
 * before SetupCameraBounds, which otherwise logs an error and leaves the camera alone.
 */
#include "Game/City/CityView.h"

#include "Game/Camera/IBrovanCameraService.h"
#include "packages/time/Runtime/Secondary/ITimeScheduled.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::City {

namespace {

// Gives null for a reference that leads to no object, so callers need no check of their own before
// asking for the transform.
const Platform::Engine::Transform* TransformOf(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object) {
    Platform::Engine::SceneObject* found = object.Get();
    return found ? &found->transform() : nullptr;
}

} // namespace

void CityView::DescribeFields(Platform::Fields::Fields<CityView>& f) {
    f("zoomPoint", &CityView::zoomPoint);
    f("zoom", &CityView::zoom);
    f("leftPlane", &CityView::leftPlane);
    f("rightPlane", &CityView::rightPlane);
    f("bottomPlane", &CityView::bottomPlane);
    f("topPlane", &CityView::topPlane);
    f("timeScheduledElements", &CityView::timeScheduledElements);
}

void CityView::Inject(Platform::DI::DiContainer& container) {
    cameraService = &container.Resolve<Camera::IBrovanCameraService>();
}

std::vector<Tamsel::Time::ITimeScheduled*> CityView::TimeScheduledElements() const {
    std::vector<Tamsel::Time::ITimeScheduled*> found;
    // References without an object are skipped, and an object with several scheduled components
    // adds them all, in list order.
    for (const auto& element : timeScheduledElements)
        if (Platform::Engine::SceneObject* object = element.Get())
            for (auto* scheduled : object->GetComponents<Tamsel::Time::ITimeScheduled>()) found.push_back(scheduled);
    return found;
}

void CityView::SetupCameraBounds() {
    if (!cameraService) {
        Platform::Engine::Log::Error("#City# The city view has no camera service: it was never injected.", this);
        return;
    }
    const Platform::Engine::Transform* point = TransformOf(zoomPoint);
    // Without a zoom point the camera centres on the view's own position.
    cameraService->CenterOnPoint(point ? point->position() : transform().position(), zoom, 0.5f);
    // A plane that is not set is passed on as null, in the order left, right, bottom, top.
    cameraService->SetVolumePlanesFromTransforms(TransformOf(leftPlane), TransformOf(rightPlane),
                                                 TransformOf(bottomPlane), TransformOf(topPlane));
}

} // namespace Tamsel::Brovan::Game::City
