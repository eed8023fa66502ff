/*
 * Answers the away questions from two numbers a test sets, and writes each simulation asked for
 * into the trace.
 */
#pragma once

#include "Game/Away/BrovanAwaySimulationResult.h"
#include "Game/Root/Testing/CallTrace.h"
#include "packages/away/Runtime/Primary/IAwayService.h"

#include <cstdint>
#include <limits>
#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::Testing {

// `realTimeAway` seconds were spent away; a simulation of them earns `simulatedMoney`.
struct RecordingAway : TracePart, Tamsel::Away::IAwayService {
    using TracePart::TracePart;
    void Initialize() override { Record("Initialize"); }
    void Dispose() override { Record("Dispose"); }
    std::int32_t CalculateRealTimeAway() const override { return realTimeAway; }
    std::int32_t CalculateLimitedTimeAway() const override { return realTimeAway; }
    // The largest int32 stands for no cap, which agrees with CalculateLimitedTimeAway giving the
    // real time uncut.
    std::int32_t CalculateTimeAwayLimit() const override { return std::numeric_limits<std::int32_t>::max(); }
    std::shared_ptr<Tamsel::Away::IAwaySimulationResult> SimulateGame(std::int32_t seconds) override {
        // The seconds come from the caller, not from realTimeAway: SimulateGame(60) records
        // "SimulateGame 60" and puts 60 in the result.
        Record("SimulateGame " + std::to_string(seconds));
        return std::make_shared<Away::BrovanAwaySimulationResult>(simulatedMoney, 0.0, seconds, 0.0);
    }
    std::int32_t realTimeAway = 0;
    double simulatedMoney = 0.0;
};

} // namespace Tamsel::Brovan::Game::Testing
