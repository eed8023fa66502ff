/*
 * Opens one shared menu in place of several feature menus, under a title made from the feature's
 * name and, where it has one, its argument. The feature controllers pass that title and the close
 * callback to PlaceholderFeatureMenu::Open, which hands them to the injected
 * PlaceholderMenuController; that one records the title, writes it on the menu and shows it. With
 * no controller or no menu the callback runs at once, so a caller waiting for the close still goes
 * on.
 */
#include "Game/UI/PlaceholderMenuControllers.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneController.h"
#include "packages/zones/Runtime/Primary/ZoneModel.h"
#include "Platform/Engine/Log.h"

#include <iterator>

namespace Tamsel::Brovan::Game::UI {

namespace {

std::string ZoneName(const Brovan::Zones::BrovanZoneController* zone) { return zone ? zone->Model().id : "none"; }

} // namespace

void PlaceholderMenuController::Open(const std::string& title, std::function<void()> onClose) {
    // Recorded before the menu is checked, so Opened() also lists titles that could not be shown.
    opened.push_back(title);
    if (!menu) {
        Platform::Engine::Log::Warning("#UI# No placeholder menu for " + title);
        if (onClose) onClose();
        return;
    }
    menu->SetTitle(title);
    if (onClose) menu->AddOnClose(std::move(onClose));
    // Opened again from within itself (a tab), it keeps its place and only takes the new title.
    if (!menu->IsVisible()) ShowMenu();
}

bool PlaceholderMenuController::IsShowing(std::string_view titleStart) const {
    // The title stays set after a hide, so visibility is tested too. "Lawyer draft" matches with
    // or without an office id behind it.
    return menu && menu->IsVisible() && menu->Title().starts_with(titleStart);
}

bool PlaceholderMenuController::IsTransitioning() const { return menu && menu->IsTransitioning(); }

void PlaceholderFeatureMenu::Open(const std::string& title, std::function<void()> onClose) const {
    if (placeholder) return placeholder->Open(title, std::move(onClose));
    Platform::Engine::Log::Warning("#UI# " + title + " is not built yet and has no placeholder");
    // Nothing opened: nothing to wait for.
    if (onClose) onClose();
}

void PlaceholderLawyerDraftMenuController::Show(Brovan::Zones::BrovanZoneController* officeRoom) {
    Open(officeRoom ? "Lawyer draft " + ZoneName(officeRoom) : std::string("Lawyer draft"));
}

void PlaceholderSeasonOfferMenuController::ShowMenu(const Season::SeasonOfferContent& premiumPassOffer,
                                                    const Season::SeasonOfferContent& managerOffer,
                                                    const Season::SeasonOfferContent& packOffer,
                                                    std::function<void()> onClose) {
    Open("Season offers " + premiumPassOffer.inAppId + " " + managerOffer.inAppId + " " + packOffer.inAppId,
         std::move(onClose));
}

void PlaceholderSalesMenuController::ShowMenu(std::shared_ptr<BrovanSaleDynamicModel> sale,
                                              std::function<void()> onClose) {
    // A null sale still opens the menu, as "Sale none".
    Open("Sale " + (sale ? sale->id : std::string("none")), std::move(onClose));
}

} // namespace Tamsel::Brovan::Game::UI
