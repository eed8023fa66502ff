#pragma once

#include <glm/vec3.hpp>

namespace Tamsel::TimedJobs {

// A job's progress shown in the world.
class ITimedJobView {
public:
    virtual ~ITimedJobView() = default;
    virtual glm::vec3 Position() const = 0;
    virtual void SetPosition(const glm::vec3& position) = 0;
    virtual void ShowStart() = 0;
    virtual void ShowProgress(float progress) = 0;
    virtual void ShowFinish() = 0;
};

} // namespace Tamsel::TimedJobs
