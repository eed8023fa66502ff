/*
 * Accepts every write and drops it, so a statistic that was just set or added to still reads 0.
 * The entries it leaves come from RecordedLifeCycle alone.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Testing {

// Keeps nothing: every statistic reads 0.
struct RecordingStatistics : RecordedLifeCycle<Tamsel::Statistics::IStatisticsSystem> {
    using RecordedLifeCycle::RecordedLifeCycle;
    std::int32_t GetInt(const std::string&) const override { return 0; }
    double GetDouble(const std::string&) const override { return 0; }
    float GetFloat(const std::string&) const override { return 0; }
    // None of the writes below is traced, so a test cannot tell from the trace that a statistic
    // was written or saved.
    void SetInt(const std::string&, std::int32_t) override {}
    void SetDouble(const std::string&, double) override {}
    void SetFloat(const std::string&, float) override {}
    void AddInt(const std::string&, std::int32_t) override {}
    void AddDouble(const std::string&, double) override {}
    void AddFloat(const std::string&, float) override {}
    void Save() override {}
};

} // namespace Tamsel::Brovan::Game::Testing
