#pragma once

#include "Game/Skills/Ports/ISkillsMenus.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::UI {

// The skills' menus on the game's UI: the activate-skills menu through its controller, the rooms' menus through
// the zones' menus (each refreshes only while it shows). Everything is looked up when asked: the zones' menus are
// bound after this.
class SkillsMenus : public Skills::ISkillsMenus {
public:
    explicit SkillsMenus(Platform::DI::DiContainer& container) : container(container) {}

    void OpenActivateSkillsMenu(std::string showZoneType, std::string additionalData) override;
    void RefreshActivateSkillsMenu() override;
    void RefreshOfficeRoomMenu() override;
    void RefreshDeliveryRoomMenu() override;
    void RefreshDeliveryZoneMenu() override;
    std::string ActivateSkillsMenuAdditionalData() const override;

private:
    Platform::DI::DiContainer& container;
};

} // namespace Tamsel::Brovan::Game::UI
