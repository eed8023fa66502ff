#pragma once

#include "Game/Zones/Delivery/eDocumentsToRetrieve.h"
#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Modules/Zones/Runtime/Primary/IBrovanImprovementZone.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Zones {
class IZonesSystem;
}
namespace Tamsel::Brovan::Zones {
class IZoneImprovementSubController;
}
namespace Tamsel::Brovan::Investigation {
class IInvestigationSystem;
}

namespace Tamsel::Brovan::Game::Zones {

class DeliveryBoothModel;

// The base of one delivery worker: the booth's storage is the worker's trolley, its filter picks the documents
// the worker fetches, and its improvement tier sets the worker's speed.
class DeliveryBoothController : public BrovanEmployeeZoneController, public Brovan::Zones::IBrovanImprovementZone {
public:
    using eDocumentsToRetrieve = Zones::eDocumentsToRetrieve;
    // The investigation that lets the player change the filter.
    static constexpr const char* DELIVERY_CONTROL_INVESTIGATION = "DELIVERY_CONTROL";

    explicit DeliveryBoothController(std::unique_ptr<Tamsel::Zones::ZoneModel> model);
    ~DeliveryBoothController() override;

    // Null for a model of another class.
    DeliveryBoothModel* BoothModel() const { return boothModel; }
    eDocumentsToRetrieve DocumentsToRetrieve() const;

    bool IsEmpty() const;
    bool IsFull() const;
    // The trolley's room left; unlimited (the largest count) for a capacity of 0 or less.
    std::int32_t SpaceLeft() const;
    bool TryAddElement(const std::string& elementId, std::int32_t amount);
    bool TryRemoveElement(const std::string& elementId, std::int32_t amount);
    std::int32_t RemoveMaxElementsPossible(const std::string& elementId, std::int32_t maxAmount);
    bool CanDistributeElements() const { return IsBuilt() && AssociatedEmployee() != nullptr; }

    bool TrolleyActive() const { return trolleyActive; }
    // Only a view with a trolley object takes (and remembers) it.
    void SetTrolleyActive(bool active);

    // The filter's choices: shown once a built archive room exists, changed once the investigation is done.
    static bool CanShowDocumentChoice(const DeliveryBoothController& booth, const Tamsel::Zones::IZonesSystem& zones);
    static bool CanChangeDocumentChoice(const DeliveryBoothController& booth, bool deliveryControlUnlocked);
    static bool CanChangeDocumentChoice(const DeliveryBoothController& booth,
                                        const Brovan::Investigation::IInvestigationSystem& investigations);
    // ALL, then each document whose storage room stands built, in value order.
    static std::vector<eDocumentsToRetrieve> AvailableChoices(const Tamsel::Zones::IZonesSystem& zones);
    // The next (or previous) entry, wrapping; ALL when fewer than two entries are available.
    static eDocumentsToRetrieve NextChoice(const std::vector<eDocumentsToRetrieve>& available,
                                           eDocumentsToRetrieve current, bool forward);
    void ChangeDocumentToRetrieve(const Tamsel::Zones::IZonesSystem& zones, bool forward);

    void Initialize() override;
    void Dispose() override;
    void LoadInternal(const Tamsel::Zones::ZoneSaveModel& record) override;
    std::unique_ptr<Tamsel::Zones::ZoneSaveModel> SaveInternal() override;
    void RefreshZoneLogicInternal() override;
    void RefreshAfterImprovementUpgrade() override;
    std::unique_ptr<Brovan::Zones::BrovanZonePersistentModel> GeneratePersistentModel() const override;
    const Brovan::Zones::IImprovementTierProgress& GetImprovementSubController() const override;

private:
    DeliveryBoothModel* boothModel;
    bool trolleyActive = true;
    std::unique_ptr<Brovan::Zones::IZoneImprovementSubController> improvements;
};

} // namespace Tamsel::Brovan::Game::Zones
