/*
 * Carries one sale from click to outcome: the click asks the sales system to buy the stored id,
 * and either answer locks the button, swaps its sprite and notifies the bus. Bind has to come
 * first, because OnClick returns at once without a sales system, and an empty id stops it as well.
 */
#include "Core/Game/InApp/UI/SaleButton.h"

#include "Core/Game/InApp/ISalesSystem.h"
#include "Core/Game/InApp/UI/SaleCompletedEvent.h"
#include "Core/Game/Messaging/IMessageBus.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

namespace Tamsel::Core::InApp::UI {

void SaleButton::Bind(ISalesSystem* givenSales, Messaging::IMessageBus* givenBus) {
    sales = givenSales;
    bus = givenBus;
    Platform::UI::Button* button = gameObject().GetComponentInChildren<Platform::UI::Button>(true);
    // A button taken from the pool again already has its listener; adding another would make one
    // click buy twice.
    if (!button || clickListener) return;
    clickListener = button->onClick.AddListener([this, alive = aliveHandle()] {
        if (!alive.expired()) OnClick();
    });
}

void SaleButton::SetSaleId(const std::string& id) {
    saleId = id;
    if (auto* label = gameObject().GetComponentInChildren<Platform::UI::Text>(true)) label->text = id;
    SetInteractable(true);
}

void SaleButton::ResetButton() {
    SetInteractable(true);
    if (auto* image = gameObject().GetComponentInChildren<Platform::UI::Image>(true)) image->sprite = normalSprite;
}

void SaleButton::SetInteractable(bool interactable) {
    if (auto* button = gameObject().GetComponentInChildren<Platform::UI::Button>(true))
        button->interactable = interactable;
}

void SaleButton::OnClick() {
    if (saleId.empty() || !sales) return;
    // The answer may arrive after this button is destroyed, so both callbacks test the handle
    // before they touch any member.
    const auto alive = aliveHandle();
    sales->Purchase(
        saleId,
        [this, alive](CallPurchaseSale&) {
            if (!alive.expired()) Ended(successSprite);
        },
        [this, alive] {
            if (!alive.expired()) Ended(errorSprite);
        });
}

void SaleButton::Ended(const std::string& sprite) {
    SetInteractable(false);
    if (auto* image = gameObject().GetComponentInChildren<Platform::UI::Image>(true)) image->sprite = sprite;
    if (bus) bus->Notify(SaleCompletedEvent{});
}

// The listener holds this button's pointer, so it is taken off the click event here.
void SaleButton::OnDestroy() {
    if (auto* button = gameObject().GetComponentInChildren<Platform::UI::Button>(true))
        button->onClick.RemoveListener(clickListener);
    clickListener = 0;
}

} // namespace Tamsel::Core::InApp::UI
