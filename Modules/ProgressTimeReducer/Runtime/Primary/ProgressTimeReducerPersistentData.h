#pragma once

#include "Core/Game/Json/JsonMembers.h"
#include "packages/timed-jobs/Runtime/Primary/TimedJobSaveModel.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tamsel::Brovan::ProgressTimeReducer {

// The running cooldowns by progress id and the videos used per progress id (the save root's
// "progressTimeReducerCooldowns").
struct ProgressTimeReducerPersistentData {
    std::map<std::string, TimedJobs::TimedJobSaveModel> cooldowns;
    std::map<std::string, std::int32_t> cooldownsPerProgress;

    static void Describe(Json::Members<ProgressTimeReducerPersistentData>& m) {
        m("cooldowns", &ProgressTimeReducerPersistentData::cooldowns);
        m("cooldownsPerProgress", &ProgressTimeReducerPersistentData::cooldownsPerProgress);
    }
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
