#pragma once

#include "Platform/Tween/Sequence.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// The header bar at the top of the screen, as the UI system, the start-up steps and the feature listeners use
// it: its tabs slide in and out with the menus, and its texts follow the values they show.
class IBrovanHeader {
public:
    virtual ~IBrovanHeader() = default;

    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;

    // Slides the bar in with those tabs (the season-points tab only while a season is active); empty while
    // blocked.
    virtual Platform::Tween::Sequence Show(bool showMoney, bool showPrestige, bool showBuilders, bool showGems,
                                           bool showTokens, bool showSeasonPoints) = 0;
    // Slides the bar up and out of sight.
    virtual Platform::Tween::Sequence Hide() = 0;
    // While blocked, Show does nothing; Hide still works.
    virtual void SetBlockShow(bool block) = 0;
    virtual bool IsVisible() const = 0;

    // The bar draws at that order (just above the menu that shows it), or back at its own under every menu.
    virtual void ChangeSortingOrder(int orderLayer) = 0;
    virtual void ResetSortingLayer() = 0;

    virtual void Refresh() = 0;
    virtual void RefreshPrestige() = 0;
    // Money, gems and tokens, in that order.
    virtual void RefreshAllCurrencies() = 0;
    virtual void RefreshMoney() = 0;
    virtual void RefreshGems() = 0;
    virtual void RefreshTokens() = 0;
    // Idle builders over all builders.
    virtual void RefreshBuilders() = 0;
    virtual void RefreshSeasonPoints() = 0;

    // The money-change notice under the bar, shown only while no menu is open.
    virtual void ShowMoneyChangedTab(double amount, const std::string& conceptText) = 0;
    virtual void HideMoneyChangedTab() = 0;
    // The gems tab is shown from then on (the flag "GEMS_VISIBLE").
    virtual void ForceGemsShow() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
