#pragma once

#include "Game/TimeToGems/ITimeToGemsService.h"
#include "Platform/Fields/Fields.h"

#include <vector>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::TimeToGems {

// Prices a time between two points of the table on the line through them, and a time outside the table at its
// nearest end (never extrapolated); halves round to the even neighbour.
class TimeToGemsService : public ITimeToGemsService {
public:
    // Data/Settings/TimeToGemsSettings.json: point i is (secondsIntervals[i], gemsPerSecondsIntervals[i]). Lists
    // of different lengths, or seconds that go down, are refused when the file is read.
    struct Settings {
        std::vector<int> secondsIntervals;
        std::vector<int> gemsPerSecondsIntervals;

        static void DescribeFields(Platform::Fields::Fields<Settings>& f);
    };

    explicit TimeToGemsService(const Settings& settings) : settings(settings) {}
    explicit TimeToGemsService(Platform::DI::DiContainer& container);

    int GetGemsCost(float time) const override;

private:
    const Settings& settings;
};

} // namespace Tamsel::Brovan::Game::TimeToGems
