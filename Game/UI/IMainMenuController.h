#pragma once

namespace Tamsel::Brovan::Game::UI {

// The main menu's buttons and counters, as the zones, the investigations, the seasons, the quests, the videos,
// the energy and the VIP visitors refresh them. The refreshes update the menu whether it is shown or not; those a
// feature only sometimes needs do nothing by default.
class IMainMenuController {
public:
    virtual ~IMainMenuController() = default;
    virtual bool IsVisible() const = 0;
    // Every element, in the menu's order.
    virtual void Refresh() = 0;
    // The quests button: its notice while a quest of the active group waits to be claimed.
    virtual void RefreshQuestButton() = 0;
    // The no-ads button: shown while the video service offers the no-ads perk.
    virtual void RefreshNoAdsButton() = 0;
    // The energy bar: shown while a skill has a level above 0.
    virtual void RefreshEnergyBar() {}
    virtual void RefreshInvestigationsButton() {}
    virtual void RefreshSalesWidget() {}
    // Every alert badge below the menu.
    virtual void RefreshAlerts() {}
    virtual void ShowVipButton() {}
    virtual void HideVipButton() {}
    // The lower part of the display fades out or in over 0.15 s.
    virtual void HideBottomContent() {}
    virtual void ShowBottomContent() {}
};

} // namespace Tamsel::Brovan::Game::UI
