#pragma once

#include "Platform/DI/DiContainer.h"

namespace Tamsel::TimedJobs {

// The default factories of jobs and job models.
class TimedJobsGameDefaultInstaller : public Platform::DI::Installer {
public:
    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::TimedJobs
