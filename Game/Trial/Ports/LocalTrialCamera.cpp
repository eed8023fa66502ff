/*
 * Records each camera move as a line of text and moves nothing on screen. Moves with a duration
 * also return a task, which a routine on the world's scheduler completes once that time has
 * passed, so callers can await them as they would a real camera.
 */
#include "Game/Trial/Ports/LocalTrialCamera.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSeconds.h"

namespace Tamsel::Brovan::Game::Trial {

namespace {

// Gives short text for the record: 1.5 becomes "1.500000" and is cut to "1.5", while 2 is cut to
// "2." and then loses the point. Trimming stops at the point, so 100 keeps its zeros.
std::string Number(float value) {
    std::string text = std::to_string(value);
    while (text.size() > 1 && text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    return text;
}

std::string Name(const Platform::Engine::Transform* transform) {
    return transform ? transform->gameObject().name() : "none";
}

} // namespace

LocalTrialCamera::LocalTrialCamera(Platform::DI::DiContainer& container)
    : LocalTrialCamera(container.Resolve<Platform::Engine::World>()) {}

// The waits run as routines owned by this camera and are stopped with it, so a task still pending
// then gets no result from them.
LocalTrialCamera::~LocalTrialCamera() { Platform::Routines::RoutineScheduler::Of(world).StopAllOf(this); }

void LocalTrialCamera::LockOnElement(Platform::Engine::SceneObject* element) {
    moves.push_back("lock " + (element ? element->name() : std::string("none")));
}

Platform::Async::Task<> LocalTrialCamera::ZoomTo(float factor, float duration) {
    // The factor is stored at once, not eased over the duration; only the task's completion is
    // delayed.
    zoom = factor;
    moves.push_back("zoom " + Number(factor) + " in " + Number(duration));
    return After(duration);
}

Platform::Async::Task<> LocalTrialCamera::CenterOn(const glm::vec3& point, float duration) {
    moves.push_back("centre " + Number(point.x) + "," + Number(point.y) + "," + Number(point.z) + " in " +
                    Number(duration));
    return After(duration);
}

void LocalTrialCamera::SetVolumePlanesFromTransforms(const Platform::Engine::Transform* left,
                                                     const Platform::Engine::Transform* right,
                                                     const Platform::Engine::Transform* bottom,
                                                     const Platform::Engine::Transform* top) {
    moves.push_back("planes " + Name(left) + " " + Name(right) + " " + Name(bottom) + " " + Name(top));
}

void LocalTrialCamera::Unlock() { moves.push_back("unlock"); }

Platform::Async::Task<> LocalTrialCamera::After(float duration) {
    // A zero or negative duration returns a finished task and starts no routine.
    if (duration <= 0.0f) return Platform::Async::Task<>::Completed();
    Platform::Async::TaskCompletionSource<> done;
    // The task is taken first because the source is moved into the routine below.
    Platform::Async::Task<> task = done.GetTask();
    Platform::Routines::RoutineScheduler::Of(world).StartOn(Platform::Routines::RoutineOwner(this),
                                                            Wait(duration, std::move(done)));
    return task;
}

Platform::Routines::Routine LocalTrialCamera::Wait(float duration, Platform::Async::TaskCompletionSource<> done) {
    co_await Platform::Routines::WaitForSeconds(duration);
    done.SetResult();
}

} // namespace Tamsel::Brovan::Game::Trial
