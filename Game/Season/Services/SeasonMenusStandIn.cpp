/*
 * Answers whether a menu is open from the UI's menu stack, and passes the offer menus' queries and
 * hides on to the UI system, treating menus as closed when either can't be found.
 */
#include "Game/Season/Services/SeasonMenusStandIn.h"

#include "Game/UI/IBrovanMenuStack.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IPostSeasonOfferMenuController.h"
#include "Game/UI/ISeasonOfferMenuController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Season {

bool SeasonMenusStandIn::IsAnyMenuOpen() const {
    // Asked again on each call until found, then kept; the field is mutable because this method is
    // const.
    if (!stack && container) stack = container->TryResolve<UI::IBrovanMenuStack>();
    return stack && !stack->IsMenuStackEmpty();
}

// Looked up on each call and not kept; null without a container, which makes the queries false and
// the hides do nothing.
UI::IBrovanUISystem* SeasonMenusStandIn::Ui() const {
    return container ? container->TryResolve<UI::IBrovanUISystem>() : nullptr;
}

bool SeasonMenusStandIn::IsSeasonOfferMenuVisible() const {
    UI::IBrovanUISystem* ui = Ui();
    return ui && ui->SeasonOfferMenuController().IsVisible();
}

bool SeasonMenusStandIn::IsPostSeasonOfferMenuVisible() const {
    UI::IBrovanUISystem* ui = Ui();
    return ui && ui->PostSeasonOfferMenuController().IsVisible();
}

void SeasonMenusStandIn::HideSeasonOfferMenu() {
    if (UI::IBrovanUISystem* ui = Ui()) ui->SeasonOfferMenuController().Hide();
}

void SeasonMenusStandIn::HidePostSeasonOfferMenu() {
    if (UI::IBrovanUISystem* ui = Ui()) ui->PostSeasonOfferMenuController().Hide();
}

} // namespace Tamsel::Brovan::Game::Season
