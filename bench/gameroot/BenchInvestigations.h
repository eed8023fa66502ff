/*
 * Stands in for everything the investigation module asks of the game around it: one object
 * supplies the rows, agrees to every price and requirement, answers with fixed multipliers and
 * ignores the events. Bind puts it into a container under each of its interfaces and then installs
 * the module, whose registry gets its rows and answers from here. The order is to construct, bind,
 * let the registry initialise and only then call StartAll. The container is given references to
 * this object, so it should outlive the container's use of them.
 */
#pragma once

// Investigations as the game root ticks them: five rows like the demo firm's, each started (paid by nobody)
// and researching for far longer than a measurement lasts.

#include "Modules/Investigation/Runtime/Primary/IInvestigationSystem.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModuleInstaller.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationApplicatorService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationEventsListener.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationPricingBonusProvider.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationRequirementsService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationSpeedService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationStaticModelService.h"
#include "Modules/Investigation/Runtime/Secondary/IInvestigationTimeService.h"
#include "Platform/DI/DiContainer.h"

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Bench {

// The answers are constants that ignore their arguments, so no investigation costs more than
// another because of what its services say. The rows are the only state.
class BenchInvestigations : public Brovan::Investigation::IInvestigationStaticModelService,
                            public Brovan::Investigation::IInvestigationRequirementsService,
                            public Brovan::Investigation::IInvestigationSpeedService,
                            public Brovan::Investigation::IInvestigationPricingBonusProvider,
                            public Brovan::Investigation::IInvestigationApplicatorService,
                            public Brovan::Investigation::IInvestigationEventsListener,
                            public Brovan::Investigation::IInvestigationTimeService {
public:
    using Row = Brovan::Investigation::InvestigationStaticModel;
    using Controller = Brovan::Investigation::InvestigationController;

    BenchInvestigations() {
        for (const char* id : {"STATS_1", "STATS_2", "STATS_3", "STATS_4", "DELIVERY_CONTROL"}) {
            // A new row for each id, filled while it can still be changed; the list then holds it
            // as const.
            auto row = std::make_shared<Row>();
            row->id = id;
            row->unlockCost = 300;
            // For scale, 3000 frames of 1/60 s make 50 s. The value still fits a 32-bit int, whose
            // limit is 2,147,483,647.
            row->unlockTime = 1'000'000'000;
            rows.push_back(row);
        }
    }

    // The ports and the registry in the container.
    void Bind(Platform::DI::DiContainer& c) {
        using namespace Brovan::Investigation;
        // The cast picks one of the seven bases, so the container receives a reference to that
        // interface and not to the whole class. A new service needs both a base above and a
        // binding here.
        c.Bind<IInvestigationStaticModelService>().FromInstance(static_cast<IInvestigationStaticModelService&>(*this));
        c.Bind<IInvestigationRequirementsService>().FromInstance(
            static_cast<IInvestigationRequirementsService&>(*this));
        c.Bind<IInvestigationSpeedService>().FromInstance(static_cast<IInvestigationSpeedService&>(*this));
        c.Bind<IInvestigationPricingBonusProvider>().FromInstance(
            static_cast<IInvestigationPricingBonusProvider&>(*this));
        c.Bind<IInvestigationApplicatorService>().FromInstance(static_cast<IInvestigationApplicatorService&>(*this));
        c.Bind<IInvestigationEventsListener>().FromInstance(static_cast<IInvestigationEventsListener&>(*this));
        c.Bind<IInvestigationTimeService>().FromInstance(static_cast<IInvestigationTimeService&>(*this));
        // Comes last, when all the ports that the module depends on are already bound.
        InvestigationModuleInstaller().InstallBindings(c);
    }

    // Once the registry is initialised.
    static void StartAll(Brovan::Investigation::IInvestigationSystem& investigations) {
        // Static because it needs no rows or ports of this class: it starts whatever the given
        // registry holds. GameRootBench calls it on the composed game's own registry without
        // making a BenchInvestigations.
        for (const auto& investigation : investigations.Investigations()) investigation->StartInvestigation();
    }

    // The caller gets its own list, but the rows in it are shared and read-only.
    std::vector<std::shared_ptr<const Row>> GetStaticModels() const override { return rows; }
    bool CanAffordPrice(double) const override { return true; }
    bool AreParentInvestigationsUnlocked(const std::vector<std::string>&) const override { return true; }
    // Reports success without taking anything, so starting cannot fail for want of money.
    bool TryPayPrice(double, const std::string&) override { return true; }
    float GetInvestigationSpeedBonus(const Controller&) const override { return 1.0f; }
    // A factor of 1 leaves a price as it is.
    double GetInvestigationPricingMultiplier(const Controller&) const override { return 1.0; }
    void ApplyInvestigationBonus(const Controller&) override {}
    void OnInvestigationStarted(Controller&) override {}
    void OnInvestigationFinished(Controller&) override {}
    void OnInvestigatorsAmountChanged(int) override {}
    // The clock stands still, so any two timestamps taken from it are equal and a run does not
    // depend on the time of day.
    std::int64_t CurrentTimestamp() const override { return 0; }

private:
    // Filled by the constructor and not changed afterwards.
    std::vector<std::shared_ptr<const Row>> rows;
};

} // namespace Tamsel::Bench
