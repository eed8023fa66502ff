#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>

namespace Tamsel::BuildJob {

// A build's part of its zone's save record.
struct BuildJobSaveModel {
    float duration = 0.0f;
    float timeElapsed = 0.0f;
    std::int32_t speedLevel = 0;

    static void Describe(Json::Members<BuildJobSaveModel>& m) {
        m("duration", &BuildJobSaveModel::duration);
        m("timeElapsed", &BuildJobSaveModel::timeElapsed);
        m("speedLevel", &BuildJobSaveModel::speedLevel);
    }
};

} // namespace Tamsel::BuildJob
