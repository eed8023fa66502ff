/*
 * Carries the skills' requests to the menus on the canvas. Controllers and zone menus are resolved
 * from the container on each call, and a call whose target is not bound does nothing or returns an
 * empty string. Empty strings from the port become absent values on the way in and empty strings
 * again on the way out.
 */
#include "Game/UI/Skills/SkillsMenus.h"

#include "Game/UI/Skills/SkillMenusControllers.h"
#include "Game/Zones/IZoneMenus.h"
#include "Platform/DI/DiContainer.h"

#include <optional>
#include <utility>

namespace Tamsel::Brovan::Game::UI {

namespace {

void TryRefresh(Platform::DI::DiContainer& container, Zones::IZoneMenus::eRoomMenu menu) {
    if (auto* menus = container.TryResolve<Zones::IZoneMenus>()) menus->TryRefresh(menu);
}

// The port has plain strings, while the menu tells none from some: an empty zone type must arrive
// as none for the menu to list nothing.
std::optional<std::string> NoneWhenEmpty(std::string text) {
    if (text.empty()) return std::nullopt;
    return text;
}

} // namespace

void SkillsMenus::OpenActivateSkillsMenu(std::string showZoneType, std::string additionalData) {
    if (auto* controller = container.TryResolve<ActivateSkillsMenuController>())
        controller->ShowMenu(NoneWhenEmpty(std::move(showZoneType)), NoneWhenEmpty(std::move(additionalData)));
}

void SkillsMenus::RefreshActivateSkillsMenu() {
    if (auto* controller = container.TryResolve<ActivateSkillsMenuController>()) controller->TryRefresh();
}

void SkillsMenus::RefreshOfficeRoomMenu() { TryRefresh(container, Zones::IZoneMenus::eRoomMenu::OFFICE_ROOM); }

void SkillsMenus::RefreshDeliveryRoomMenu() { TryRefresh(container, Zones::IZoneMenus::eRoomMenu::DELIVERY_ROOM); }

void SkillsMenus::RefreshDeliveryZoneMenu() { TryRefresh(container, Zones::IZoneMenus::eRoomMenu::DELIVERY_ZONE); }

std::string SkillsMenus::ActivateSkillsMenuAdditionalData() const {
    const auto* controller = container.TryResolve<ActivateSkillsMenuController>();
    if (!controller || !controller->menu) return {};
    return controller->menu->AdditionalData().value_or(std::string());
}

} // namespace Tamsel::Brovan::Game::UI
