#pragma once

namespace Tamsel::Brovan::Season {

// Takes the season's content out of the game when its post-season begins.
class ISeasonResetService {
public:
    virtual ~ISeasonResetService() = default;
    virtual void ResetSeasonData() = 0;
};

} // namespace Tamsel::Brovan::Season
