#pragma once

#include "packages/city/Runtime/Secondary/ICityView.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Tamsel::Brovan::Game::Camera {
class IBrovanCameraService;
}

namespace Tamsel::Brovan::Game::City {

// The city scene's view, on the object tagged "CityView": where the camera looks first and the four planes
// that bound it. The city injects it once its scene is loaded.
class CityView : public Platform::Engine::Component, public Tamsel::City::ICityView {
public:
    Platform::Engine::Ref<Platform::Engine::SceneObject> zoomPoint;
    float zoom = 0.5f;
    Platform::Engine::Ref<Platform::Engine::SceneObject> leftPlane;
    Platform::Engine::Ref<Platform::Engine::SceneObject> rightPlane;
    Platform::Engine::Ref<Platform::Engine::SceneObject> bottomPlane;
    Platform::Engine::Ref<Platform::Engine::SceneObject> topPlane;
    // Objects whose time-scheduled components the time service is given.
    std::vector<Platform::Engine::Ref<Platform::Engine::SceneObject>> timeScheduledElements;

    static void DescribeFields(Platform::Fields::Fields<CityView>& f);

    void Inject(Platform::DI::DiContainer& container) override;
    std::vector<Tamsel::Time::ITimeScheduled*> TimeScheduledElements() const override;
    void Initialize() override {}
    void SetupCameraBounds() override;

private:
    Camera::IBrovanCameraService* cameraService = nullptr;
};

} // namespace Tamsel::Brovan::Game::City
