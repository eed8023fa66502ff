/*
 * Fills the welcome menus' widgets with live figures and passes their button events on to the
 * menus' listeners. Services are resolved from the injected container at the moment of use, and
 * each lookup has a fallback for a service that is absent. Widgets with a button follow one cycle:
 * initialize it, add a handler that captures the widget, remove the handlers, dispose the button.
 * The handlers must be gone before the widget is, since they hold a bare pointer to it. Drawing
 * happens in the refresh methods, which read the current state again and can be repeated freely.
 */
#include "Game/UI/Welcome/WelcomeWidgets.h"

#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Core/Game/Utils/TimeExtensionsUtil.h"
#include "Game/Managers/UIManagersAdapter.h"
#include "Game/UI/Welcome/WelcomeMenusListeners.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "packages/away/Runtime/Primary/IAwaySimulationResult.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

using Tamsel::Core::Game::Utils::ExtensionsUtil;
using Tamsel::Core::Game::Utils::TimeExtensionsUtil;
using TIME_UNIT = TimeExtensionsUtil::TIME_UNIT;
using Platform::Localization::Localization;

namespace {

// Labels are optional: an empty reference skips the write, so callers need no check of their own.
void SetText(const Platform::Engine::Ref<Platform::UI::Text>& label, std::string text) {
    if (Platform::UI::Text* shown = label.Get()) shown->text = std::move(text);
}

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* shown = object.Get()) shown->SetActive(active);
}

// Gives null without a container, without a currency service, or when the money controller is of
// another type, so each caller needs a value for that case.
Brovan::Currency::BrovanCurrencyController* Money(Platform::DI::DiContainer* container) {
    auto* currencies = container ? container->TryResolve<Brovan::Currency::ICurrencyService>() : nullptr;
    return currencies ? dynamic_cast<Brovan::Currency::BrovanCurrencyController*>(currencies->MoneyController())
                      : nullptr;
}

} // namespace

// This template is defined here and not in the header, so only code in this source file can
// instantiate it. A widget elsewhere that calls it would fail to link unless the definition moves
// to the header.
template <class T>
T* InjectedWidget::Find() const {
    return container ? container->TryResolve<T>() : nullptr;
}

// Offline income

void OfflineIncomeWidget::InitializeInternal() {
    if (VideoButton* button = _videoButton.Get()) {
        button->Initialize();
        button->SetContext(VIDEO_CONTEXT);
    }
}

void OfflineIncomeWidget::DisposeInternal() {
    if (VideoButton* button = _videoButton.Get()) button->Dispose();
}

void OfflineIncomeWidget::SubscribeToEventsInternal() {
    VideoButton* button = _videoButton.Get();
    if (!button) return;
    button->SubscribeToEvents();
    // The listener is told before the redraw, so a change it makes to the multiplier or the data
    // already shows in the new amount.
    videoListener = button->onVideoWatched.AddListener([this] {
        if (listener) listener->OnVideoWatched();
        Refresh();
    });
}

void OfflineIncomeWidget::UnSubscribeToEventsInternal() {
    VideoButton* button = _videoButton.Get();
    if (!button) return;
    button->UnSubscribeToEvents();
    // This clears the whole event, including handlers that other code added to the same button,
    // and not just the one whose id is kept in videoListener.
    button->onVideoWatched.RemoveAllListeners();
    videoListener = 0;
}

// Resets the manager multiplier, so a bonus has to be set after this call or it is lost. Nothing
// is redrawn here: the label and IncomeAmount keep the old figure until Refresh runs.
void OfflineIncomeWidget::SetData(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> simulation) {
    result = std::move(simulation);
    AddedManagerIncomeMultiplier = 1.0;
}

// Call this before the Refresh of a new showing: a video still marked as watched would double the
// new income at once.
void OfflineIncomeWidget::PreShow() {
    if (VideoButton* button = _videoButton.Get()) button->SetVideoAsNoWatchedYet();
}

// Builds the amount from the balance each time, so repeated calls never compound the factors. A
// balance of 500 with the video watched and a manager multiplier of 1.5 gives 500 * 2 * 1.5 =
// 1500. Without a result the amount is 0.
void OfflineIncomeWidget::Refresh() {
    const VideoButton* button = _videoButton.Get();
    double base = result ? result->MoneyBalance() : 0.0;
    if (button && button->IsVideoWatched()) base *= VIDEO_MULTIPLIER;
    incomeAmount = base * AddedManagerIncomeMultiplier;
    SetText(_incomeAmountLabel, "+" + ExtensionsUtil::ToShortUnitWithUnits(incomeAmount));
    const auto* money = Money(container);
    // The comparison is strict: with a capacity of 10000 and 8000 held, 1500 fits, but 2000 would
    // fill the vault exactly and counts as out of limit. Without a money controller the
    // out-of-limit version is shown.
    const bool withinLimit = money && money->CapacityService().CurrencyCapacity() > money->GetAmount() + incomeAmount;
    SetActive(incomeWithinLimitVersion, withinLimit);
    SetActive(incomeOutOfLimitVersion, !withinLimit);
    if (VideoButton* shown = _videoButton.Get()) shown->Refresh();
}

// Vault

void VaultInfoWidget::SetData(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> simulation) {
    result = std::move(simulation);
    Refresh();
}

double VaultInfoWidget::VaultAmount() const {
    const auto* money = Money(container);
    return money ? money->GetAmount() : 0.0;
}

// A missing controller gives 0, which Refresh treats as a vault of no capacity.
double VaultInfoWidget::VaultLimit() const {
    const auto* money = Money(container);
    return money ? money->CapacityService().CurrencyCapacity() : 0.0;
}

// The amount and limit are read once, so text, slider and fill image agree. With 250 of 1000 the
// slider goes to 0.25, set without notifying its listeners.
void VaultInfoWidget::Refresh() {
    const double amount = VaultAmount();
    const double limit = VaultLimit();
    SetText(_vaultAmountLabel,
            "+ " + ExtensionsUtil::ToShortUnitWithUnits(amount) + " / " + ExtensionsUtil::ToShortUnitWithUnits(limit));
    // A vault of no capacity keeps the slider where it was.
    if (Platform::UI::Slider* slider = _vaultSlider.Get(); slider && limit != 0.0)
        slider->SetValueWithoutNotify(static_cast<float>(amount / limit));
    // A vault that is exactly full takes the negative image, as does one whose amount and limit
    // are both 0.
    if (Platform::UI::Image* fill = _vaultFillImage.Get())
        fill->sprite = amount < limit ? _vaultFillImagePositiveName : _vaultFillImageNegativeName;
}

// Offline offer

void OfflineOfferWidget::InitializeInternal() {
    if (Core::UI::ButtonBase* button = _offerButton.Get()) button->Initialize();
}

void OfflineOfferWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* button = _offerButton.Get()) button->Dispose();
}

void OfflineOfferWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _offerButton.Get())
        button->onClick.AddListener([this] {
            if (listener) listener->OnOfflineOfferButtonClicked();
        });
}

void OfflineOfferWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _offerButton.Get()) button->onClick.RemoveAllListeners();
}

// Switches the widget's own object, not just the button. If the adapter cannot be resolved, the
// offer stays visible.
void OfflineOfferWidget::Refresh() {
    const auto* managers = Find<Game::Managers::UIManagersAdapter>();
    gameObject().SetActive(!managers || !managers->HasAllManagersOfType(CAPACITY));
}

// Extra currency

void ExtraCurrencyWidget::InitializeInternal() {
    if (VideoButton* button = _videoButton.Get()) {
        button->Initialize();
        button->SetContext(VIDEO_CONTEXT);
    }
}

void ExtraCurrencyWidget::DisposeInternal() {
    if (VideoButton* button = _videoButton.Get()) button->Dispose();
}

void ExtraCurrencyWidget::SubscribeToEventsInternal() {
    VideoButton* button = _videoButton.Get();
    if (!button) return;
    button->SubscribeToEvents();
    // Only the listener is told here. Unlike the offline income widget, this one does not redraw
    // itself after the video, so that is up to whoever handles the event.
    videoListener = button->onVideoWatched.AddListener([this] {
        if (listener) listener->OnVideoFinished();
    });
}

void ExtraCurrencyWidget::UnSubscribeToEventsInternal() {
    VideoButton* button = _videoButton.Get();
    if (!button) return;
    button->UnSubscribeToEvents();
    button->onVideoWatched.RemoveAllListeners();
    videoListener = 0;
}

// The reward is written to the label and not kept, so code that needs the number later must hold
// it itself. The button is only marked as not watched; Refresh redraws it.
void ExtraCurrencyWidget::SetMoneyReward(double reward) {
    SetText(_extraCurrencyAmount, "+" + ExtensionsUtil::ToShortUnitWithUnits(reward));
    if (VideoButton* button = _videoButton.Get()) button->SetVideoAsNoWatchedYet();
}

void ExtraCurrencyWidget::Refresh() {
    if (VideoButton* button = _videoButton.Get()) button->Refresh();
}

// No ads

void NoAdsOfferWidget::InitializeInternal() {
    if (Core::UI::ButtonBase* button = _noAdsButton.Get()) button->Initialize();
}

void NoAdsOfferWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* button = _noAdsButton.Get()) button->Dispose();
}

void NoAdsOfferWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _noAdsButton.Get())
        button->onClick.AddListener([this] {
            if (listener) listener->OnNoAdsButtonClicked();
        });
}

void NoAdsOfferWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _noAdsButton.Get()) button->onClick.RemoveAllListeners();
}

// A missing video service hides the offer, the opposite of the offline offer's fallback.
void NoAdsOfferWidget::Refresh() {
    const auto* video = Find<Video::IVideoService>();
    gameObject().SetActive(video && video->HasNoAdsVisible());
}

// Video multiplier

void VideoMultiplierWidget::InitializeInternal() {
    if (VideoButton* button = _videoButton.Get()) {
        button->Initialize();
        button->SetContext(VIDEO_CONTEXT);
    }
    // Writes the text once at the start, so the label has its percentage before the first Refresh.
    RefreshDescription();
}

void VideoMultiplierWidget::DisposeInternal() {
    if (VideoButton* button = _videoButton.Get()) button->Dispose();
}

void VideoMultiplierWidget::SubscribeToEventsInternal() {
    VideoButton* button = _videoButton.Get();
    if (!button) return;
    button->SubscribeToEvents();
    // The order matters: the button is reset first, the listener then reacts to the video, and the
    // timers are read last so that time added by the listener shows at once.
    videoListener = button->onVideoWatched.AddListener([this] {
        // Every video adds to the boost: the button is ready again for the next.
        if (VideoButton* shown = _videoButton.Get()) shown->SetVideoAsNoWatchedYet();
        if (listener) listener->OnVideoWatched();
        RefreshTimers();
    });
}

void VideoMultiplierWidget::UnSubscribeToEventsInternal() {
    VideoButton* button = _videoButton.Get();
    if (!button) return;
    button->UnSubscribeToEvents();
    button->onVideoWatched.RemoveAllListeners();
    videoListener = 0;
}

void VideoMultiplierWidget::Refresh() {
    RefreshTimers();
    RefreshDescription();
}

// Runs on each tick as well as from Refresh, so it should stay cheap. The button is refreshed even
// without the profits service; the bar and time label then keep their last state.
void VideoMultiplierWidget::RefreshTimers() {
    if (VideoButton* button = _videoButton.Get()) button->Refresh();
    const auto* profits = Find<Video::IVideoProfitsService>();
    if (!profits) return;
    const float limit = profits->GetProfitsLimitTime();
    const float remaining = profits->GetProfitsRemainingTime();
    // With a limit of 7200 and 1800 remaining the bar stands at 0.25. A limit of 0 empties it
    // instead of dividing by zero.
    if (Platform::UI::Image* fill = _timeFillImage.Get()) fill->fillAmount = limit > 0.0f ? remaining / limit : 0.0f;
    SetText(_timeLabel, TimeExtensionsUtil::ToShortReadableTime(remaining, -1, TIME_UNIT::SECOND, TIME_UNIT::DAY));
}

// The bonus goes into the localized text's placeholder as a whole value, for example "50"; without
// the service it reads "0".
void VideoMultiplierWidget::RefreshDescription() {
    const auto* profits = Find<Video::IVideoProfitsService>();
    const std::string percent = std::to_string(profits ? profits->GetProfitsBonusPercent() : 0);
    SetText(_description,
            Platform::FillPlaceholders(Localization::GetText("UI_TEMPORAL_MULTIPLIER_DESC", "UI"), {percent}));
}

// Profits manager offer

void ProfitsManagerOfferWidget::InitializeInternal() {
    if (Core::UI::ButtonBase* button = _offerButton.Get()) button->Initialize();
    // The bonus text is set only here and not in Refresh, so a service that cannot be resolved at
    // initialization leaves 0 in the label for as long as the widget stays initialized.
    const auto* multipliers = Find<Brovan::Managers::IManagerMultipliersService>();
    const std::string percent = std::to_string(multipliers ? multipliers->GetMaxProfitsPercent() : 0);
    SetText(_bonusLabel, Platform::FillPlaceholders(Localization::GetText("UI_PROFITS_MANAGER_DESC", "UI"), {percent}));
}

void ProfitsManagerOfferWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* button = _offerButton.Get()) button->Dispose();
}

void ProfitsManagerOfferWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _offerButton.Get())
        button->onClick.AddListener([this] {
            if (listener) listener->OnShopButtonClicked();
        });
}

void ProfitsManagerOfferWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _offerButton.Get()) button->onClick.RemoveAllListeners();
}

// Offer button and hired tab are exclusive: a count of 0 shows the button, 1 or more shows the
// tab. Without the manager service the offer is shown. Only the button's object is switched, so
// the bonus label is not touched here.
void ProfitsManagerOfferWidget::Refresh() {
    const auto* managers = Find<Tamsel::Managers::IManagerService>();
    hasProfitsManager = managers && managers->GetUnlockedManagerCountByType(PROFITS) > 0;
    if (Core::UI::ButtonBase* button = _offerButton.Get()) button->gameObject().SetActive(!hasProfitsManager);
    SetActive(_hiredTab, hasProfitsManager);
}

} // namespace Tamsel::Brovan::Game::UI
