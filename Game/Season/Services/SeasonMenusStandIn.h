#pragma once

#include "Game/Season/ISeasonMenus.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class IBrovanMenuStack;
class IBrovanUISystem;
} // namespace Tamsel::Brovan::Game::UI

namespace Tamsel::Brovan::Game::Season {

// Until the season menus land: the menus open are the UI's menu stack's, none of them the prize or special-case
// menu, so a claim waits for the stack to empty; each season menu asked to open shows and closes at once.
class SeasonMenusStandIn : public DefaultSeasonMenus {
public:
    explicit SeasonMenusStandIn(const UI::IBrovanMenuStack* stack) : stack(stack) {}
    // The stack is the UI's, bound with it, and may come after the season's services are made.
    explicit SeasonMenusStandIn(Platform::DI::DiContainer& container) : container(&container) {}

    bool IsAnyMenuOpen() const override;
    // The season offer menus are the UI system's.
    bool IsSeasonOfferMenuVisible() const override;
    bool IsPostSeasonOfferMenuVisible() const override;
    void HideSeasonOfferMenu() override;
    void HidePostSeasonOfferMenu() override;

private:
    Platform::DI::DiContainer* container = nullptr;
    mutable const UI::IBrovanMenuStack* stack = nullptr;
    UI::IBrovanUISystem* Ui() const;
};

} // namespace Tamsel::Brovan::Game::Season
