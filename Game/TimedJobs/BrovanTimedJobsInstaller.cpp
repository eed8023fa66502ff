/*
 * Binds one shared views pool, built by a factory from the authored view and parent. If either is
 * not set, it logs an error and binds nothing, so the container has no pool to resolve.
 */
#include "Game/TimedJobs/BrovanTimedJobsInstaller.h"

#include "Game/TimedJobs/BrovanTimedJobViewsPool.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <memory>

namespace Tamsel::Brovan::Game::TimedJobs {

void BrovanTimedJobsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    if (!viewTemplate || !viewsParent) {
        Platform::Engine::Log::Error("#TimedJobs# the job view or its parent is not authored; no views pool is bound",
                                     this);
        return;
    }
    // Local copies let the factory capture the two references by value and not depend on this
    // installer.
    Platform::Engine::Ref<BrovanTimedJobView> view = viewTemplate;
    Platform::Engine::Ref<Platform::Engine::SceneObject> parent = viewsParent;
    container.Bind<Tamsel::TimedJobs::ITimedJobViewsPool>()
        .To<BrovanTimedJobViewsPool>()
        .FromMethod([view, parent](Platform::DI::DiContainer& c) -> std::unique_ptr<BrovanTimedJobViewsPool> {
            // Tested again when the factory runs, before both are dereferenced.
            if (!view || !parent) return nullptr;
            return std::make_unique<BrovanTimedJobViewsPool>(*view.Get(), *parent.Get(), &c);
        })
        .AsSingle();
}

} // namespace Tamsel::Brovan::Game::TimedJobs
