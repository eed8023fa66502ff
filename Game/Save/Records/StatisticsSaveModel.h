#pragma once

#include "packages/statistics/Runtime/Primary/StatisticsSaveModel.h"

namespace Tamsel::Brovan::Game {

// The save root's copy of every statistics counter.
using StatisticsSaveModel = Tamsel::Statistics::StatisticsSaveModel;

} // namespace Tamsel::Brovan::Game
