/*
 * Declares the seasonal rule for lawyers, which works through one optional feature that it does
 * not own.
 */
#pragma once

#include "Game/Lawyers/ILawyerShouldBeSeasonal.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}

namespace Tamsel::Brovan::Game::Lawyers {

// The season procedures feature decides; without one no lawyer is seasonal.
class LawyerShouldBeSeasonal : public ILawyerShouldBeSeasonal {
public:
    // Null is accepted and means that the check leaves the lawyer unchanged.
    explicit LawyerShouldBeSeasonal(Brovan::Season::ISeasonProceduresFeature* seasonProcedures)
        : seasonProcedures(seasonProcedures) {}
    explicit LawyerShouldBeSeasonal(Platform::DI::DiContainer& container);

    void CheckLawyerSeasonalProcedure(LawyerController& lawyer) override;
    bool HasLawyerSeasonalProcedure(const LawyerController& lawyer) const override;

private:
    // A pointer rather than a reference because the feature may be absent; when present, it must
    // outlive this object.
    Brovan::Season::ISeasonProceduresFeature* seasonProcedures;
};

} // namespace Tamsel::Brovan::Game::Lawyers
