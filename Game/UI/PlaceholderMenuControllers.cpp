#include "Game/UI/PlaceholderMenuControllers.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::UI {

namespace {

std::string ZoneName(const Brovan::Zones::BrovanZoneController* zone) { return zone ? zone->Model().id : "none"; }

const char* TargetName(eFocusTarget target) {
    switch (target) {
    case eFocusTarget::SALES: return "SALES";
    case eFocusTarget::FAMILY: return "FAMILY";
    case eFocusTarget::BUILDERS: return "BUILDERS";
    case eFocusTarget::GACHA: return "GACHA";
    case eFocusTarget::COINS: return "COINS";
    case eFocusTarget::NO_ADS: return "NO_ADS";
    }
    return "?";
}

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

void PlaceholderShopMenuController::Show(eFocusTarget target) { Open(std::string("Shop ") + TargetName(target)); }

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
