#pragma once

#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Platform/Engine/ChildPath.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <cstdint>
#include <memory>
#include "Platform/UI/Text.h"

namespace Tamsel::Brovan::Game::UI {

// A button with a price in one currency: money and token buttons can be pressed exactly while the price is
// affordable; a gems button always can, the tap checks the gems.
class BuyButton : public Core::UI::ButtonBase {
public:
    enum class eCurrencyType : std::int32_t { MONEY = 0, GEMS = 1, TOKENS = 2 };
    static constexpr const char* FREE_KEY = "UI_FREE";

    Platform::Engine::Ref<Platform::UI::Text> priceLabel;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        ButtonBase::DescribeFields(f);
        f("priceLabel", &BuyButton::priceLabel);
    }

    BuyButton() = default;
    // A pool's copy is a buy button too, and finds its own price label again.
    BuyButton(const BuyButton& other);
    std::unique_ptr<Platform::Engine::Component> Clone() const override { return std::make_unique<BuyButton>(*this); }

    // The sound and should-send-events services; the currencies are looked up when the price is checked (they
    // may be bound with systems injected after the button).
    void Inject(Platform::DI::DiContainer& container) override;

    void SetCurrencyType(eCurrencyType type) { currencyType = type; }
    eCurrencyType CurrencyType() const { return currencyType; }
    // The price and its label ("UI_FREE" for 0).
    void SetPrice(double value);
    double Price() const { return price; }
    void Tick(float deltaTime);

protected:
    // Whether the price can be paid now.
    bool CanAfford() const;

public:
    // Whether the gems pay that price; when they do not, the shop opens on its gems.
    static bool CanAffordGemsElseOpenShop(Platform::DI::DiContainer* container, int price);

private:
    Platform::DI::DiContainer* container = nullptr;
    eCurrencyType currencyType = eCurrencyType::MONEY;
    double price = 0.0;
    Platform::Engine::CopiedRef<Platform::UI::Text> priceLabelInCopy;
};

// A buy button that can be held non-interactable whatever the price.
class DeactivableBuyButton : public BuyButton {
public:
    static void DescribeFields(Platform::Fields::Fields<DeactivableBuyButton>& f) { BuyButton::DescribeFields(f); }

    std::unique_ptr<Platform::Engine::Component> Clone() const override {
        return std::make_unique<DeactivableBuyButton>(*this);
    }
    void ForceDisable(bool disabled);
    bool IsForcedDisabled() const { return forcedDisabled; }
    void Tick(float deltaTime);

private:
    bool forcedDisabled = false;
};

} // namespace Tamsel::Brovan::Game::UI
