#pragma once

#include "Core/Game/Json/JsonMembers.h"

namespace Tamsel::TimedJobs {

// A job as saved. The id is not saved: a restored job is a new job with an id of its own.
struct TimedJobSaveModel {
    float duration = 0.0f;
    float timeElapsed = 0.0f;
    float speedFactor = 1.0f;

    static void Describe(Json::Members<TimedJobSaveModel>& m) {
        m("duration", &TimedJobSaveModel::duration);
        m("timeElapsed", &TimedJobSaveModel::timeElapsed);
        m("speedFactor", &TimedJobSaveModel::speedFactor);
    }
};

} // namespace Tamsel::TimedJobs
