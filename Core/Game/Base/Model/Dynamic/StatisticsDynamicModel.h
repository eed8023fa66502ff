#pragma once

#include "Core/Game/Json/JsonMembers.h"

#include <string>

namespace Tamsel::Core::Game::Base::Model {

// A statistics record of the "statistics" map; its other fields come with the systems that read them.
struct StatisticsDynamicModel {
    virtual ~StatisticsDynamicModel() = default;

    std::string id;

    static void Describe(Json::Members<StatisticsDynamicModel>& m) { m("id", &StatisticsDynamicModel::id); }
};

} // namespace Tamsel::Core::Game::Base::Model
