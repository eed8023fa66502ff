#pragma once

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/IBrovanImprovementZone.h"
#include "Modules/Zones/Runtime/Primary/IQueueZone.h"
#include "Modules/Zones/Runtime/Secondary/IZoneQueueConditionsController.h"

#include <memory>

namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}
namespace Tamsel::Brovan::Zones {
class IZoneImprovementSubController;
class ZoneQueueSubController;
} // namespace Tamsel::Brovan::Zones

namespace Tamsel::Brovan::Game::Zones {

// The firm's reception: the waiting line every client joins first (it never times out; the booths below take
// its clients) and an improvement tier.
class ReceptionController : public Brovan::Zones::BrovanZoneController,
                            public Brovan::Zones::IBrovanImprovementZone,
                            public Brovan::Zones::IQueueZone {
public:
    explicit ReceptionController(std::unique_ptr<Tamsel::Zones::ZoneModel> model);
    ~ReceptionController() override;

    void Inject(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;
    void BindViewInternal(Tamsel::Zones::IZoneView& view) override;
    void Tick(float deltaTime) override;
    void LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) override;
    std::unique_ptr<Tamsel::Zones::ZoneSaveModel> SaveInternal() override;
    std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> GeneratePersistentModel() const override;

    // Made in Initialize, dropped in Dispose.
    Brovan::Zones::ZoneQueueSubController& GetZoneQueueSubController() override { return *queue; }
    bool HasQueueSubController() const { return queue != nullptr; }
    const Brovan::Zones::IImprovementTierProgress& GetImprovementSubController() const override;

    // Queued clients whose procedure the season no longer brings leave the line, in line order, and go; the
    // others close ranks.
    void CheckForceExitQueueClients();

private:
    Brovan::Zones::DefaultZoneQueueConditionsController conditions;
    std::unique_ptr<Brovan::Zones::ZoneQueueSubController> queue;
    std::unique_ptr<Brovan::Zones::IZoneImprovementSubController> improvements;
    const Brovan::Season::ISeasonProceduresFeature* seasonProcedures = nullptr;
};

} // namespace Tamsel::Brovan::Game::Zones
