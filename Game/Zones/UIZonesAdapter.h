#pragma once

#include "Game/Zones/Delivery/eDocumentsToRetrieve.h"
#include "Game/Zones/Stats/StatModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Sprite;
}
namespace Tamsel::Currency {
class ICurrencyCapacityService;
}
namespace Tamsel::Zones {
class IZonesSystem;
class ZoneController;
} // namespace Tamsel::Zones
namespace Tamsel::Brovan::Game::TimeToGems {
class ITimeToGemsService;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneController;
}

namespace Tamsel::Brovan::Game::Zones {

class DeliveryBoothController;

// The zone menus' facade: texts, icons and levels of a room, its build progress and gems price, its figures,
// the next level's unmet requirement as a text, the money vault, and the delivery booths' choice of document.
// It keeps nothing: every answer is read from the registry and the rooms at the call, each collaborator looked up
// then (an absent one reads as nothing).
class UIZonesAdapter {
public:
    static constexpr std::string_view ZONES_SHEET = "ZONES";
    static constexpr std::string_view UI_SHEET = "UI";
    static constexpr std::string_view DOCUMENT_TO_RETRIEVE_SPRITE_FORMAT = "icon_resource_{0}";
    static constexpr std::string_view DOCUMENT_TO_RETRIEVE_FORMAT = "UI_DELIVERY_BOOTH_RETRIEVE_{0}";
    static constexpr std::string_view DELIVERY_CONTROL_INVESTIGATION_ID = "DELIVERY_CONTROL";
    static constexpr std::string_view BUILD_ICON_FOLDER = "Brovan/UI/Building/";
    static constexpr std::string_view MONEY_VAULT_TYPE = "MoneyVault";

    explicit UIZonesAdapter(Platform::DI::DiContainer& container) : container(container) {}

    // Texts and icons.
    std::string GetZoneName(const Brovan::Zones::BrovanZoneController& zone) const;
    std::string GetZoneTitle(const Brovan::Zones::BrovanZoneController& zone) const;
    std::string GetZoneDescription(const Brovan::Zones::BrovanZoneController& zone) const;
    std::string GetZoneIcon(const Brovan::Zones::BrovanZoneController& zone) const;
    std::shared_ptr<Platform::Engine::Sprite> GetZoneBuildIcon(const Brovan::Zones::BrovanZoneController& zone) const;
    std::string GetZoneCurrentLevelLabel(const Brovan::Zones::BrovanZoneController& zone) const;
    std::string GetZoneNextLevelLabel(const Brovan::Zones::BrovanZoneController& zone) const;
    std::vector<StatModel> GetZoneStats(Brovan::Zones::BrovanZoneController& zone) const;

    // Building. The progress is the build job's own (1 when nothing is building).
    float GetBuildProgress(const Brovan::Zones::BrovanZoneController& zone) const;
    int GetInstantBuildGemsCost(const Brovan::Zones::BrovanZoneController& zone) const;
    // The building zone with the least time left; null when nothing is building.
    Brovan::Zones::BrovanZoneController* GetFirstZoneToFinishBuilding() const;
    // The building zone with the least time left, the first in registry order on a tie; null when none builds.
    static Tamsel::Zones::ZoneController* FirstToFinish(const Tamsel::Zones::IZonesSystem& zones);
    // The gems that finish the zone's build now (the price of no time when nothing builds); 0 without a price.
    static int InstantBuildGemsCost(const TimeToGems::ITimeToGemsService* gems,
                                    const Tamsel::Zones::ZoneController& zone);
    // Also while the zone's complete tier owes a prize: the upgrade's tap claims it first.
    bool CanShowLevelUp(const Brovan::Zones::BrovanZoneController& zone) const;
    bool AreZoneDependenciesMet(const Brovan::Zones::BrovanZoneController& zone) const;
    // The next level's first unmet requirement: the zone level, else the investigation; empty when both are met.
    std::string GetZoneDependencyTextShort(const Brovan::Zones::BrovanZoneController& zone) const;
    std::string GetZoneDependencyTextLong(const Brovan::Zones::BrovanZoneController& zone) const;
    // The build menu goes when it shows this zone, the visible room menus refresh in a fixed order, then the
    // main menu.
    void RefreshMenusOnBuildFinished(const Tamsel::Zones::ZoneController& zone) const;

    // The money vault.
    Brovan::Zones::BrovanZoneController* GetVaultController() const;
    std::int64_t GetVaultCapacity() const;
    std::int64_t GetNextVaultCapacity() const;

    // The delivery booths' choice of document.
    bool DeliveryBoothCanShowDocumentToRetrieve(const DeliveryBoothController& booth) const;
    bool DeliveryBoothCanUseChooseDocumentToRetrieve(const DeliveryBoothController& booth) const;
    std::string GetAlertMessageForDeliveryControlInvestigation() const;
    std::vector<eDocumentsToRetrieve> GetAvailableDocumentsToRetrieve() const;
    bool IsDocumentAvailable(eDocumentsToRetrieve value) const;
    eDocumentsToRetrieve GetNextDocumentToRetrieve(eDocumentsToRetrieve current, bool forward) const;
    // Nothing else is told or saved.
    void ChangeDocumentToRetrieve(DeliveryBoothController& booth, bool forward) const;
    std::shared_ptr<Platform::Engine::Sprite> GetDeliveryBoothDocumentToRetrieveSprite(
        const DeliveryBoothController& booth) const;
    std::string GetDeliveryBoothDocumentToRetrieveLocalization(const DeliveryBoothController& booth) const;

private:
    std::string GetZoneText(const Brovan::Zones::BrovanZoneController& zone, std::string_view suffix) const;
    std::string GetZoneDependencyText(const Brovan::Zones::BrovanZoneController& zone, std::string_view suffix) const;
    std::string GetInvestigationDependencyText(const std::string& investigationId, std::string_view suffix) const;
    bool IsInvestigationUnlocked(const std::string& id) const;
    // The money's capacity as its controller computes it; none without one.
    const Tamsel::Currency::ICurrencyCapacityService* MoneyCapacity() const;

    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::Zones
