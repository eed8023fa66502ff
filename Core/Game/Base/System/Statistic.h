#pragma once

#include "Core/Game/Base/Model/Dynamic/StatisticsDynamicModel.h"

#include <memory>

namespace Tamsel::Core::Game::Base::System {

// PLACEHOLDER for the server statistics' object of the statistics store: its record.
class Statistic {
public:
    virtual ~Statistic() = default;
    std::shared_ptr<Model::StatisticsDynamicModel> Data;
};

} // namespace Tamsel::Core::Game::Base::System
