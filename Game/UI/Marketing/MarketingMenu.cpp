/*
 * Holds the player's choice of procedure type and aggressiveness and draws the whole menu from it.
 * A tab tap comes back through the two selection callbacks, which store the value and call
 * Refresh; Refresh then updates the selectors, the campaign info and the buttons from the
 * adapter's current state. The buttons only pass commands to the adapter, so a started or
 * cancelled campaign appears here once Refresh is called again. InitializeInternal must come
 * first, since it hands the widgets the adapter and this menu as their listener.
 */
#include "Game/UI/Marketing/MarketingMenu.h"

#include "Game/Marketing/UIMarketingAdapter.h"
#include "Modules/Procedures/Runtime/Primary/ProcedureConstants.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

using Marketing::eMarketingCampaignAggressiveness;

// A null adapter is tolerated: Refresh then returns at once and the button handlers do nothing.
void MarketingMenu::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    InjectAdapter(c.TryResolve<Marketing::UIMarketingAdapter>());
}

// Changes the stored values only; a caller whose tabs may stand elsewhere must move them as well,
// as Refresh does.
void MarketingMenu::ResetChoice() {
    currentProcedureType = std::string(Procedures::ProcedureConstants::BASE_PROCEDURES[0]);
    currentCampaignAggressiveness = eMarketingCampaignAggressiveness::LOW;
}

void MarketingMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    ResetChoice();
    procedureTypeSelector->Initialize(adapter, this);
    aggressivenessSelector->Initialize(this);
    campaignInfo->Initialize(adapter);
    startButton->Initialize();
    startButton->SetCurrencyType(BuyButton::eCurrencyType::MONEY);
    cancelButton->Initialize();
}

void MarketingMenu::DisposeInternal() {
    // Each reference is checked, unlike in InitializeInternal, so a widget already gone at
    // teardown is skipped.
    if (ProcedureTypeSelectorWidget* widget = procedureTypeSelector.Get()) widget->Dispose();
    if (CampaignAggressivenessSelectorWidget* widget = aggressivenessSelector.Get()) widget->Dispose();
    if (CampaignInfoWidget* widget = campaignInfo.Get()) widget->Dispose();
    if (BuyButton* button = startButton.Get()) button->Dispose();
    if (Core::UI::ButtonBase* button = cancelButton.Get()) button->Dispose();
    BrovanMenu::DisposeInternal();
}

void MarketingMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    procedureTypeSelector->SubscribeToEvents();
    aggressivenessSelector->SubscribeToEvents();
    // The choice is read at the click, not at subscription, so the campaign starts with what was
    // last selected.
    startButton->onClick.AddListener([this] {
        if (adapter)
            adapter->CreateCampaign(currentProcedureType, static_cast<std::int32_t>(currentCampaignAggressiveness));
    });
    cancelButton->onClick.AddListener([this] {
        if (adapter) adapter->CancelActiveCampaign();
    });
}

void MarketingMenu::UnSubscribeToEventsInternal() {
    if (ProcedureTypeSelectorWidget* widget = procedureTypeSelector.Get()) widget->UnSubscribeToEvents();
    if (CampaignAggressivenessSelectorWidget* widget = aggressivenessSelector.Get()) widget->UnSubscribeToEvents();
    // No listener index is kept for the buttons, so this clears every onClick listener they have,
    // whoever added it.
    if (BuyButton* button = startButton.Get()) button->onClick.RemoveAllListeners();
    if (Core::UI::ButtonBase* button = cancelButton.Get()) button->onClick.RemoveAllListeners();
    BrovanMenu::UnSubscribeToEventsInternal();
}

void MarketingMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    if (CampaignInfoWidget* widget = campaignInfo.Get()) widget->Tick(deltaTime);
    if (BuyButton* button = startButton.Get(); button && button->gameObject().activeSelf()) button->Tick(deltaTime);
}

void MarketingMenu::Refresh() {
    if (!adapter) return;
    // The reset comes before the widgets are refreshed and the cost is read, so nothing is drawn
    // for the old type. ELECTION at HIGH, once out of play, becomes the first base type at LOW,
    // and both selectors return to tab 0.
    if (adapter->ShouldResetMarketingMenu(currentProcedureType)) {
        ResetChoice();
        procedureTypeSelector->ResetSelectedTabButtonIndex();
        aggressivenessSelector->ResetSelectedTabButtonIndex();
    }
    procedureTypeSelector->Refresh();
    aggressivenessSelector->Refresh();
    const auto aggressiveness = static_cast<std::int32_t>(currentCampaignAggressiveness);
    campaignInfo->Refresh(currentProcedureType, aggressiveness);
    const bool running = adapter->IsCampaignActive();
    startButton->gameObject().SetActive(!running);
    cancelButton->gameObject().SetActive(running);
    // The price is left as it was while a campaign runs, as the start button is hidden then.
    if (!running) startButton->SetPrice(adapter->GetStartCampaignCost(currentProcedureType, aggressiveness));
}

void MarketingMenu::OnProcedureTypeSelected(const std::string& procedureType) {
    // The copy must precede Refresh: the selector passes a reference into its own list of types,
    // which Refresh replaces.
    currentProcedureType = procedureType;
    Refresh();
}

void MarketingMenu::OnCampaignAggressivenessSelected(std::int32_t aggressiveness) {
    // The tab index is taken as the enum value, so the order of the tabs and of the enum must stay
    // the same.
    currentCampaignAggressiveness = static_cast<eMarketingCampaignAggressiveness>(aggressiveness);
    Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
