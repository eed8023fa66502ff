#pragma once

#include "Modules/Zones/Runtime/Primary/ImprovementTierPersistentModel.h"
#include "Modules/Zones/Runtime/Secondary/IImprovementTierProgress.h"

#include <memory>
#include <string>
#include <utility>

namespace Tamsel::Brovan::Zones {

class BrovanZoneController;

// A zone's improvement tiers as the zone itself drives them: made in its Initialize, given its saved tier,
// asked for the tier to save and dropped in its Dispose.
class IZoneImprovementSubController : public IImprovementTierProgress {
public:
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void LoadPersistentData(const ImprovementTierPersistentModel& record) = 0;
    virtual ImprovementTierPersistentModel GeneratePersistentData() const = 0;
};

// Makes a zone's improvement sub-controller; without one bound the zones keep their saved tier as it is.
class IZoneImprovementSubControllerFactory {
public:
    virtual ~IZoneImprovementSubControllerFactory() = default;
    virtual std::unique_ptr<IZoneImprovementSubController> Create(BrovanZoneController& zone) = 0;
};

// Until the improvements are built: the tier is kept as loaded and written back, and counts as complete, so
// that it never holds a level-up back.
class KeptZoneImprovementSubController : public IZoneImprovementSubController {
public:
    // The first tier of the zone's row (none for a zone without tiers).
    explicit KeptZoneImprovementSubController(std::string firstTierId) : firstTierId(std::move(firstTierId)) {}

    void Initialize() override {
        tier = ImprovementTierPersistentModel{};
        tier.staticId = firstTierId;
    }
    void Dispose() override { tier = ImprovementTierPersistentModel{}; }
    void LoadPersistentData(const ImprovementTierPersistentModel& record) override { tier = record; }
    ImprovementTierPersistentModel GeneratePersistentData() const override { return tier; }
    float CurrentTierProgress() const override { return 1.0f; }

private:
    std::string firstTierId;
    ImprovementTierPersistentModel tier;
};

} // namespace Tamsel::Brovan::Zones
