/*
 * Registers the job view and its installer under strings equal to their class names; renaming a
 * class must leave the string alone wherever stored scene data uses it.
 */
#include "Game/TimedJobs/TimedJobsComponents.h"

#include "Game/TimedJobs/BrovanTimedJobView.h"
#include "Game/TimedJobs/BrovanTimedJobsInstaller.h"
#include "Platform/SceneData/ComponentRegistry.h"

namespace Tamsel::Brovan::Game::TimedJobs {

void RegisterTimedJobsComponents(Platform::SceneData::ComponentRegistry& registry) {
    registry.Register<BrovanTimedJobView>("BrovanTimedJobView");
    registry.Register<BrovanTimedJobsInstaller>("BrovanTimedJobsInstaller");
}

} // namespace Tamsel::Brovan::Game::TimedJobs
