/*
 * Turns a number of seconds away into advanced game systems and an income result. SimulateGame
 * clamps the span, ticks the systems, sums the office income, advances the rooms and packs the
 * totals with the money capacity. The systems are held by reference, so they must outlive the
 * service.
 */
#include "Game/Away/BrovanAwaySimulatorService.h"

#include "Game/Away/BrovanAwaySimulationResult.h"
#include "Game/Away/Ports/IAwayOffices.h"
#include "Game/Away/Ports/IAwayRooms.h"
#include "Game/Away/Ports/ILawyerDraftSystem.h"
#include "Game/Away/Ports/IMarketingSimulation.h"
#include "Game/Currency/MoneyCapacityService.h"
#include "Modules/Energy/Runtime/Primary/IEnergySystem.h"
#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "packages/timed-jobs/Runtime/Primary/ITimedJobsSystem.h"
#include "Platform/DI/DiContainer.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Away {

BrovanAwaySimulatorService::BrovanAwaySimulatorService(Platform::DI::DiContainer& container)
    : BrovanAwaySimulatorService(container, std::make_unique<Currency::MoneyCapacityService>(container)) {}

// ownCapacity is declared before systems and so is built first, which makes *ownCapacity valid in
// the last entry. Swapping the two members would dereference a pointer that is not yet set.
BrovanAwaySimulatorService::BrovanAwaySimulatorService(
    Platform::DI::DiContainer& container, std::unique_ptr<Tamsel::Currency::ICurrencyCapacityService> capacity)
    : ownCapacity(std::move(capacity)), systems{container.Resolve<Video::IVideoProfitsService>(),
                                                container.Resolve<ILawyerDraftSystem>(),
                                                container.Resolve<IMarketingSimulation>(),
                                                container.Resolve<Investigation::IInvestigationSystem>(),
                                                container.Resolve<Energy::IEnergySystem>(),
                                                container.Resolve<Skills::ISkillsSystem>(),
                                                container.Resolve<TimedJobs::ITimedJobsSystem>(),
                                                container.Resolve<IAwayOffices>(),
                                                container.Resolve<IAwayRooms>(),
                                                *ownCapacity} {}

BrovanAwaySimulatorService::~BrovanAwaySimulatorService() = default;

std::shared_ptr<Tamsel::Away::IAwaySimulationResult> BrovanAwaySimulatorService::SimulateGame(std::int32_t seconds) {
    // A clock that went back gives no time away: nothing runs backwards.
    seconds = std::max(seconds, 0);
    const float t = static_cast<float>(seconds);
    // With no time away the systems are not ticked at all, but a result with zero income is still
    // returned.
    if (seconds > 0) {
        systems.videoProfits.Tick(t);
        systems.lawyerDraft.Tick(t);
        systems.marketing.SimulationTick(t);
        systems.investigations.Tick(t);
        systems.energy.SimulationTick(t);
        systems.skills.Tick(t);
        systems.timedJobs.Tick(t);
    }

    double income = 0.0;
    for (const AwayOffice& office : systems.offices.Offices()) {
        if (!office.isBuilt || !office.hasLawyer) continue;
        // Partial cycles pay their share: a duration of 30 with a multiplier of 2 makes a cycle of
        // 60, so 90 seconds at a reward of 5 earn 90 / 60 * 5 = 7.5. The negated test below also
        // rejects a NaN cycle.
        const double cycle = static_cast<double>(office.procedureDuration) * office.simulationMultiplier;
        // An office whose procedure takes no time would earn without end: it earns nothing instead.
        if (!(cycle > 0.0)) continue;
        income += static_cast<double>(seconds) / cycle * office.reward;
    }

    if (seconds > 0) systems.rooms.SimulationTick(t);
    // The income goes in uncapped, and MoneyBalance applies the limit: 500 earned with a capacity
    // of 300 gives a balance of 300. The capacity is read after all ticks, so it reflects whatever
    // they changed.
    return std::make_shared<BrovanAwaySimulationResult>(income, 0.0, seconds, systems.moneyCapacity.CurrencyCapacity());
}

} // namespace Tamsel::Brovan::Game::Away
