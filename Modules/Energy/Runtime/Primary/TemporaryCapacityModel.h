#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>

namespace Tamsel::Brovan::Energy {

// Extra capacity while its time runs (active while timeLeft is above 0).
struct TemporaryCapacityModel {
    std::int32_t capacity = 0;
    float timeLeft = 0.0f;

    static void Describe(Json::Members<TemporaryCapacityModel>& m) {
        m("capacity", &TemporaryCapacityModel::capacity);
        m("timeLeft", &TemporaryCapacityModel::timeLeft);
    }
};

} // namespace Tamsel::Brovan::Energy
