#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <cstdint>
#include <map>
#include <string>

namespace Tamsel::Statistics {

// A copy of every counter, by name, as the save holds it.
struct StatisticsSaveModel {
    std::map<std::string, std::int32_t> intValues;
    std::map<std::string, double> doubleValues;
    std::map<std::string, float> floatValues;

    static void Describe(Json::Members<StatisticsSaveModel>& m) {
        m("intValues", &StatisticsSaveModel::intValues);
        m("doubleValues", &StatisticsSaveModel::doubleValues);
        m("floatValues", &StatisticsSaveModel::floatValues);
    }
};

} // namespace Tamsel::Statistics
