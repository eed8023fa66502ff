#pragma once

#include "Platform/Async/Task.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Trial {

class ICourtCamera;

// The court scene's root component, under which the court's zone views sit: where the camera looks at the
// court, how close, and the four planes that bound it there (scene data).
class CourtView : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    static constexpr float CENTRE_SECONDS = 0.1f;

    using ObjectRef = Platform::Engine::Ref<Platform::Engine::SceneObject>;
    ObjectRef zoomPoint;
    float zoom = 0.5f;
    ObjectRef leftPlane;
    ObjectRef rightPlane;
    ObjectRef bottomPlane;
    ObjectRef topPlane;

    static void DescribeFields(Platform::Fields::Fields<CourtView>& f) {
        f("zoomPoint", &CourtView::zoomPoint);
        f("zoom", &CourtView::zoom);
        f("leftPlane", &CourtView::leftPlane);
        f("rightPlane", &CourtView::rightPlane);
        f("bottomPlane", &CourtView::bottomPlane);
        f("topPlane", &CourtView::topPlane);
    }

    void Inject(Platform::DI::DiContainer& container) override;

    // The camera takes the four planes, centres on the zoom point over CENTRE_SECONDS and then zooms at once;
    // completes when done (at once without a camera).
    virtual Platform::Async::Task<> SetUpCamera();

private:
    ICourtCamera* camera = nullptr;
};

} // namespace Tamsel::Brovan::Trial
