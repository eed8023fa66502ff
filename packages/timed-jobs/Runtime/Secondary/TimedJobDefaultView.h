#pragma once

#include "packages/timed-jobs/Runtime/Secondary/ITimedJobView.h"

namespace Tamsel::TimedJobs {

// A view that shows nothing; it stands where it is put.
class TimedJobDefaultView : public ITimedJobView {
public:
    glm::vec3 Position() const override { return position; }
    void SetPosition(const glm::vec3& value) override { position = value; }
    void ShowStart() override {}
    void ShowProgress(float) override {}
    void ShowFinish() override {}

private:
    glm::vec3 position{0.0f};
};

} // namespace Tamsel::TimedJobs
