#pragma once

#include "Modules/Investigation/Runtime/Secondary/IInvestigationApplicatorService.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Statistics {
class IStatisticsSystem;
}

namespace Tamsel::Brovan::Game::Investigation {

// A finished investigation adds its value to the global bonus of its statistic id, saved with the statistics.
class InvestigationApplicatorService : public Brovan::Investigation::IInvestigationApplicatorService {
public:
    explicit InvestigationApplicatorService(Tamsel::Statistics::IStatisticsSystem& statistics)
        : statistics(statistics) {}
    explicit InvestigationApplicatorService(Platform::DI::DiContainer& container);

    void ApplyInvestigationBonus(const Brovan::Investigation::InvestigationController& investigation) override;

private:
    Tamsel::Statistics::IStatisticsSystem& statistics;
};

} // namespace Tamsel::Brovan::Game::Investigation
