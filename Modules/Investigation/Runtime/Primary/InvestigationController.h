#pragma once

#include "Modules/Investigation/Runtime/Primary/InvestigationModel.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationPersistentModel.h"

#include <memory>
#include <vector>

namespace Tamsel::Brovan::Investigation {

class IInvestigationApplicatorService;
class IInvestigationEventsListener;
class IInvestigationPricingBonusProvider;
class IInvestigationRequirementsService;
class IInvestigationSpeedService;
class IInvestigationTimeService;

// The game's answers that every investigation asks; the registry resolves them once and hands them to each.
struct InvestigationPorts {
    IInvestigationRequirementsService& requirements;
    IInvestigationTimeService& time;
    IInvestigationSpeedService& speed;
    IInvestigationApplicatorService& applicator;
    IInvestigationEventsListener& listener;
    IInvestigationPricingBonusProvider& pricing;
};

// One investigation: paid at its start, researched over ticks, its bonus granted when it finishes.
class InvestigationController {
public:
    InvestigationController(std::unique_ptr<InvestigationModel> model, const InvestigationPorts& ports)
        : model(std::move(model)), ports(ports) {}

    const InvestigationModel& Model() const { return *model; }
    const std::string& Id() const { return model->Id(); }
    // In the order of the row's parent ids, those that name an investigation.
    const std::vector<InvestigationController*>& Parents() const { return parents; }

    void Initialize() { parents.clear(); }
    void Dispose() { parents.clear(); }
    void AddParent(InvestigationController& parent) { parents.push_back(&parent); }

    // The row's cost times the pricing multiplier.
    double GetUnlockCost() const;
    // Locked, not running, its parents unlocked and its price affordable, asked in that order.
    bool CanBeInvestigated() const;
    // Pays and starts when it can be investigated; otherwise, or when paying fails, nothing happens.
    void StartInvestigation();
    // While in progress the time left drops by the speed factor times the delta; at 0 or below it finishes,
    // the remainder kept.
    void Tick(float deltaTime);
    // Unlocks, grants the bonus, then tells the listener, so that a save made on the notice holds the bonus.
    void FinishInvestigation();

    InvestigationPersistentModel GeneratePersistentData() const;
    // Copies the state; the id is not compared.
    void LoadPersistentData(const InvestigationPersistentModel& record);

private:
    std::unique_ptr<InvestigationModel> model;
    InvestigationPorts ports;
    std::vector<InvestigationController*> parents;
};

} // namespace Tamsel::Brovan::Investigation
