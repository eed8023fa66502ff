/*
 * Drives the bar of currency tabs: it fills the tabs from services, slides the bar in and out, and
 * opens the shop from three of the tabs. Inject gathers the services and hands the bar to the UI
 * system; after that Show sets which tabs are visible, refreshes their values and slides the bar
 * to the height recorded at initialisation. Show and Hide share one stored sequence, and a new
 * slide kills the one before it. An absent service or tab makes its own part do nothing and leaves
 * the rest working.
 */
#include "Game/UI/BrovanHeader.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Core/Game/Utils/IntExtensions.h"
#include "Game/Season/ISeasonUIAdapter.h"
#include "Game/Tutorial/TutorialSettings.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IShopMenuController.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Flags/Runtime/Primary/IFlagsProviderService.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/UI/RectTransform.h"

namespace Tamsel::Brovan::Game::UI {

using Core::Game::Utils::IntExtensions;
using Core::UI::UIAnimations;
using Platform::Tween::Sequence;

void BrovanHeader::Inject(Platform::DI::DiContainer& container) {
    auto* uiSystem = container.TryResolve<BrovanUISystem>();
    // The braces fill Services by position, so this list and the struct's fields must keep the
    // same order. The UI system serves as the menu stack.
    InjectServices({container.TryResolve<Brovan::Currency::ICurrencyService>(), uiSystem,
                    container.TryResolve<Brovan::Flags::IFlagsProviderService>(),
                    container.TryResolve<Tutorial::TutorialSettings>(),
                    container.TryResolve<Brovan::Builders::IBuildersService>(),
                    container.TryResolve<Brovan::Prestige::IPrestigeService>(),
                    container.TryResolve<Season::ISeasonUIAdapter>(), container.TryResolve<IShopMenuController>()});
    if (uiSystem) uiSystem->SetHeader(*this);
}

// Passes over unset tabs, so f needs no null check. The money-change notice is of another type,
// and the callers handle it separately.
template <class F>
void BrovanHeader::ForEachTab(F f) const {
    for (const Platform::Engine::Ref<HeaderTabWidget>* tab :
         {&_moneyTab, &_prestigeTab, &_buildersTab, &_gemsTab, &_tokensTab, &_seasonPointsTab})
        if (HeaderTabWidget* widget = tab->Get()) f(*widget);
}

void BrovanHeader::InitializeInternal() {
    ForEachTab([](HeaderTabWidget& tab) { tab.Initialize(); });
    if (MoneyChangedTabWidget* notice = _moneyChangedTab.Get()) notice->Initialize();
    // The rest height, read before any slide moves the bar; Show brings the bar back to it.
    if (auto* box = GetComponent<Platform::UI::RectTransform>()) _inPosY = box->anchoredPosition().y;
    gameObject().SetActive(false);
    _blockShow = false;
}

void BrovanHeader::DisposeInternal() {
    // Killed first, because its callbacks capture this bar and refresh the tabs that are disposed
    // next.
    _showSequence.Kill();
    ForEachTab([](HeaderTabWidget& tab) { tab.Dispose(); });
    if (MoneyChangedTabWidget* notice = _moneyChangedTab.Get()) notice->Dispose();
}

void BrovanHeader::SubscribeToEventsInternal() {
    // Gives back the listener's id, or 0 when the tab has no button. The shop is looked up at the
    // click, so a service set later still works.
    const auto listen = [this](const Platform::Engine::Ref<HeaderTabWidget>& tab, eFocusTarget target) {
        HeaderTabWidget* widget = tab.Get();
        Core::UI::ButtonBase* button = widget ? widget->Button() : nullptr;
        if (!button) return 0;
        return button->onClick.AddListener([this, target] {
            if (services.shop) services.shop->Show(target);
        });
    };
    gemsListener = listen(_gemsTab, eFocusTarget::COINS);
    moneyListener = listen(_moneyTab, eFocusTarget::FAMILY);
    buildersListener = listen(_buildersTab, eFocusTarget::BUILDERS);
}

void BrovanHeader::UnSubscribeToEventsInternal() {
    const auto forget = [](const Platform::Engine::Ref<HeaderTabWidget>& tab, int& listener) {
        HeaderTabWidget* widget = tab.Get();
        if (Core::UI::ButtonBase* button = widget ? widget->Button() : nullptr)
            button->onClick.RemoveListener(listener);
        listener = 0;
    };
    forget(_gemsTab, gemsListener);
    forget(_moneyTab, moneyListener);
    forget(_buildersTab, buildersListener);
}

Sequence BrovanHeader::Show(bool showMoney, bool showPrestige, bool showBuilders, bool showGems, bool showTokens,
                            bool showSeasonPoints) {
    Sequence sequence = Sequence::Create(world());
    sequence.SetLink(aliveHandle());
    Platform::UI::CanvasGroup* group = _canvasGroup.Get();
    // A blocked bar answers with an empty sequence and leaves a running slide alone, as the kill
    // comes after this check.
    if (_blockShow || !group) return sequence;
    _showSequence.Kill();
    // The tabs change when the sequence plays, not at the call, and their visibility is set before
    // the refresh.
    sequence.AppendCallback([this, showMoney, showPrestige, showBuilders, showGems, showTokens, showSeasonPoints] {
        const auto show = [](const Platform::Engine::Ref<HeaderTabWidget>& tab, bool visible) {
            if (HeaderTabWidget* widget = tab.Get()) widget->RefreshVisibility(visible);
        };
        show(_moneyTab, showMoney);
        show(_prestigeTab, showPrestige);
        show(_buildersTab, showBuilders);
        show(_gemsTab, showGems);
        show(_tokensTab, showTokens);
        show(_seasonPointsTab, showSeasonPoints && IsSeasonActive());
    });
    sequence.AppendCallback([this] { Refresh(); });
    const auto* box = GetComponent<Platform::UI::RectTransform>();
    // Starting from the present height lets a show that interrupts a hide carry on without a jump:
    // stopped 120 above its rest place, the bar slides down only those 120.
    const float currentY = box ? box->anchoredPosition().y : _inPosY;
    sequence.Append(UIAnimations::AppearVertical(*group, currentY, _inPosY, SLIDE_DURATION));
    _showSequence = sequence;
    return sequence;
}

Sequence BrovanHeader::Hide() {
    // Unlike Show, this ignores the block. Without a canvas group it still stops the running
    // slide, then returns a default sequence.
    _showSequence.Kill();
    Platform::UI::CanvasGroup* group = _canvasGroup.Get();
    if (!group) return {};
    _showSequence = UIAnimations::DisappearVertical(*group, 0.0f, OUT_POS_Y, SLIDE_DURATION);
    return _showSequence;
}

// Only the number is undone by ResetSortingLayer, which goes back to 99 and leaves overrideSorting
// on. The over-menu mark is set even when there is no canvas.
void BrovanHeader::ChangeSortingOrder(int orderLayer) {
    if (Platform::UI::Canvas* canvas = _canvas.Get()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = orderLayer;
    }
    _isOverMenu = true;
}

void BrovanHeader::ResetSortingLayer() {
    if (Platform::UI::Canvas* canvas = _canvas.Get()) canvas->sortingOrder = DEFAULT_ORDER_IN_LAYER;
    _isOverMenu = false;
}

void BrovanHeader::Refresh() {
    RefreshPrestige();
    RefreshAllCurrencies();
    RefreshBuilders();
    RefreshSeasonPoints();
}

void BrovanHeader::RefreshPrestige() {
    HeaderTabWidget* tab = _prestigeTab.Get();
    if (tab && services.prestige)
        tab->RefreshText(IntExtensions::ToDotSeparated(services.prestige->CurrentPrestige(), "N0"));
}

void BrovanHeader::RefreshAllCurrencies() {
    RefreshMoney();
    RefreshGems();
    RefreshTokens();
}

// Money is shortened with units, while gems and tokens go through the separator format; only this
// tab also refreshes its capacity graphic.
void BrovanHeader::RefreshMoney() {
    HeaderTabWidget* tab = _moneyTab.Get();
    Tamsel::Currency::ICurrencyController* money =
        services.currencies ? services.currencies->MoneyController() : nullptr;
    if (!tab || !money) return;
    tab->RefreshText(Core::Game::Utils::ExtensionsUtil::ToShortUnitWithUnits(money->GetAmount()));
    tab->RefreshCapacityGraphic();
}

void BrovanHeader::RefreshGems() {
    HeaderTabWidget* tab = _gemsTab.Get();
    auto* gems = services.currencies ? services.currencies->GemsController() : nullptr;
    if (tab && gems) tab->RefreshText(IntExtensions::ToDotSeparated(gems->GetPremiumAmount(), "N0"));
}

void BrovanHeader::RefreshTokens() {
    HeaderTabWidget* tab = _tokensTab.Get();
    auto* tokens = services.currencies ? services.currencies->LawyerTokenController() : nullptr;
    if (tab && tokens) tab->RefreshText(IntExtensions::ToDotSeparated(tokens->GetPremiumAmount(), "N0"));
}

void BrovanHeader::RefreshBuilders() {
    HeaderTabWidget* tab = _buildersTab.Get();
    if (!tab || !services.builders) return;
    // Idle over all, so two free builders out of five read "2/5".
    tab->RefreshText(std::to_string(services.builders->IdleBuilders().size()) + "/" +
                     std::to_string(services.builders->Builders().size()));
}

bool BrovanHeader::IsSeasonActive() const { return services.season && services.season->IsSeasonActive(); }

bool BrovanHeader::ShouldSpecialCasesBeVisible() const { return IsSeasonActive(); }

void BrovanHeader::RefreshSeasonPoints() {
    HeaderTabWidget* tab = _seasonPointsTab.Get();
    // An active season implies that services.season is set, which is why the calls below use it
    // unchecked.
    if (!tab || !IsSeasonActive()) return;
    tab->RefreshText(IntExtensions::ToDotSeparated(services.season->GetCurrentSeasonPoints(), "N0"));
    tab->RefreshIcon(services.season->GetSeasonProcedureTypeIcon());
}

void BrovanHeader::ShowMoneyChangedTab(double amount, const std::string& conceptText) {
    // With a menu open the notice is dropped, not kept for later; without a menu stack service it
    // is shown.
    if (services.menus && !services.menus->IsMenuStackEmpty()) return;
    if (MoneyChangedTabWidget* notice = _moneyChangedTab.Get()) notice->Show(amount, conceptText);
}

void BrovanHeader::HideMoneyChangedTab() {
    if (MoneyChangedTabWidget* notice = _moneyChangedTab.Get()) notice->Hide();
}

bool BrovanHeader::GetGlobalFlag(const std::string& id) const {
    // The setting wins over the stored flags, whatever the id; without it, a missing flag service
    // reads as false.
    if (services.tutorialSettings && services.tutorialSettings->DisableInEditor) return true;
    return services.flags && services.flags->GetFlag(GLOBAL_FLAGS, id);
}

void BrovanHeader::ForceGlobalFlag(const std::string& id) {
    if (services.flags) services.flags->SetFlag(GLOBAL_FLAGS, id);
}

} // namespace Tamsel::Brovan::Game::UI
