#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/away/Runtime/Primary/AwaySimulationResult.h"
#include "packages/away/Runtime/Primary/IAwayService.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::Testing {

// `realTimeAway` seconds were spent away; a simulation of them earns `simulatedMoney`.
struct RecordingAway : TracePart, Tamsel::Away::IAwayService {
    using TracePart::TracePart;
    std::int32_t CalculateRealTimeAway() const override { return realTimeAway; }
    std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> SimulateGame(std::int32_t seconds) override {
        Record("SimulateGame " + std::to_string(seconds));
        return std::make_shared<Tamsel::Away::AwaySimulationResult>(simulatedMoney);
    }
    std::int32_t realTimeAway = 0;
    double simulatedMoney = 0.0;
};

} // namespace Tamsel::Brovan::Game::Testing
