#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/away/Runtime/Secondary/IAwayTimeService.h"

#include <cstdint>

namespace Tamsel::Brovan::Game::Testing {

// The time away starts at `start`. Records nothing.
struct RecordingAwayTime : Tamsel::Away::IAwayTimeService {
    std::int32_t CalculateTimeAwayStartTime() const override { return start; }
    std::int32_t start = 0;
};

} // namespace Tamsel::Brovan::Game::Testing
