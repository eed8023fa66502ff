#pragma once

#include "Game/TimedJobs/BrovanTimedJobView.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Brovan::Game::TimedJobs {

// A scene installer: binds the jobs' views pool to the game's, over the authored view and parent object.
class BrovanTimedJobsInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<BrovanTimedJobView> viewTemplate;
    Platform::Engine::Ref<Platform::Engine::SceneObject> viewsParent;

    static void DescribeFields(Platform::Fields::Fields<BrovanTimedJobsInstaller>& f) {
        f("viewTemplate", &BrovanTimedJobsInstaller::viewTemplate).Required();
        f("viewsParent", &BrovanTimedJobsInstaller::viewsParent).Required();
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Brovan::Game::TimedJobs
