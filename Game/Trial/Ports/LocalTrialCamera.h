#pragma once

#include "Game/Trial/Ports/ITrialCamera.h"
#include "Platform/Async/TaskCompletionSource.h"
#include "Platform/Common/RecentRecord.h"
#include "Platform/Routines/Routine.h"

#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::Brovan::Game::Trial {

// The court camera until the game camera can follow and zoom: it keeps what it is told, a line per move, and
// ends each move after its duration of game time on the frame clock.
class LocalTrialCamera : public ITrialCamera {
public:
    explicit LocalTrialCamera(Platform::DI::DiContainer& container);
    explicit LocalTrialCamera(Platform::Engine::World& world) : world(world) {}
    ~LocalTrialCamera() override;
    LocalTrialCamera(const LocalTrialCamera&) = delete;
    LocalTrialCamera& operator=(const LocalTrialCamera&) = delete;

    void LockOnElement(Platform::Engine::SceneObject* element) override;
    Platform::Async::Task<> ZoomTo(float factor, float duration) override;
    Platform::Async::Task<> CenterOn(const glm::vec3& point, float duration) override;
    void SetVolumePlanesFromTransforms(const Platform::Engine::Transform* left,
                                       const Platform::Engine::Transform* right,
                                       const Platform::Engine::Transform* bottom,
                                       const Platform::Engine::Transform* top) override;
    void Unlock() override;

    Platform::RecentRecord<std::string> moves;
    float zoom = 1.0f;

private:
    Platform::Async::Task<> After(float duration);
    Platform::Routines::Routine Wait(float duration, Platform::Async::TaskCompletionSource<> done);

    Platform::Engine::World& world;
};

} // namespace Tamsel::Brovan::Game::Trial
