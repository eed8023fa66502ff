/*
 * Shows a price and keeps the button's interactable state in step with what the player can pay.
 * SetPrice stores the price and writes its label; Tick asks CanAfford, which finds the currency
 * service through the injected container. The deactivable variant puts a forced lock in front of
 * that same check.
 */
#include "Game/UI/Buttons/BuyButton.h"

#include "Core/Game/Utils/ExtensionsUtil.h"
#include "Game/UI/IShopMenuController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"
#include "Platform/UI/Text.h"

#include <cmath>
#include <string>

namespace Tamsel::Brovan::Game::UI {

BuyButton::BuyButton(const BuyButton& other)
    : ButtonBase(other), priceLabel(other.priceLabel), container(other.container), currencyType(other.currencyType),
      price(other.price) {
    // The copied reference still points at the original's label; this records what SetPrice needs
    // to find the copy's own.
    priceLabelInCopy.Remember(other.gameObject(), other.priceLabel);
}

void BuyButton::Inject(Platform::DI::DiContainer& container) {
    ButtonBase::Inject(container);
    this->container = &container;
}

void BuyButton::SetPrice(double value) {
    price = value;
    // Has to run before the label is read, or a copy could write its price on the original's
    // label.
    priceLabelInCopy.Apply(gameObject(), priceLabel);
    Platform::UI::Text* label = priceLabel.Get();
    if (!label) return;
    if (value == 0.0)
        label->text = Platform::Localization::Localization::GetText(FREE_KEY, "UI");
    else if (currencyType == eCurrencyType::MONEY)
        label->text = Core::Game::Utils::ExtensionsUtil::ToShortUnitWithUnits(value);
    else
        // Gems and tokens are counted whole.
        label->text = std::to_string(static_cast<long long>(std::ceil(value)));
}

bool BuyButton::CanAfford() const {
    if (currencyType == eCurrencyType::GEMS) return true;
    Currency::ICurrencyService* currencyService =
        container ? container->TryResolve<Currency::ICurrencyService>() : nullptr;
    // Without a container or service, money and token buttons count as not affordable.
    if (!currencyService) return false;
    if (currencyType == eCurrencyType::MONEY) {
        const Tamsel::Currency::ICurrencyController* money = currencyService->MoneyController();
        return money && money->CanAffordCurrencyPrice(price);
    }
    const auto* tokens = currencyService->LawyerTokenController();
    // Rounded up like the label: a price of 2.1 tokens reads 3 and needs 3.
    return tokens && tokens->CanAffordPremiumPrice(static_cast<int>(std::ceil(price)));
}

bool BuyButton::CanAffordGemsElseOpenShop(Platform::DI::DiContainer* container, int price) {
    auto* currencies = container ? container->TryResolve<Currency::ICurrencyService>() : nullptr;
    const auto* gems = currencies ? currencies->GemsController() : nullptr;
    if (gems && gems->CanAffordPremiumPrice(price)) return true;
    if (auto* shop = container ? container->TryResolve<IShopMenuController>() : nullptr)
        shop->Show(eFocusTarget::COINS);
    return false;
}

void BuyButton::Tick(float) {
    // Touches the button only when the answer changes.
    if (const bool affordable = CanAfford(); affordable != Interactable()) SetInteractable(affordable);
}

void DeactivableBuyButton::ForceDisable(bool disabled) {
    forcedDisabled = disabled;
    // Lifting the lock does not enable the button here; the next Tick does, if the price is
    // affordable.
    if (disabled) SetInteractable(false);
}

void DeactivableBuyButton::Tick(float deltaTime) {
    if (forcedDisabled) {
        if (Interactable()) SetInteractable(false);
        return;
    }
    BuyButton::Tick(deltaTime);
}

} // namespace Tamsel::Brovan::Game::UI
