#pragma once

#include <array>
#include <string_view>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Zones {
class BrovanZoneKinds;
}

namespace Tamsel::Brovan::Game::Zones {

// The game zones' services: the kinds by controller type with the model and controller factories, the row
// lookup, the in-scene finder, the building rules, bonuses, money and job durations, the marker pools, the
// zones' part of the save and the zone events. Each binding gives way to one made before it.
//
// The pools' templates and containers are scene objects bound under these ids before it runs (the game scene's
// composition root hands them over); a pool whose template or container is not there is not bound: the zones
// then show no such marker (the construction widget falls back to the module's, which shows nothing).
class BrovanZonesGameInstaller {
public:
    static constexpr std::string_view BUILD_JOB_VIEW_TEMPLATE = "BuildJobViewTemplate";
    static constexpr std::string_view BUILD_JOB_POOL_CONTAINER = "BuildJobPoolContainer";
    static constexpr std::string_view DOCUMENTS_BUBBLE_TEMPLATE = "OfficeDocumentsRequiredBubbleTemplate";
    static constexpr std::string_view DOCUMENTS_BUBBLE_CONTAINER = "OfficeDocumentsRequiredBubbleContainer";
    static constexpr std::string_view EMPLOYEE_NEEDED_TEMPLATE = "EmployeeNeededViewTemplate";
    static constexpr std::string_view EMPLOYEE_NEEDED_CONTAINER = "EmployeeNeededViewContainer";
    static constexpr std::string_view UPGRADABLE_ZONE_TEMPLATE = "UpgradableZoneViewTemplate";
    static constexpr std::string_view UPGRADABLE_ZONE_CONTAINER = "UpgradableZoneViewContainer";
    static constexpr std::string_view MONEY_FX_TEMPLATE = "ZoneMoneyEffectTemplate";
    static constexpr std::string_view MONEY_FX_CONTAINER = "ZoneMoneyEffectContainer";
    // The storage rooms' bubbles, in the order of their documents: paralegal, archive, detective.
    static constexpr std::array<std::string_view, 3> STORAGE_BUBBLE_TEMPLATES{
        "StorageRoomParalegalBubbleTemplate", "StorageRoomArchiveBubbleTemplate", "StorageRoomDetectiveBubbleTemplate"};
    static constexpr std::string_view STORAGE_BUBBLE_CONTAINER = "StorageRoomBubbleContainer";

    void InstallBindings(Platform::DI::DiContainer& container);
    // The game's zone kinds: the reception and its booths, offices, the court's places, detective rooms and tables,
    // cubicles.
    static void AddKinds(Brovan::Zones::BrovanZoneKinds& kinds);
};

} // namespace Tamsel::Brovan::Game::Zones
