/*
 * Drives the main menu from scene load to teardown: it passes lifecycle calls on to the widgets,
 * turns button taps into calls on other menus, and decides which buttons are visible. Services and
 * menus arrive through Inject and may be null, and scene references may be empty, so each use
 * checks first and a missing piece just does nothing or hides its button. Initialisation collects
 * the alert badges, subscribing records the tap listeners, and the matching teardown methods go
 * through those two lists again. PreShow refreshes everything and then asks for a save.
 */
#include "Game/UI/MainMenu/BrovanMainMenu.h"

#include "Core/Game/Base/Modules/src/tamsel/authentication/IAuthenticationSystem.h"
#include "Core/Game/UI/UIAnimations.h"
#include "Game/Marketing/IMarketingUnlockedService.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/UI/Alerts/IAlert.h"
#include "Game/UI/IFeatureMenuControllers.h"
#include "Game/UI/IInvestigationsMenuController.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/Zones/UIZonesAdapter.h"
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::UI {

using Core::UI::ButtonBase;
using Platform::Engine::Log;
using Platform::Engine::Ref;

namespace {

// Tolerates an empty reference, so callers can switch optional buttons without checking them
// first.
void Activate(const Ref<ButtonBase>& button, bool active) {
    if (ButtonBase* found = button.Get()) found->gameObject().SetActive(active);
}

// A template because it needs nothing from the widget but an Initialize method; the two helpers
// below work the same way for Dispose and Tick.
template <class W>
void InitializeElement(const Ref<W>& widget) {
    if (W* found = widget.Get()) found->Initialize();
}

template <class W>
void DisposeElement(const Ref<W>& widget) {
    if (W* found = widget.Get()) found->Dispose();
}

template <class W>
void TickElement(const Ref<W>& widget, float deltaTime) {
    if (W* found = widget.Get()) found->Tick(deltaTime);
}

} // namespace

void BrovanMainMenu::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    // Both brace lists fill their structs by position, so the order here has to follow the field
    // order of Services and Menus in the header. A type that the container can't resolve is stored
    // as it comes back, and the null checks at each use deal with it.
    InjectServices({c.TryResolve<tamsel::authentication::IAuthenticationSystem>(), c.TryResolve<IGameSaver>(),
                    c.TryResolve<Video::IVideoService>(), c.TryResolve<Quests::BrovanQuestSystem>(),
                    c.TryResolve<BrovanGameStaticModel>(), c.TryResolve<Zones::UIZonesAdapter>(),
                    c.TryResolve<Marketing::IMarketingUnlockedService>(), c.TryResolve<Brovan::Skills::ISkillsSystem>(),
                    c.TryResolve<Season::ISeasonUIAdapter>()},
                   {c.TryResolve<IInvestigationsMenuController>(), c.TryResolve<IManagementRoomMenuController>(),
                    c.TryResolve<IEmployeesMenuController>(), c.TryResolve<ISettingsMenuController>(),
                    c.TryResolve<ILawyerDraftMenuController>(), c.TryResolve<IMarketingMenuController>(),
                    c.TryResolve<IShopMenuController>(), c.TryResolve<IQuestsMenuController>(),
                    c.TryResolve<IVipMenuController>(), c.TryResolve<ISkillsInventoryMenuController>()});
}

void BrovanMainMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    InitializeElement(investigationsButton);
    InitializeElement(statisticsButton);
    InitializeElement(employeesButton);
    InitializeElement(activeMarketingCampaignWidget);
    InitializeElement(activeSeasonWidget);
    InitializeElement(energyBar);
    InitializeElement(activeSkillsWidget);
    InitializeElement(skillsInventoryButton);
    InitializeElement(medalsButton);
    InitializeElement(gpgsButton);
    InitializeElement(settingsButton);
    InitializeElement(lawyersButton);
    InitializeElement(marketingButton);
    InitializeElement(multiplierButton);
    InitializeElement(shopButton);
    InitializeElement(questsButtonWidget);
    InitializeElement(vipButton);
    InitializeElement(salesWidget);
    InitializeElement(noAdsButton);
    InitializeElement(seasonOfferButtonWidget);
    InitializeElement(postSeasonOfferButtonWidget);
    // Set here so that the button is shown whatever active state the layout gave it.
    Activate(gpgsButton, true);
    // Emptied first so that a second initialisation doesn't list each badge twice, which would
    // refresh and dispose it twice.
    alerts.clear();
    for (IAlert* alert : gameObject().GetComponentsInChildren<IAlert>(true)) {
        // The search returns interface pointers, but a Ref tracks an engine component, so this
        // casts across to the component side of the same object. Alerts() casts back when the
        // badges are needed.
        alerts.emplace_back(dynamic_cast<Platform::Engine::Component*>(alert));
        alert->Initialize();
    }
    // The button starts hidden and stays so until ShowVipButton is called; no step of Refresh
    // changes it.
    HideVipButton();
}

void BrovanMainMenu::DisposeInternal() {
    DisposeElement(investigationsButton);
    DisposeElement(statisticsButton);
    DisposeElement(employeesButton);
    DisposeElement(activeMarketingCampaignWidget);
    DisposeElement(activeSeasonWidget);
    DisposeElement(energyBar);
    DisposeElement(activeSkillsWidget);
    DisposeElement(skillsInventoryButton);
    DisposeElement(medalsButton);
    DisposeElement(gpgsButton);
    DisposeElement(settingsButton);
    DisposeElement(lawyersButton);
    DisposeElement(marketingButton);
    DisposeElement(multiplierButton);
    DisposeElement(shopButton);
    DisposeElement(questsButtonWidget);
    DisposeElement(vipButton);
    DisposeElement(salesWidget);
    DisposeElement(noAdsButton);
    DisposeElement(seasonOfferButtonWidget);
    DisposeElement(postSeasonOfferButtonWidget);
    // Goes through Alerts() rather than the stored list, so badges already destroyed with their
    // objects are skipped.
    for (IAlert* alert : Alerts()) alert->Dispose();
    // The base is torn down last, the reverse of InitializeInternal, where it is set up first.
    BrovanMenu::DisposeInternal();
}

// Builds a new list on each call by resolving every stored reference and casting it back to the
// interface. A destroyed badge gives null and is left out: with three stored and one gone, the
// result holds two. The pointers are meant for immediate use, not for keeping.
std::vector<IAlert*> BrovanMainMenu::Alerts() const {
    std::vector<IAlert*> living;
    for (const Ref<Platform::Engine::Component>& alert : alerts)
        if (auto* found = dynamic_cast<IAlert*>(alert.Get())) living.push_back(found);
    return living;
}

// Adds the tap handler and stores the id it gets back beside the button, which is what
// UnSubscribeToEventsInternal needs to remove exactly this handler. An empty button adds neither.
// The handlers passed in mostly capture the raw menu pointer, so they must be removed before the
// menu goes away.
void BrovanMainMenu::Listen(const Ref<ButtonBase>& button, std::function<void()> tap) {
    if (ButtonBase* found = button.Get()) listeners.emplace_back(button, found->onClick.AddListener(std::move(tap)));
}

void BrovanMainMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    // This widget wraps its button instead of being one, so the listener goes on the inner button;
    // the quests widget below is handled alike.
    if (InvestigationsButtonWidget* widget = investigationsButton.Get())
        Listen(Ref<ButtonBase>(widget->Button()), [this] {
            if (!menus.investigations) return;
            menus.investigations->Show();
            // Selecting a tab is a separate request from opening the menu, so Show is called first
            // and the tab is set on the open menu.
            menus.investigations->SelectInstantly(Brovan::Investigation::eInvestigationType::BROVANFIRM);
        });
    Listen(statisticsButton, [this] {
        if (!menus.managementRoom) return;
        // The vault is looked up on each tap, not when subscribing, so the menu gets the current
        // one. A missing zones service yields null too and ends in the same logged error.
        Brovan::Zones::BrovanZoneController* vault = services.zones ? services.zones->GetVaultController() : nullptr;
        if (!vault) {
            Log::Error("#UI# The firm has no money vault: the statistics button opens nothing");
            return;
        }
        menus.managementRoom->Show(vault);
        menus.managementRoom->SetCurrentTab(STATISTICS_TAB);
    });
    Listen(employeesButton, [this] {
        if (menus.employees) menus.employees->Show();
    });
    Listen(medalsButton, [] { Log::Error("#UI# Medals Button is not implemented yet!"); });
    Listen(gpgsButton, [this] { OnGooglePlayButtonClick(); });
    Listen(settingsButton, [this] {
        if (menus.settings) menus.settings->Show();
    });
    Listen(lawyersButton, [this] {
        if (menus.lawyerDraft) menus.lawyerDraft->Show(nullptr);
    });
    Listen(marketingButton, [this] {
        if (menus.marketing) menus.marketing->Show();
    });
    Listen(shopButton, [this] {
        if (menus.shop) menus.shop->Show(eFocusTarget::SALES);
    });
    if (QuestsButtonWidget* widget = questsButtonWidget.Get())
        Listen(Ref<ButtonBase>(widget->Button()), [this] {
            if (menus.quests) menus.quests->Show();
        });
    Listen(vipButton, [this] {
        if (menus.vip) menus.vip->Show();
    });
    Listen(noAdsButton, [this] {
        // Opens the same menu as the shop button, but with another focus target.
        if (menus.shop) menus.shop->Show(eFocusTarget::NO_ADS);
    });
    Listen(skillsInventoryButton, [this] {
        if (menus.skillsInventory) menus.skillsInventory->Show();
    });
    // These two widgets manage their own subscriptions and never enter the listeners list, so each
    // call here needs its partner in UnSubscribeToEventsInternal.
    if (ActiveSeasonWidget* widget = activeSeasonWidget.Get()) widget->SubscribeToEvents();
    if (VideoMultiplierButtonWidget* widget = multiplierButton.Get()) widget->SubscribeToEvents();
}

void BrovanMainMenu::UnSubscribeToEventsInternal() {
    // A button may have been destroyed since it was subscribed; its handler list went with it, so
    // there is nothing to remove.
    for (auto& [button, id] : listeners)
        if (ButtonBase* found = button.Get()) found->onClick.RemoveListener(id);
    // Without this, the next round of subscribing would append to the old entries and later try to
    // remove ids that are already gone.
    listeners.clear();
    if (ActiveSeasonWidget* widget = activeSeasonWidget.Get()) widget->UnSubscribeToEvents();
    if (VideoMultiplierButtonWidget* widget = multiplierButton.Get()) widget->UnSubscribeToEvents();
    BrovanMenu::UnSubscribeToEventsInternal();
}

void BrovanMainMenu::PreShow() {
    BrovanMenu::PreShow();
    Refresh();
    // Asked for after Refresh, because that also calls into the quest and skill systems; whatever
    // they update there is in place before the save begins.
    if (services.gameSaver) services.gameSaver->SaveGame(false);
}

// Passes the frame time to the widgets listed here; the remaining buttons change only through
// refreshes and explicit calls.
void BrovanMainMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    TickElement(multiplierButton, deltaTime);
    TickElement(investigationsButton, deltaTime);
    TickElement(activeMarketingCampaignWidget, deltaTime);
    TickElement(activeSeasonWidget, deltaTime);
    TickElement(energyBar, deltaTime);
    TickElement(salesWidget, deltaTime);
    TickElement(seasonOfferButtonWidget, deltaTime);
    TickElement(postSeasonOfferButtonWidget, deltaTime);
    TickElement(activeSkillsWidget, deltaTime);
}

void BrovanMainMenu::Refresh() {
    RefreshInvestigationsButton();
    RefreshSalesWidget();
    RefreshQuestButton();
    RefreshNoAdsButton();
    Activate(shopButton, true);
    RefreshMarketingButton();
    RefreshSeasonOfferButtons();
    if (services.quests) services.quests->RefreshActiveQuestGroup();
    // Placed after the quest group refresh, so a badge that depends on quests looks at the updated
    // group.
    RefreshAlerts();
    if (VideoMultiplierButtonWidget* widget = multiplierButton.Get()) widget->Refresh();
    if (ActiveSkillsParentWidget* widget = activeSkillsWidget.Get()) widget->Refresh();
    if (ActiveSeasonWidget* widget = activeSeasonWidget.Get()) widget->Refresh();
    RefreshEnergyBar();
}

void BrovanMainMenu::RefreshSalesWidget() {
    if (MainMenuSalesWidget* widget = salesWidget.Get()) widget->Refresh();
}

void BrovanMainMenu::RefreshSeasonOfferButtons() {
    // Each button applies its own rule on top of the offer's.
    if (SeasonPassOfferButtonWidget* widget = seasonOfferButtonWidget.Get()) {
        // Without a season service the button is switched off. Refresh follows SetActive so that
        // the widget's own rule has the last word; the other order would let the offer's rule
        // override it.
        widget->gameObject().SetActive(services.season && services.season->ShouldPremiumOfferBeVisible());
        widget->Refresh();
    }
    if (PostSeasonOfferButtonWidget* widget = postSeasonOfferButtonWidget.Get()) {
        widget->gameObject().SetActive(services.season && services.season->ShouldPostSeasonOfferBeVisible());
        widget->Refresh();
    }
}

void BrovanMainMenu::RefreshInvestigationsButton() {
    if (InvestigationsButtonWidget* widget = investigationsButton.Get()) widget->Refresh();
}

void BrovanMainMenu::RefreshQuestButton() {
    QuestsButtonWidget* widget = questsButtonWidget.Get();
    if (!widget) return;
    widget->gameObject().SetActive(true);
    widget->Refresh();
}

void BrovanMainMenu::RefreshNoAdsButton() {
    // No video service counts as no offer, which hides the button.
    Activate(noAdsButton, services.video && services.video->HasNoAdsVisible());
}

void BrovanMainMenu::RefreshMarketingButton() {
    // The button needs an unbroken chain: a static model, a row for the procedure, a marketing
    // service, and that service reporting the row as unlocked. A null at any link hides it.
    std::shared_ptr<MarketingStaticModel> row =
        services.staticModel ? services.staticModel->GetMarketing(MARKETING_PROCEDURE) : nullptr;
    Activate(marketingButton, row && services.marketing && services.marketing->IsProcedureUnlocked(*row));
}

void BrovanMainMenu::RefreshAlerts() {
    for (IAlert* alert : Alerts()) alert->Refresh();
}

void BrovanMainMenu::RefreshEnergyBar() {
    EnergyBarWidget* bar = energyBar.Get();
    if (!bar) return;
    bool anySkill = false;
    if (services.skills) {
        // Runs before the search so that the levels tested below are up to date.
        services.skills->RefreshAllSkills();
        // The bar is worth showing once at least one skill is above level 0. Levels 0 and 0 give
        // an empty result and hide it; levels 0 and 2 give one match and show it. Without a skills
        // service the flag stays false.
        anySkill = !services.skills
                        ->Find([](const Brovan::Skills::SkillController& skill) { return skill.Model().Level() > 0; })
                        .empty();
    }
    bar->gameObject().SetActive(anySkill);
    if (anySkill) bar->Refresh();
}

void BrovanMainMenu::ShowVipButton() { Activate(vipButton, true); }

void BrovanMainMenu::HideVipButton() { Activate(vipButton, false); }

Platform::Tween::Sequence BrovanMainMenu::HideBottomContent() {
    Platform::UI::CanvasGroup* group = bottomContent.Get();
    // With no group assigned the caller still gets a sequence, just an empty one, so it needn't
    // check for the group.
    if (!group) return {};
    return Core::UI::UIAnimations::FadeOut(*group, BOTTOM_FADE_DURATION);
}

Platform::Tween::Sequence BrovanMainMenu::ShowBottomContent() {
    Platform::UI::CanvasGroup* group = bottomContent.Get();
    if (!group) return {};
    return Core::UI::UIAnimations::FadeIn(*group, BOTTOM_FADE_DURATION);
}

void BrovanMainMenu::OnCurrencyRefresh() {
    // Skipping this while hidden loses nothing, since PreShow refreshes the badges before the menu
    // is seen again.
    if (IsVisible() && IsInitialized()) RefreshAlerts();
}

void BrovanMainMenu::OnGooglePlayButtonClick() {
    tamsel::authentication::IAuthenticationSystem* authentication = services.authentication;
    if (!authentication) return;
    if (authentication->IsAuthenticated()) {
        Log::Info("Showing badges!!");
        return;
    }
    // The answer may arrive after the menu has been destroyed, so the callback holds a Ref and
    // resolves it then; capturing this would leave a dangling pointer.
    const Ref<BrovanMainMenu> self(this);
    authentication->Authenticate(
        [self](const std::string&) {
            BrovanMainMenu* menu = self.Get();
            if (!menu || !menu->services.authentication) return;
            // The icon follows what the service reports at this moment, not the mere fact that the
            // callback ran, so it can still get the disconnected material.
            if (Platform::UI::Image* icon = menu->googlePlayIcon.Get())
                icon->material = menu->services.authentication->IsAuthenticated()
                                     ? menu->googlePlayButtonConnectedMaterial
                                     : menu->googlePlayButtonDisconnectedMaterial;
        },
        [](const std::string& error) { Log::Error("OnGooglePlayButtonClick Authenticate fail: " + error); });
}

} // namespace Tamsel::Brovan::Game::UI
