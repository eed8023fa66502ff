#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/away/Runtime/Secondary/IAwayTimeService.h"

#include <cstdint>
#include <limits>

namespace Tamsel::Brovan::Game::Testing {

// The time away starts at `start`, and it is `now`. Records nothing.
struct RecordingAwayTime : Tamsel::Away::IAwayTimeService {
    std::int32_t GetCurrentTime() const override { return now; }
    std::int32_t CalculateTimeAwayStartTime() const override { return start; }
    std::int32_t CalculateTimeAwayLimit() const override { return std::numeric_limits<std::int32_t>::max(); }
    bool HasUnlimitedTime() const override { return true; }
    std::int32_t start = 0;
    std::int32_t now = 0;
};

} // namespace Tamsel::Brovan::Game::Testing
