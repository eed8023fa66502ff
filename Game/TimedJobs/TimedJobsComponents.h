/*
 * Declares the one call that adds the timed-job components to a registry the caller owns.
 */
#pragma once

namespace Platform::SceneData {
class ComponentRegistry;
}

namespace Tamsel::Brovan::Game::TimedJobs {

// "BrovanTimedJobView", "BrovanTimedJobsInstaller".
void RegisterTimedJobsComponents(Platform::SceneData::ComponentRegistry& registry);

} // namespace Tamsel::Brovan::Game::TimedJobs
