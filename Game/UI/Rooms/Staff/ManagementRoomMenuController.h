#pragma once

#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Rooms/Staff/ManagementRoomMenu.h"

namespace Tamsel::Brovan::Game::UI {

// Opens the management room menu for the money vault, from the city or from the main menu's statistics button
// (which then turns it to the statistics tab), and refreshes it while it shows when a build finishes.
class ManagementRoomMenuController : public MenuController<ManagementRoomMenu>, public IManagementRoomMenuController {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    // None opens nothing.
    void Show(Brovan::Zones::BrovanZoneController* zone) override;
    void SetCurrentTab(int index) override;
    void OpenStatisticsTab() { SetCurrentTab(ManagementRoomMenu::STATISTICS_TAB); }
    void TryRefresh();
    Brovan::Zones::BrovanZoneController* Zone() const { return zone; }

protected:
    // Registers as the city's opener of the management room.
    void InitializeInternal() override;

private:
    Platform::DI::DiContainer* container = nullptr;
    Brovan::Zones::BrovanZoneController* zone = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI
