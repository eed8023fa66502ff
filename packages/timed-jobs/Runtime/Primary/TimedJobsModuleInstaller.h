#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::TimedJobs {

// ITimedJobsSystem to TimedJobsSystem, one instance, and the container's factories of jobs and job models.
class TimedJobsModuleInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::TimedJobs
