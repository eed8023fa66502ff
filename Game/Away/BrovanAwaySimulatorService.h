#pragma once

#include "packages/away/Runtime/Secondary/IAwaySimulatorService.h"
#include "packages/currency/Runtime/Primary/ICurrencyCapacityService.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::TimedJobs {
class ITimedJobsSystem;
}
namespace Tamsel::Brovan::Energy {
class IEnergySystem;
}
namespace Tamsel::Brovan::Investigation {
class IInvestigationSystem;
}
namespace Tamsel::Brovan::Skills {
class ISkillsSystem;
}
namespace Tamsel::Brovan::Video {
class IVideoProfitsService;
}

namespace Tamsel::Brovan::Game::Away {

class IAwayOffices;
class IAwayRooms;
class ILawyerDraftSystem;
class IMarketingSimulation;

// The firm over the time away, in one step: the time-driven systems advance by the whole span (the video
// boost, the lawyer draft, marketing, investigations, energy, skills, then the timed jobs), then every staffed
// office earns span / (duration x simulation multiplier) x reward, and only then do the rooms advance, so a
// room finished meanwhile earns nothing for it. Salaries are not charged for the time away.
class BrovanAwaySimulatorService : public Tamsel::Away::IAwaySimulatorService {
public:
    struct Systems {
        Video::IVideoProfitsService& videoProfits;
        ILawyerDraftSystem& lawyerDraft;
        IMarketingSimulation& marketing;
        Investigation::IInvestigationSystem& investigations;
        Energy::IEnergySystem& energy;
        Skills::ISkillsSystem& skills;
        TimedJobs::ITimedJobsSystem& timedJobs;
        const IAwayOffices& offices;
        IAwayRooms& rooms;
        const Tamsel::Currency::ICurrencyCapacityService& moneyCapacity;
    };

    explicit BrovanAwaySimulatorService(const Systems& systems) : systems(systems) {}
    explicit BrovanAwaySimulatorService(Platform::DI::DiContainer& container);
    ~BrovanAwaySimulatorService() override;

    std::shared_ptr<Tamsel::Away::IAwaySimulationResult> SimulateGame(std::int32_t seconds) override;

private:
    BrovanAwaySimulatorService(Platform::DI::DiContainer& container,
                               std::unique_ptr<Tamsel::Currency::ICurrencyCapacityService> capacity);

    // The money capacity made here when the container gives the parts of one.
    std::unique_ptr<Tamsel::Currency::ICurrencyCapacityService> ownCapacity;
    Systems systems;
};

} // namespace Tamsel::Brovan::Game::Away
