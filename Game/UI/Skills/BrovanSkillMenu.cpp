/*
 * Gives a menu a skills button that depends on a zone type. SetData stores the type and zone id,
 * PreShow reads the type to show or hide the button, and a tap passes both on to the skills menus.
 */
#include "Game/UI/Skills/BrovanSkillMenu.h"

#include "Game/Skills/Ports/ISkillsMenus.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Platform/DI/DiContainer.h"

#include <utility>

namespace Tamsel::Brovan::Game::UI {

void BrovanSkillMenu::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    // Kept for lookups at show and tap time, so the container must outlive the menu's use.
    this->container = &container;
}

// Does not touch the button, so call it before the show it is meant for.
void BrovanSkillMenu::SetData(std::optional<std::string> showZoneType, std::optional<std::string> additionalData) {
    _showZoneType = std::move(showZoneType);
    _additionalData = std::move(additionalData);
}

void BrovanSkillMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (ZoneSkillsWidget* widget = _skillWidget.Get()) {
        // Set before the widget initialises, so it has its listener from the start.
        widget->SetListener(this);
        widget->Initialize();
    }
}

void BrovanSkillMenu::DisposeInternal() {
    if (ZoneSkillsWidget* widget = _skillWidget.Get()) widget->Dispose();
    BrovanMenu::DisposeInternal();
}

void BrovanSkillMenu::PreShow() {
    BrovanMenu::PreShow();
    ZoneSkillsWidget* widget = _skillWidget.Get();
    if (!widget) return;
    // A missing container, adapter or zone type ends in the hidden button.
    const auto* skills = container ? container->TryResolve<Skills::UISkillAdapter>() : nullptr;
    if (_showZoneType && skills && skills->ShouldShowSkillWidget(*_showZoneType))
        widget->Show();
    else
        widget->Hide();
}

void BrovanSkillMenu::OnZoneSkillWidgetClicked() {
    auto* menus = container ? container->TryResolve<Skills::ISkillsMenus>() : nullptr;
    if (!menus || !_showZoneType) return;
    menus->OpenActivateSkillsMenu(*_showZoneType, _additionalData.value_or(std::string()));
}

} // namespace Tamsel::Brovan::Game::UI
