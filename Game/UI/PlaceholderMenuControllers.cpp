#include "Game/UI/PlaceholderMenuControllers.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

std::string ZoneName(const Brovan::Zones::BrovanZoneController* zone) { return zone ? zone->Model().id : "none"; }

} // namespace

void PlaceholderMenuController::Open(const std::string& title) {
    opened.push_back(title);
    if (!menu) {
        Platform::Engine::Log::Warning("#UI# No placeholder menu for " + title);
        return;
    }
    menu->SetTitle(title);
    // Opened again from within itself (a tab), it keeps its place and only takes the new title.
    if (!menu->IsVisible()) ShowMenu();
}

void PlaceholderFeatureMenu::Open(const std::string& title) const {
    if (placeholder)
        placeholder->Open(title);
    else
        Platform::Engine::Log::Warning("#UI# " + title + " is not built yet and has no placeholder");
}

void PlaceholderManagementRoomMenuController::Show(Brovan::Zones::BrovanZoneController* zone) {
    currentTab = 0;
    Open("Management room " + ZoneName(zone));
}

void PlaceholderManagementRoomMenuController::SetCurrentTab(int index) {
    currentTab = index;
    Open("Management room tab " + std::to_string(index));
}

void PlaceholderLawyerDraftMenuController::Show(Brovan::Zones::BrovanZoneController* officeRoom) {
    Open(officeRoom ? "Lawyer draft " + ZoneName(officeRoom) : std::string("Lawyer draft"));
}

} // namespace Tamsel::Brovan::Game::UI
