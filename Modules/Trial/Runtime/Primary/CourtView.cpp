/*
 * Points the court camera at the scene's court: bounds first, then position, then zoom, each move
 * awaited before the next.
 */
#include "Modules/Trial/Runtime/Primary/CourtView.h"

#include "Modules/Trial/Runtime/Secondary/ICourtCamera.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Transform.h"

namespace Tamsel::Brovan::Trial {

namespace {

// Gives null for a reference that finds no object, so a missing plane reaches the camera as null.
const Platform::Engine::Transform* TransformOf(const CourtView::ObjectRef& object) {
    const Platform::Engine::SceneObject* found = object.Get();
    return found ? &found->transform() : nullptr;
}

} // namespace

void CourtView::Inject(Platform::DI::DiContainer& container) { camera = container.TryResolve<ICourtCamera>(); }

Platform::Async::Task<> CourtView::SetUpCamera() {
    if (!camera) co_return;
    camera->SetVolumePlanesFromTransforms(TransformOf(leftPlane), TransformOf(rightPlane), TransformOf(bottomPlane),
                                          TransformOf(topPlane));
    // Without a zoom point the centring is skipped, but the zoom below still happens.
    if (const Platform::Engine::Transform* point = TransformOf(zoomPoint)) {
        Platform::Async::Task<> centred = camera->CenterOn(point->position(), CENTRE_SECONDS);
        co_await centred;
    }
    Platform::Async::Task<> zoomed = camera->ZoomTo(zoom, 0.0f);
    co_await zoomed;
}

} // namespace Tamsel::Brovan::Trial
