#pragma once

namespace Tamsel::Brovan::Game::Lawyers {

class LawyerController;

// Whether a new lawyer serves the current season's procedure.
class ILawyerShouldBeSeasonal {
public:
    virtual ~ILawyerShouldBeSeasonal() = default;
    // May give the lawyer the current season.
    virtual void CheckLawyerSeasonalProcedure(LawyerController& lawyer) = 0;
    virtual bool HasLawyerSeasonalProcedure(const LawyerController& lawyer) const = 0;
};

} // namespace Tamsel::Brovan::Game::Lawyers
