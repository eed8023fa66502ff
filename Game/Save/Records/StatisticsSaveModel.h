#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <map>
#include <string>

namespace Tamsel::Brovan::Game {

// A copy of every statistics counter, by name. Stand-in until the economy and progression issue gives the record its
// own fields: only what the save's rules read is here, and members a stored root holds beyond these are skipped when
// it is read.
struct StatisticsSaveModel {
    std::map<std::string, int> intValues;
    std::map<std::string, double> doubleValues;
    std::map<std::string, float> floatValues;

    static void Describe(Json::Members<StatisticsSaveModel>& m) {
        m("intValues", &StatisticsSaveModel::intValues);
        m("doubleValues", &StatisticsSaveModel::doubleValues);
        m("floatValues", &StatisticsSaveModel::floatValues);
    }
};

} // namespace Tamsel::Brovan::Game
