/*
 * Runs a popup that counts down a wait and offers to end it for gems. SetData must come first, as
 * it stores the data service that the refreshes, the tick and the taps all go through; until then
 * they do nothing. Each tick renews the price before the timer and bar, then reports a finished
 * wait. The price last shown is also the one checked on a tap.
 */
#include "Game/UI/Popups/FinishWaitPopup.h"

#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/UI/Buttons/BuyButton.h"
#include "Game/UI/Popups/IFinishWaitPopupDataService.h"
#include "Game/UI/Popups/PopupTexts.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/UI/Slider.h"

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::TimeExtensionsUtil;

void FinishWaitPopup::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    // The parameter hides the field of the same name, hence the explicit this.
    this->container = &container;
}

void FinishWaitPopup::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (BuyButton* button = finishButton.Get()) {
        button->Initialize();
        button->SetCurrencyType(BuyButton::eCurrencyType::GEMS);
    }
    if (Core::UI::ButtonBase* button = purchaseBuildersButton.Get()) button->Initialize();
}

void FinishWaitPopup::DisposeInternal() {
    if (BuyButton* button = finishButton.Get()) button->Dispose();
    if (Core::UI::ButtonBase* button = purchaseBuildersButton.Get()) button->Dispose();
    BrovanMenu::DisposeInternal();
}

void FinishWaitPopup::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (BuyButton* button = finishButton.Get()) button->onClick.AddListener([this] { OnFinishButtonClicked(); });
    if (Core::UI::ButtonBase* button = purchaseBuildersButton.Get())
        button->onClick.AddListener([this] {
            // The service is looked up at the tap, so one listener serves whichever service
            // SetData stored last.
            if (dataService) dataService->OnGoToBuildersShopButtonClicked();
        });
}

void FinishWaitPopup::UnSubscribeToEventsInternal() {
    // Removes every listener of the button, including any that other code added.
    if (BuyButton* button = finishButton.Get()) button->onClick.RemoveAllListeners();
    if (Core::UI::ButtonBase* button = purchaseBuildersButton.Get()) button->onClick.RemoveAllListeners();
    BrovanMenu::UnSubscribeToEventsInternal();
}

void FinishWaitPopup::SetData(IFinishWaitPopupDataService& data) {
    // Only the address is kept, so the service has to live as long as the popup ticks or takes
    // taps.
    dataService = &data;
    // SetUp picks the waiting element, so it has to run before the title, price and time are read.
    data.SetUp();
    PopupTexts::Write(titleLabel, data.GetPopupTitle());
    PopupTexts::Write(descriptionLabel, data.GetPopupDescription());
    PopupTexts::Write(elementNameLabel, data.GetElementName());
    if (Core::UI::ButtonBase* button = purchaseBuildersButton.Get())
        button->gameObject().SetActive(data.IsPurchaseBuildersButtonVisible());
    // Writes the price at once, with zero time passed, so the popup doesn't open with the figures
    // of an earlier wait.
    RefreshButton(0.0f);
    RefreshProgress();
}

void FinishWaitPopup::RefreshButton(float deltaTime) {
    if (!dataService) return;
    finishPrice = dataService->GetInstantFinishPrice();
    if (BuyButton* button = finishButton.Get()) {
        button->SetPrice(finishPrice);
        button->Tick(deltaTime);
    }
}

void FinishWaitPopup::RefreshProgress() {
    if (!dataService) return;
    PopupTexts::Write(timerLabel, TimeExtensionsUtil::ToShortReadableTime(dataService->GetWaitTimeLeft(), -1,
                                                                          TimeExtensionsUtil::TIME_UNIT::SECOND,
                                                                          TimeExtensionsUtil::TIME_UNIT::DAY));
    if (Platform::UI::Slider* bar = progressBarSlider.Get()) bar->SetValue(dataService->GetWaitProgress());
}

void FinishWaitPopup::TickInternal(float deltaTime) {
    if (!dataService) return;
    RefreshButton(deltaTime);
    RefreshProgress();
    // Repeats on each tick while the time left is zero or less, so the service must accept being
    // told more than once.
    if (dataService->GetWaitTimeLeft() <= 0.0f) dataService->OnWaitTimeFinished();
}

void FinishWaitPopup::OnFinishButtonClicked() {
    if (!dataService) return;
    // Checks against the stored price and not a fresh one. Too few gems lead to the shop, and the
    // service isn't called.
    if (BuyButton::CanAffordGemsElseOpenShop(container, finishPrice)) dataService->OnFinishButtonClicked();
}

} // namespace Tamsel::Brovan::Game::UI
