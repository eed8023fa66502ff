#pragma once

#include "Platform/DI/DiContainer.h"
#include "packages/time/Runtime/Primary/ITimeService.h"

#include <string>

namespace Tamsel::Brovan::Game::Time {

// The game has no day cycle: its time service does nothing and answers zero or the empty text, so the city
// and zone views that register their time-scheduled elements, and the other callers, see no effect.
class BrovanTimeService : public Tamsel::Time::ITimeService {
public:
    using Interfaces = Platform::DI::InterfaceList<Tamsel::Time::ITimeService>;

    int RealTime() const override { return 0; }
    int GameTime() const override { return 0; }
    void Tick(float) override {}
    void SetGameTime(int) override {}
    void AdvanceGameTime(int) override {}
    std::string ToReadableGameTime(int) const override { return {}; }
    void Register(Tamsel::Time::ITimeScheduled&) override {}
    void Unregister(Tamsel::Time::ITimeScheduled&) override {}
    int ConvertFromRealDurationToUnifiedDuration(float) const override { return 0; }
    float ConvertUnifiedDurationToRealSeconds(int) const override { return 0.0f; }
};

} // namespace Tamsel::Brovan::Game::Time
