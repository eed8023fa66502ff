/*
 * Turns zone events into their effects across the game: menus, sounds, quests, builders,
 * improvements, the season and the save. A click leads to one menu chosen from the zone's kind,
 * while the start and the end of a build fan out to several services. Those services are looked up
 * in the container at each event, and an absent one is skipped without stopping the rest. The end
 * of a build runs in a deliberate order, with the save last.
 */
#include "Game/Zones/BrovanZonesEventsListenerProxy.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Game/Improvements/BrovanZoneImprovementSubController.h"
#include "Game/Improvements/UIImprovementsAdapter.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/UI/IBrovanMenuStack.h"
#include "Game/UI/IRequirementDependencyResolveEventListener.h"
#include "Game/UI/IZoneLevelWidgetEventsListener.h"
#include "Game/Zones/EmployeeZone/BrovanEmployeeZoneController.h"
#include "Game/Zones/IZoneMenus.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Game/Zones/Reception/ReceptionController.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Employees/Runtime/Primary/EmployeeController.h"
#include "Modules/Employees/Runtime/Secondary/IDeliveryWorker.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Quests/Runtime/Primary/IBrovanQuestSystem.h"
#include "Modules/Season/Runtime/Primary/ISeasonsSystem.h"
#include "Modules/Season/Runtime/Primary/SeasonController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "Modules/Zones/Runtime/Secondary/IMeetingRoomCase.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/DI/DiContainer.h"

#include <optional>

namespace Tamsel::Brovan::Game::Zones {

namespace {

using Brovan::Zones::BrovanZoneController;
using Brovan::Zones::BrovanZonesConstants;
using eRoomMenu = IZoneMenus::eRoomMenu;

// The menu of a built zone, the first rule that matches; none for a kind without one.
std::optional<eRoomMenu> MenuOf(const Tamsel::Zones::ZoneController& zone) {
    const auto* game = dynamic_cast<const BrovanZoneController*>(&zone);
    const std::string controllerType =
        game && game->brovanModel() ? game->brovanModel()->brovanStaticModel().controllerType : "";
    const std::string& zoneType = zone.Model().Template().zoneType;
    // The controller type is tested before the zone type, so a zone that matches both kinds of
    // rule gets its storage or office menu. A zone without a game model can still match by zone
    // type.
    if (controllerType == BrovanZonesConstants::STORAGE_ROOM_TYPE) return eRoomMenu::STORAGE_ROOM;
    if (controllerType == BrovanZonesConstants::OFFICEROOM_TYPE) return eRoomMenu::OFFICE_ROOM;
    if (zoneType == BrovanZonesConstants::DELIVERY_TYPE) return eRoomMenu::DELIVERY_ROOM;
    if (zoneType == BrovanZonesConstants::RECEPTION_TYPE) return eRoomMenu::RECEPTION;
    if (zoneType == BrovanZonesConstants::VAULT_TYPE) return eRoomMenu::MANAGEMENT_ROOM;
    // A meeting room has a menu only while a case is assigned; otherwise it falls through to none
    // and the click does nothing.
    if (zoneType == BrovanZonesConstants::MEETINGROOM_TYPE)
        if (const auto* room = dynamic_cast<const Brovan::Zones::IMeetingRoomCase*>(&zone);
            room && room->HasAssignedCase())
            return eRoomMenu::SPECIAL_CASE;
    return std::nullopt;
}

} // namespace

void BrovanZonesEventsListenerProxy::Save() {
    if (IGameSaver* saver = container.TryResolve<IGameSaver>()) saver->SaveGame(false);
}

void BrovanZonesEventsListenerProxy::PlaySound(const char* name) {
    if (auto* sound = container.TryResolve<Tamsel::Core::Audio::ISoundService>()) sound->PlaySound(name);
}

void BrovanZonesEventsListenerProxy::OnZoneClicked(Tamsel::Zones::ZoneController& zone) {
    auto* menus = container.TryResolve<IZoneMenus>();
    if (!menus) return;
    // Must precede MenuOf, which looks at the zone's kind and not at whether it has been built.
    if (!zone.IsBuilt()) {
        menus->ShowMenu(eRoomMenu::BUILD, &zone);
        return;
    }
    const std::optional<eRoomMenu> menu = MenuOf(zone);
    if (!menu) return;
    // The reception menu is given the zone only as a reception.
    Tamsel::Zones::ZoneController* shown =
        *menu == eRoomMenu::RECEPTION ? dynamic_cast<ReceptionController*>(&zone) : &zone;
    // For a reception-type zone whose controller is not a ReceptionController, the menu is asked
    // for with a null zone.
    menus->ShowMenu(*menu, shown);
}

// Saves at once, so that the started build and the money paid for it are kept together.
void BrovanZonesEventsListenerProxy::OnZoneBuildStarted(Tamsel::Zones::ZoneController& zone) {
    if (auto* hub = container.TryResolve<Brovan::Events::IGameplayEventsListener>()) hub->OnZoneBuildStarted(zone);
    PlaySound(BUILD_STARTED_SOUND);
    Save();
}

// Does nothing for zones without improvements, so the open menu is not told of their new level
// here. With an adapter, the move to the next tier may wait for a claim; without one, the tier is
// checked directly.
void BrovanZonesEventsListenerProxy::AdvanceImprovements(Tamsel::Zones::ZoneController& zone) {
    auto* improvements = Improvements::BrovanZoneImprovementSubController::Of(zone);
    if (!improvements) return;
    auto* adapter = container.TryResolve<Improvements::UIImprovementsAdapter>();
    // A prize still due is claimed before a complete tier gives way to the next one; a tier that moves on when a
    // claim is answered later re-checks the marker and saves again.
    if (adapter)
        adapter->ClaimPendingThenGoNextTier(*improvements);
    else
        improvements->CheckGoNextTier();
    if (const auto* stack = container.TryResolve<UI::IBrovanMenuStack>()) {
        const std::vector<UI::IBrovanMenu*> open = stack->OpenMenus();
        // Only the menu at the front of the list is told; if it does not listen for level changes,
        // the menus behind it are not tried instead.
        if (auto* top = open.empty() ? nullptr : dynamic_cast<UI::IZoneLevelWidgetEventsListener*>(open.front()))
            top->OnZoneLevelUp();
    }
}

// Expects the zone to be at its new level already, since the menus, indicators, quests and trolley
// refreshed here all reflect the finished build.
void BrovanZonesEventsListenerProxy::OnZoneBuildFinished(Tamsel::Zones::ZoneController& zone) {
    if (const auto* adapter = container.TryResolve<UIZonesAdapter>()) adapter->RefreshMenusOnBuildFinished(zone);
    // Open menus that wait on a requirement are told about any finished build, not just the zone
    // they wait for.
    if (const auto* stack = container.TryResolve<UI::IBrovanMenuStack>())
        UI::ForEachOpenMenu<UI::IRequirementDependencyResolveEventListener>(
            *stack, [](UI::IRequirementDependencyResolveEventListener& menu) { menu.OnRequirementFinish(); });
    const auto* zones = container.TryResolve<Tamsel::Zones::IZonesSystem>();
    // A finished build can meet other zones' dependencies.
    if (zones) BrovanZoneController::RefreshBuildIndicators(*zones);
    // Null for a zone of another kind, which then skips the cubicle and upgrade marker steps but
    // still gets the rest.
    auto* game = dynamic_cast<BrovanZoneController*>(&zone);
    // The next cubicles show as buildable.
    if (game && game->brovanModel() &&
        game->brovanModel()->brovanStaticModel().controllerType == BrovanZonesConstants::CUBICLE_TYPE)
        if (auto* parent = dynamic_cast<BrovanZoneController*>(game->ParentZone()))
            for (BrovanZoneController* sibling : parent->GameChildren()) sibling->TryShowLevelZero();
    if (auto* hub = container.TryResolve<Brovan::Events::IGameplayEventsListener>()) hub->OnZoneBuildFinished(zone);
    // Comes after the hub has heard of the build, so that the quest group is refreshed with
    // whatever its listeners counted.
    if (auto* quests = container.TryResolve<Brovan::Quests::IBrovanQuestSystem>()) quests->RefreshActiveQuestGroup();
    PlaySound(BUILD_FINISHED_SOUND);
    // Gives back the team that LevelUpZone in the build service put to work on this zone, so it
    // can take the next build.
    if (auto* builders = container.TryResolve<Brovan::Builders::IBuildersService>()) builders->ReleaseFromZone(zone);
    AdvanceImprovements(zone);
    // Follows AdvanceImprovements so that the upgrade marker is judged by the tier the zone is in
    // after that step.
    if (game) game->CheckUpgradableZoneView();
    // A booth's new level is its worker's trolley.
    if (auto* employeeZone = dynamic_cast<BrovanEmployeeZoneController*>(&zone))
        if (auto* worker = dynamic_cast<Brovan::Employees::IDeliveryWorker*>(employeeZone->AssociatedEmployee()))
            worker->RefreshTrolleyLevel();
    // A season stamped in this very second counts as started, so that two builds in one second start it once.
    if (const auto* seasons = container.TryResolve<Brovan::Season::ISeasonsSystem>())
        if (Brovan::Season::SeasonController* season = seasons->CurrentSeason(); season && !season->HasStartTimestamp())
            season->TryStartSeason(false);
    // Last on purpose: the released team, the tier change and the season start made above all
    // belong in the same save.
    Save();
}

} // namespace Tamsel::Brovan::Game::Zones
