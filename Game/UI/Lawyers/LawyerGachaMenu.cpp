/*
 * Shows the lawyer won by a spin and carries out the choice to keep or decline it. The controller
 * finds the lawyer by the prize's exchange id, fills the menu and shows it; the menu passes its
 * button clicks back through the listener that the controller sets on initialization. The menu
 * holds only the lawyer's id and looks the lawyer up again when asked. Declining goes through a
 * confirm popup and the adapter, and the success or error call then decides whether the menu
 * closes or an error popup opens. Delayed callbacks test a weak handle before they touch the
 * controller.
 */
#include "Game/UI/Lawyers/LawyerGachaMenu.h"

#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/Utils/StringExtensions.h"
#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Game/Lawyers/LawyerController.h"
#include "Game/Lawyers/LawyerModel.h"
#include "Game/Lawyers/UI/UILawyerAdapter.h"
#include "Game/UI/IBrovanHeader.h"
#include "Game/UI/IGenericPopupController.h"
#include "Game/UI/Lawyers/LawyerPopups.h"
#include "Game/UI/Popups/BinaryChoicePopupController.h"
#include "Game/UI/Popups/LoadingPopupController.h"
#include "Game/UI/Shop/ShopMenuController.h"
#include "Modules/LawyerAttributes/Runtime/Primary/eRarity.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Color.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

#include <memory>
#include <string>

namespace Tamsel::Brovan::Game::UI {

namespace {

using Rarity = Brovan::LawyerAttributes::eRarity;

// A lawyer without a model counts as COMMON, so callers can pick colours, art and sound without a
// null test.
Rarity RarityOf(const Lawyers::LawyerController& lawyer) {
    const Lawyers::LawyerModel* model = lawyer.Lawyer();
    return static_cast<Rarity>(model ? model->rarity : static_cast<int>(Rarity::COMMON));
}

std::string SpriteName(const std::shared_ptr<Platform::Engine::Sprite>& sprite) {
    return sprite ? sprite->name : std::string();
}

// `step` once the menu next raises `event`, while `owner` lives.
void Once(Core::UI::Menu::MenuEvent& event, std::weak_ptr<bool> owner, std::function<void()> step) {
    // The listener's id exists only after AddListener has returned, so the callback reads it
    // through a shared box filled by then. The event is captured by reference and must outlive the
    // listener.
    auto listener = std::make_shared<int>(0);
    *listener = event.AddListener([&event, listener, owner, step = std::move(step)](Core::UI::Menu&) {
        event.RemoveListener(*listener);
        if (!owner.expired()) step();
    });
}

} // namespace

void LawyerGachaMenu::Inject(Platform::DI::DiContainer& c) {
    BrovanMenu::Inject(c);
    container = &c;
}

void LawyerGachaMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    // The container is set by Inject, so injection has to come before this; without it the card
    // gets a null popup and its info buttons do nothing.
    if (LawyerDetailInfoWidget* card = _lawyerInfoWidget.Get())
        card->SetAttributePopup(container ? container->TryResolve<AttributeDetailPopupController>() : nullptr);
    for (auto* button : {_hireButton.Get(), _declineButton.Get()})
        if (button) button->Initialize();
}

void LawyerGachaMenu::DisposeInternal() {
    if (LawyerDetailInfoWidget* card = _lawyerInfoWidget.Get()) card->Dispose();
    for (auto* button : {_hireButton.Get(), _declineButton.Get()})
        if (button) button->Dispose();
    BrovanMenu::DisposeInternal();
}

void LawyerGachaMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    if (Core::UI::ButtonBase* button = _hireButton.Get())
        hireListener = button->onClick.AddListener([this] {
            if (listener) listener->OnHireButtonClicked();
        });
    if (Core::UI::ButtonBase* button = _declineButton.Get())
        declineListener = button->onClick.AddListener([this] {
            if (listener) listener->OnDeclineButtonClicked();
        });
}

void LawyerGachaMenu::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = _hireButton.Get()) button->onClick.RemoveListener(hireListener);
    if (Core::UI::ButtonBase* button = _declineButton.Get()) button->onClick.RemoveListener(declineListener);
    hireListener = declineListener = 0;
    BrovanMenu::UnSubscribeToEventsInternal();
}

void LawyerGachaMenu::OnCloseButtonClicked() {
    if (listener) listener->OnCloseButtonClicked();
}

// Looks the lawyer up on each call instead of keeping a pointer, so a lawyer fired meanwhile comes
// back as null and not as a dangling pointer.
Lawyers::LawyerController* LawyerGachaMenu::Lawyer() const {
    const auto* adapter = container ? container->TryResolve<Lawyers::UILawyerAdapter>() : nullptr;
    return adapter ? adapter->FindHiredLawyer(lawyerId) : nullptr;
}

void LawyerGachaMenu::SetData(const Lawyers::LawyerController& lawyer) {
    lawyerId = lawyer.Id();
    // Both adapters are optional. Without the spin adapter the title, icon, line, background and
    // token count keep what they had; the pattern colour depends on the lawyer adapter alone.
    const auto* lawyers = container ? container->TryResolve<Lawyers::UILawyerAdapter>() : nullptr;
    const auto* spins = container ? container->TryResolve<Gacha::UIGachaSpinAdapter>() : nullptr;
    if (LawyerDetailInfoWidget* card = _lawyerInfoWidget.Get()) card->SetLawyer(lawyer, lawyers);
    const Rarity rarity = RarityOf(lawyer);
    if (spins) {
        if (Platform::UI::Text* title = _titleLabel.Get()) title->text = spins->GetGachaMenuTitle(rarity);
        if (Platform::UI::Image* icon = _titleIcon.Get()) icon->sprite = SpriteName(spins->GetGachaIconSprite(rarity));
        if (Platform::UI::Image* line = _titleLine.Get())
            line->color = Platform::Engine::ToColor32(spins->GetSpinBackgroundColor(rarity));
        if (Platform::UI::Image* background = _background.Get())
            background->sprite = SpriteName(spins->GetGachaBackgroundSprite(rarity));
        // The amount is what declining would pay for this rarity: 5 tokens read as "x5".
        if (Platform::UI::Text* tokens = _tokensAmountLabel.Get())
            tokens->text = "x" + std::to_string(spins->GetTokensForFiringLawyer(rarity));
    }
    if (Platform::UI::Image* pattern = _pattern.Get(); pattern && lawyers)
        pattern->color = Platform::Engine::ToColor32(lawyers->GetLawyerPatternColor(lawyer));
}

void LawyerGachaMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController<LawyerGachaMenu>::Inject(c);
    container = &c;
}

void LawyerGachaMenuController::InitializeInternal() {
    if (menu) menu->SetListener(this);
}

void LawyerGachaMenuController::DisposeInternal() {
    // Cleared so that the menu, whose clicks test for a null listener, no longer calls a disposed
    // controller.
    if (menu) menu->SetListener(nullptr);
}

void LawyerGachaMenuController::ShowMenu(const Brovan::LawyerToken::LawyerGachaPrizeModel& prize) {
    auto* adapter = Find<Lawyers::UILawyerAdapter>();
    Lawyers::LawyerController* lawyer = adapter ? adapter->FindLawyerByExchangeId(prize.exchangeId) : nullptr;
    if (!lawyer || !menu) {
        Platform::Engine::Log::Warning("#Gacha# no hired lawyer has the exchange id '" + prize.exchangeId +
                                       "'; the spin's result shows nothing");
        return;
    }
    // The menu is filled before it is shown, so it does not appear with the previous spin's
    // lawyer.
    menu->SetData(*lawyer);
    // The rarity's name in lower case fills {0}: a name of "COMMON" gives "gacha_throw_common".
    if (auto* sound = Find<Core::Audio::ISoundService>())
        sound->PlaySound(Platform::FillPlaceholders(
            SOUND_FORMAT, {Core::Game::Utils::StringExtensions::ToLower(
                              std::string(Brovan::LawyerAttributes::ToString(RarityOf(*lawyer))))}));
    MenuController<LawyerGachaMenu>::ShowMenu();
}

void LawyerGachaMenuController::PreHide() {
    if (auto* shop = Find<ShopMenuController>()) shop->TryRefresh();
}

void LawyerGachaMenuController::OnDeclineButtonClicked() {
    auto* adapter = Find<Lawyers::UILawyerAdapter>();
    const Lawyers::LawyerController* lawyer = menu ? menu->Lawyer() : nullptr;
    if (!adapter || !lawyer) return;
    // The confirm callback may run much later, so it keeps the id and finds the lawyer again; if
    // the lawyer has gone by then, nothing is fired.
    const std::int32_t id = lawyer->Id();
    // The adapter's firing of a spin lawyer shows the loading popup before it asks the server.
    adapter->ShowFireLawyerConfirmPopup(*lawyer, nullptr, [adapter, id, alive = std::weak_ptr<bool>(alive)] {
        if (alive.expired()) return;
        if (Lawyers::LawyerController* still = adapter->FindHiredLawyer(id)) adapter->FireLawyer(*still);
    });
}

void LawyerGachaMenuController::OnFireLawyerSuccess() {
    if (!IsVisible()) return;
    auto* choice = Find<BinaryChoicePopupController>();
    auto* loading = Find<LoadingPopupController>();
    // The menu never hides under a popup still on top of it.
    Core::UI::Menu* onTop = nullptr;
    // The confirm popup is tested first, and the loading popup only if the first is not visible.
    // The hide is put off until the chosen popup raises onHide; with neither visible it happens at
    // once.
    if (choice && choice->menu && choice->menu->IsVisible())
        onTop = choice->menu;
    else if (loading && loading->menu && loading->menu->IsVisible())
        onTop = loading->menu;
    if (onTop)
        Once(onTop->onHide, alive, [this] { HideThenRefreshHeader(); });
    else
        HideThenRefreshHeader();
}

void LawyerGachaMenuController::HideThenRefreshHeader() {
    // Tested again because the menu may have been closed while the popup was hiding; the header is
    // then left alone.
    if (!IsVisible()) return;
    HideMenu().AppendCallback([this, alive = std::weak_ptr<bool>(alive)] {
        if (alive.expired()) return;
        if (_uiSystem) _uiSystem->Header().RefreshAllCurrencies();
    });
}

void LawyerGachaMenuController::OnFireLawyerError() {
    if (!IsVisible()) return;
    // The menu stays open after a failure, so the choice can be made again; the error popup opens
    // from the loading popup's hide callback, not over it.
    LoadingPopupController::HideThen(Find<LoadingPopupController>(), [this, alive = std::weak_ptr<bool>(alive)] {
        if (alive.expired()) return;
        using Platform::Localization::Localization;
        if (auto* popup = Find<IGenericPopupController>())
            popup->ShowMenu(Localization::GetText("UI_CONNECTION_ERROR_TITLE", "UI"),
                            Localization::GetText("UI_CONNECTION_ERROR", "UI"),
                            Localization::GetText("UI_RETURN", "UI"), nullptr, false, true, "");
    });
}

} // namespace Tamsel::Brovan::Game::UI
