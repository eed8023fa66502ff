/*
 * Fills a spin's card from its row and decides what a tap does: a free launch goes through a
 * video, a price that can be paid buys the spin, and otherwise the shop is shown at its COINS
 * target. The free path has two halves: Purchase hands the card to the video service as its
 * listener, and OnVideoFinished launches the spin. Refresh, Purchase and OnVideoFinished each
 * resolve the services first.
 */
#include "Game/UI/Widgets/Shop/ShopSpinWidget.h"

#include "Game/Gacha/UIGachaSpinAdapter.h"
#include "Game/Model/Rows/BrovanGachaSpinStaticModel.h"
#include "Game/UI/IShopMenuController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::Game::UI {

void ShopSpinWidget::Resolve() {
    // The spins' adapter decides whether the lookup is done. Until it is found, all four services
    // are looked up again on each call; once it is set, the other three keep what that same lookup
    // gave them.
    if (!container || services.spins) return;
    services = {container->TryResolve<Gacha::UIGachaSpinAdapter>(),
                container->TryResolve<Brovan::Currency::ICurrencyService>(),
                container->TryResolve<IShopMenuController>(), container->TryResolve<Video::IVideoService>()};
}

void ShopSpinWidget::InitializeInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get()) button->Initialize();
}

void ShopSpinWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get()) button->Dispose();
}

void ShopSpinWidget::SubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get())
        buyListener = button->onClick.AddListener([this] { Purchase(); });
}

void ShopSpinWidget::UnSubscribeToEventsInternal() {
    if (Core::UI::ButtonBase* button = buyButton.Get()) button->onClick.RemoveListener(buyListener);
    buyListener = 0;
}

void ShopSpinWidget::Refresh() {
    Resolve();
    const auto model = services.spins ? services.spins->GetSpinStaticModel(spinId) : nullptr;
    // An inactive row hides the card just as a missing row or adapter does.
    gameObject().SetActive(model && model->active);
    if (!model || !model->active) return;
    if (Platform::UI::Text* title = titleLabel.Get()) title->text = services.spins->GetGachaSpinTitle(*model);
    if (Platform::UI::Image* icon = iconImage.Get()) {
        const auto sprite = services.spins->GetGachaIconSprite(*model);
        icon->sprite = sprite ? sprite->name : std::string();
    }
    if (Platform::UI::Text* price = priceLabel.Get())
        price->text = services.spins->CanSpinBeLaunchedForFree(spinId)
                          ? Platform::Localization::Localization::GetText(FREE_KEY, "UI")
                          : std::to_string(model->amount);
}

// Matches the resource against the CurrencyType of the gems and lawyer token controllers and lets
// the matching one judge the amount. Any other resource counts as not affordable, as does a
// missing currency service, and Purchase then shows the shop instead of buying.
bool ShopSpinWidget::CanAfford(const std::string& resource, int amount) const {
    if (!services.currencies) return false;
    for (auto* premium : {services.currencies->GemsController(), services.currencies->LawyerTokenController()})
        if (premium && premium->CurrencyType() == resource) return premium->CanAffordPremiumPrice(amount);
    return false;
}

void ShopSpinWidget::Purchase() {
    Resolve();
    const auto model = services.spins ? services.spins->GetSpinStaticModel(spinId) : nullptr;
    if (!model) {
        Platform::Engine::Log::Error("#UI# The shop's spin " + spinId + " has no row or no spins' adapter");
        return;
    }
    // Tested before the price, so a free launch does not depend on the player's balance. Nothing
    // is launched here: the spin waits for OnVideoFinished, and a cancelled or failed video leaves
    // it unlaunched.
    if (services.spins->CanSpinBeLaunchedForFree(spinId)) {
        if (services.video) services.video->WatchVideo(VIDEO_CONTEXT, *this);
        return;
    }
    if (!CanAfford(model->resource, model->amount)) {
        if (services.shop) services.shop->Show(eFocusTarget::COINS);
        return;
    }
    services.spins->PurchaseSpin(*model);
}

// The row is read again because time has passed since the tap. If it is gone nothing is launched,
// but the card is still refreshed, so its price label follows the new state.
void ShopSpinWidget::OnVideoFinished() {
    Resolve();
    const auto model = services.spins ? services.spins->GetSpinStaticModel(spinId) : nullptr;
    if (model) services.spins->FreeVideoSpin(*model);
    Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
