#pragma once

#include "Game/UI/DefaultBrovanHeader.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Game/UI/IPostSeasonOfferMenuController.h"
#include "Game/UI/ISalesMenuController.h"
#include "Game/UI/ISeasonOfferMenuController.h"
#include "Game/UI/IWelcomeMenuController.h"

#include <map>
#include <memory>

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the UI lands: the main menu is shown at once, the header keeps what it is told, and every
// menu closes as soon as it is shown (this welcome-back menu pays nothing). The VIP button is a flag and the VIP
// menu only keeps the VIP handed to it, until the menus are built to offer it.
class DefaultBrovanUISystem : public IBrovanUISystem,
                              public IWelcomeMenuController,
                              public ISalesMenuController,
                              public ISeasonOfferMenuController,
                              public IPostSeasonOfferMenuController {
public:
    void Initialize() override {}
    void Tick(float) override {}
    void Dispose() override {}
    void ShowMainMenu(std::function<void()> onFinished) override;
    void ShowVipButton(const std::shared_ptr<Brovan::Vip::BrovanVipController>& vip) override;
    void HideVipButton() override { vipButtonShown = false; }
    bool IsVipButtonShown() const { return vipButtonShown; }
    // The VIP last handed to the VIP menu while it is still in play; null once it has left.
    std::shared_ptr<Brovan::Vip::BrovanVipController> ShownVip() const { return shownVip.lock(); }

    DefaultBrovanHeader& Header() override { return header; }
    IWelcomeMenuController& WelcomeMenuController() override { return *this; }
    ISalesMenuController& SalesMenuController() override { return *this; }
    ISeasonOfferMenuController& SeasonOfferMenuController() override { return *this; }
    IPostSeasonOfferMenuController& PostSeasonOfferMenuController() override { return *this; }

    void SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result) override;
    int AddHideListener(std::function<void()> listener) override;
    void RemoveHideListener(int id) override { hideListeners.erase(id); }
    // Never visible: it hides as soon as it is shown.
    void TryRefresh() override {}

    void ShowMenu(std::shared_ptr<BrovanSaleDynamicModel> sale, std::function<void()> onClose) override;
    void ShowMenu(const Season::SeasonOfferContent& premiumPassOffer, const Season::SeasonOfferContent& managerOffer,
                  const Season::SeasonOfferContent& packOffer, std::function<void()> onClose) override;
    void ShowMenu(std::function<void()> onClose) override;

private:
    DefaultBrovanHeader header;
    std::map<int, std::function<void()>> hideListeners;
    int nextListener = 1;
    std::weak_ptr<Brovan::Vip::BrovanVipController> shownVip;
    bool vipButtonShown = false;
};

} // namespace Tamsel::Brovan::Game::UI
