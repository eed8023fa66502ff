/*
 * Shows one investigation at a time, chosen by SetData, and draws it along two paths. Refresh
 * picks between the locked, in-progress and unlocked contents from the model's flags, while
 * TickInternal updates what changes with time: the bar, the video wait and the gems price. Upgrade
 * and finish clicks go out to the listener; the dependency click and a watched video are handled
 * here through services. Until SetData has run, and again after disposal, the investigation is
 * null and those paths stop early. Each service lookup may come back null, so each use has a
 * branch for that.
 */
#include "Game/UI/Investigations/UpgradeInvestigationPopup.h"

#include "Game/Investigation/UIInvestigationAdapter.h"
#include "Game/ResolveService/IRequirementDependencyResolveService.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationController.h"
#include "Modules/Investigation/Runtime/Primary/InvestigationModel.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IAdsCooldownService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

using Brovan::Investigation::InvestigationController;

namespace {

void SetActive(const Platform::Engine::Ref<Platform::Engine::SceneObject>& object, bool active) {
    if (Platform::Engine::SceneObject* shown = object.Get()) shown->SetActive(active);
}

std::int32_t UnlockTime(const InvestigationController& investigation) {
    return investigation.Model().StaticModel().unlockTime;
}

} // namespace

void UpgradeInvestigationPopup::Inject(Platform::DI::DiContainer& container) {
    BrovanMenu::Inject(container);
    // Kept as a plain pointer that the popup does not own, so the container must stay alive as
    // long as lookups are made.
    this->container = &container;
}

// Looks the service up at each call instead of caching it, so nothing stale is kept. It gives null
// before Inject has run, which lets callers use one null test for that case and for a service that
// was not found.
template <class T>
T* UpgradeInvestigationPopup::Find() const {
    return container ? container->TryResolve<T>() : nullptr;
}

void UpgradeInvestigationPopup::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (DeactivableBuyButton* button = upgradeButton.Get()) {
        button->Initialize();
        // Fixes the currency once here; the later SetPrice calls pass bare amounts, money for the
        // upgrade and gems for the finish.
        button->SetCurrencyType(BuyButton::eCurrencyType::MONEY);
    }
    if (BuyButton* button = finishButton.Get()) {
        button->Initialize();
        button->SetCurrencyType(BuyButton::eCurrencyType::GEMS);
    }
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->Initialize();
    if (InvestigationProgressBarWidget* bar = progressBar.Get()) bar->Initialize();
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get()) button->Initialize();
}

void UpgradeInvestigationPopup::DisposeInternal() {
    if (DeactivableBuyButton* button = upgradeButton.Get()) button->Dispose();
    if (BuyButton* button = finishButton.Get()) button->Dispose();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->Dispose();
    if (InvestigationProgressBarWidget* bar = progressBar.Get()) bar->Dispose();
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get()) button->Dispose();
    if (AlertMessageWidget* alert = alertMessageWidget.Get()) alert->Hide();
    // Once this is null, Refresh, the click handlers and the popup's own part of the tick return
    // early, so a late call does not reach the investigation shown before.
    investigation = nullptr;
    BrovanMenu::DisposeInternal();
}

// The handlers capture this, so UnSubscribeToEventsInternal has to run before the popup is
// destroyed.
void UpgradeInvestigationPopup::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (DeactivableBuyButton* button = upgradeButton.Get())
        button->onClick.AddListener([this] {
            // Both pointers are read at click time, not when subscribing, so SetListener and
            // SetData may come after the subscription and may change later.
            if (investigation && listener) listener->OnUpgradeInvestigationButtonClicked(*investigation);
        });
    if (BuyButton* button = finishButton.Get()) button->onClick.AddListener([this] { OnFinishButtonClicked(); });
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get())
        button->onClick.AddListener([this] { OnSolveDependencyButtonClicked(); });
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get()) {
        button->onVideoWatched.AddListener([this] { OnVideoWatched(); });
        button->SubscribeToEvents();
    }
}

void UpgradeInvestigationPopup::UnSubscribeToEventsInternal() {
    // RemoveAllListeners clears the whole event, so a handler that other code adds to these
    // buttons goes too.
    if (DeactivableBuyButton* button = upgradeButton.Get()) button->onClick.RemoveAllListeners();
    if (BuyButton* button = finishButton.Get()) button->onClick.RemoveAllListeners();
    if (Core::UI::ButtonBase* button = solveDependencyButton.Get()) button->onClick.RemoveAllListeners();
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get()) {
        button->onVideoWatched.RemoveAllListeners();
        button->UnSubscribeToEvents();
    }
    BrovanMenu::UnSubscribeToEventsInternal();
}

void UpgradeInvestigationPopup::SetData(InvestigationController& shown) {
    investigation = &shown;
    const auto* adapter = Find<Investigation::UIInvestigationAdapter>();
    // Without the adapter the text is emptied, so the name of the investigation shown before does
    // not stay on the card.
    if (Platform::UI::Text* label = nameLabel.Get()) label->text = adapter ? adapter->GetInvestigationName(shown) : "";
    if (Platform::UI::Text* label = descriptionLabel.Get())
        label->text = adapter ? adapter->GetInvestigationDescription(shown) : "";
    // The icon, like the progress bar below, takes the adapter by reference, so it is filled only
    // when there is one.
    if (InvestigationIconWidget* icon = iconWidget.Get(); icon && adapter) icon->SetData(shown, *adapter);
    if (Platform::UI::Text* label = timeLabel.Get())
        label->text = adapter ? adapter->GetInvestigationTimeString(shown) : "";
    if (DeactivableBuyButton* button = upgradeButton.Get()) button->SetPrice(shown.GetUnlockCost());
    if (InvestigationProgressBarWidget* bar = progressBar.Get(); bar && adapter) bar->SetData(shown, *adapter);
    // This is the full research time from the static model, not the time left; the time left
    // reaches the button through TickWait.
    if (ReduceTimeVideoButton* button = reduceTimeVideoButton.Get())
        button->SetData(shown.Id(), UnlockTime(shown), AD_CONTEXT);
    // Refresh goes first because it switches the contents on or off, and the tick fills only the
    // parts that are active. The tick of zero seconds then sets the bar, wait and gems price at
    // once instead of a frame later.
    Refresh();
    TickInternal(0.0f);
}

void UpgradeInvestigationPopup::Refresh() {
    if (!investigation) return;
    const auto* adapter = Find<Investigation::UIInvestigationAdapter>();
    const auto& model = investigation->Model();
    const bool unlocked = model.IsUnlocked;
    // Unlocked wins over in progress, so exactly one of the three contents is on. With both flags
    // set, inProgress becomes false, the locked test fails too, and only the unlocked content
    // shows.
    const bool inProgress = model.InProgress && !unlocked;
    SetActive(lockedContent, !unlocked && !inProgress);
    SetActive(inProgressContent, inProgress);
    SetActive(unlockedContent, unlocked);
    // With no adapter the parents cannot be checked, and the button is then disabled rather than
    // left open.
    if (DeactivableBuyButton* button = upgradeButton.Get())
        button->ForceDisable(!adapter || !adapter->AreParentsUnlocked(*investigation));
    if (AlertMessageWidget* alert = alertMessageWidget.Get()) {
        // The missing requirement is asked for only while the investigation is locked; in the
        // other states the empty string leads to Hide, which clears a message left from before.
        const std::string need = unlocked || inProgress || !adapter
                                     ? std::string()
                                     : adapter->GetInvestigationRequirementShort(*investigation);
        if (need.empty())
            alert->Hide();
        else
            alert->ShowMessage(need);
    }
    SetActive(progressBarTab, inProgress);
    if (InvestigationProgressBarWidget* bar = progressBar.Get()) bar->Refresh();
    if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get())
        video->RefreshWithAdsWatched(remainingAdsLabel.Get());
}

void UpgradeInvestigationPopup::TickInternal(float deltaTime) {
    // The base tick comes before the null test, so it runs even with no investigation set.
    BrovanMenu::TickInternal(deltaTime);
    if (!investigation) return;
    if (DeactivableBuyButton* button = upgradeButton.Get(); button && button->gameObject().activeInHierarchy())
        button->Tick(deltaTime);
    // The tab's active state, set by Refresh, decides whether the bar and the video wait are
    // updated at all.
    if (Platform::Engine::SceneObject* tab = progressBarTab.Get(); tab && tab->activeInHierarchy()) {
        if (InvestigationProgressBarWidget* bar = progressBar.Get()) bar->Refresh();
        if (ReduceTimeVideoButton* video = reduceTimeVideoButton.Get())
            video->TickWait(static_cast<std::int32_t>(investigation->Model().UnlockTimeLeft), deltaTime);
    }
    if (BuyButton* button = finishButton.Get(); button && button->gameObject().activeInHierarchy()) {
        const auto* adapter = Find<Investigation::UIInvestigationAdapter>();
        // The cost is asked for again on each tick the button is active, and stored so that the
        // click tests the same amount the button shows.
        finishInvestigationPrice = adapter ? adapter->GetInstantFinishGemCost(*investigation) : 0;
        button->SetPrice(finishInvestigationPrice);
        button->Tick(deltaTime);
    }
}

// Tests the price last stored by TickInternal, not a new quote. The gems check stands first in the
// condition, so it runs even with no listener, and the listener hears only of clicks that passed
// it.
void UpgradeInvestigationPopup::OnFinishButtonClicked() {
    if (!investigation) return;
    if (BuyButton::CanAffordGemsElseOpenShop(container, finishInvestigationPrice) && listener)
        listener->OnFinishInvestigationButtonClicked(*investigation);
}

void UpgradeInvestigationPopup::OnSolveDependencyButtonClicked() {
    if (!investigation) return;
    if (auto* resolver = Find<ResolveService::IRequirementDependencyResolveService>())
        resolver->FocusOnInvestigationDependency(investigation->Id());
}

// The order matters: the time is reduced first, then the cooldown starts, under the same id and
// full unlock time that SetData gave the button, and Refresh comes last so that it draws the
// result of both.
void UpgradeInvestigationPopup::OnVideoWatched() {
    if (!investigation) return;
    if (auto* adapter = Find<Investigation::UIInvestigationAdapter>()) adapter->ReduceInvestigationTime(*investigation);
    if (auto* cooldowns = Find<ProgressTimeReducer::IAdsCooldownService>())
        cooldowns->StartCooldown(investigation->Id(), UnlockTime(*investigation));
    Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
