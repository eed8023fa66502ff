#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/Marketing/eMarketingCampaignAggressiveness.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Marketing/MarketingWidgets.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// The advertising campaign: the procedure type and how hard to push it, what it brings for how long, and the
// priced start, or, while a campaign runs, only its cancel button. A type no longer in play (a season's that
// ended) brings the choice back to the first base type at LOW.
class MarketingMenu : public BrovanMenu, public IMarketingSelectorsListener {
public:
    Platform::Engine::Ref<ProcedureTypeSelectorWidget> procedureTypeSelector;
    Platform::Engine::Ref<CampaignAggressivenessSelectorWidget> aggressivenessSelector;
    Platform::Engine::Ref<CampaignInfoWidget> campaignInfo;
    Platform::Engine::Ref<BuyButton> startButton;
    Platform::Engine::Ref<Core::UI::ButtonBase> cancelButton;

    static void DescribeFields(Platform::Fields::Fields<MarketingMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("procedureTypeSelector", &MarketingMenu::procedureTypeSelector).Required();
        f("aggressivenessSelector", &MarketingMenu::aggressivenessSelector).Required();
        f("campaignInfo", &MarketingMenu::campaignInfo).Required();
        f("startButton", &MarketingMenu::startButton).Required();
        f("cancelButton", &MarketingMenu::cancelButton).Required();
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void InjectAdapter(Marketing::UIMarketingAdapter* marketing) { adapter = marketing; }

    void Refresh();
    void OnProcedureTypeSelected(const std::string& procedureType) override;
    void OnCampaignAggressivenessSelected(std::int32_t aggressiveness) override;

    const std::string& CurrentProcedureType() const { return currentProcedureType; }
    Marketing::eMarketingCampaignAggressiveness CurrentCampaignAggressiveness() const {
        return currentCampaignAggressiveness;
    }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void ResetChoice();

    Marketing::UIMarketingAdapter* adapter = nullptr;
    std::string currentProcedureType;
    Marketing::eMarketingCampaignAggressiveness currentCampaignAggressiveness =
        Marketing::eMarketingCampaignAggressiveness::LOW;
};

} // namespace Tamsel::Brovan::Game::UI
