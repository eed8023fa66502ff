#pragma once

namespace Tamsel::Brovan::Season {

class SeasonController;

// Whether a waiting season may start now.
class ISeasonStartConditionsService {
public:
    virtual ~ISeasonStartConditionsService() = default;
    virtual bool CanStartSeason(const SeasonController& season) const = 0;
};

} // namespace Tamsel::Brovan::Season
