#pragma once

#include "Game/Zones/Stats/ZoneStatProvider.h"

namespace Tamsel::Brovan::Game::Zones {

class GeneratorZoneController;

// A generator's menu: documents an hour, then with an employee the employee's cost.
class GeneratorStatProvider : public ZoneStatProvider<GeneratorZoneController> {
public:
    using ZoneStatProvider::ZoneStatProvider;

protected:
    std::vector<StatModel> GetStats(GeneratorZoneController& room) override;
};

} // namespace Tamsel::Brovan::Game::Zones
