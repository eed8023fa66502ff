#pragma once

#include <cstdint>

namespace Tamsel::BuildJob {

// Hears one build job. A job reports nothing more once it has finished.
class IBuildJobListener {
public:
    virtual ~IBuildJobListener() = default;
    virtual void OnBuildJobStarted() = 0;
    // Progress from 0 to 1.
    virtual void OnBuildJobUpdated(float progress) = 0;
    virtual void OnBuildJobSpeedChanged(std::int32_t speedLevel) = 0;
    virtual void OnBuildJobFinished() = 0;
};

} // namespace Tamsel::BuildJob
