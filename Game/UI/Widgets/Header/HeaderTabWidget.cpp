/*
 * Shows a header tab's text, icon, visibility and fill level, and passes initialization and
 * disposal on to its button. Inject supplies the currency and capacity services that
 * RefreshCapacityGraphic reads; the other refreshes take their values from the caller. Nothing
 * here listens for money changes, so the caller has to refresh the graphic again after one.
 */
#include "Game/UI/Widgets/Header/HeaderTabWidget.h"

#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "packages/currency/Runtime/Primary/ICurrencyCapacityService.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::UI {

void HeaderTabWidget::Inject(Platform::DI::DiContainer& container) {
    InjectServices(container.TryResolve<Brovan::Currency::ICurrencyService>(),
                   container.TryResolve<Tamsel::Currency::ICurrencyCapacityService>());
}

void HeaderTabWidget::InitializeInternal() {
    if (Core::UI::ButtonBase* tabButton = button.Get()) tabButton->Initialize();
}

void HeaderTabWidget::DisposeInternal() {
    if (Core::UI::ButtonBase* tabButton = button.Get()) tabButton->Dispose();
}

void HeaderTabWidget::RefreshText(const std::string& text) {
    if (Platform::UI::Text* target = label.Get()) target->text = text;
}

const std::string& HeaderTabWidget::Text() const {
    // The text is returned by reference, so the fallback must outlive the call; a static string
    // does.
    static const std::string none;
    const Platform::UI::Text* text = label.Get();
    return text ? text->text : none;
}

void HeaderTabWidget::RefreshIcon(const std::string& sprite) {
    if (Platform::UI::Image* image = icon.Get()) image->sprite = sprite;
}

void HeaderTabWidget::RefreshVisibility(bool visible) {
    // SetActive is called only on a real change.
    if (gameObject().activeSelf() != visible) gameObject().SetActive(visible);
}

void HeaderTabWidget::RefreshCapacityGraphic() {
    Platform::UI::Slider* slider = capacitySlider.Get();
    if (!slider) return;
    Tamsel::Currency::ICurrencyController* money = currencies ? currencies->MoneyController() : nullptr;
    // The game's money carries its own cap (the vault's); a bound capacity service stands for it elsewhere.
    const Tamsel::Currency::ICurrencyCapacityService* limits = capacity;
    // The cast gives null for null money or another controller type, and the bound service then
    // stays in place.
    if (const auto* capped = dynamic_cast<const Brovan::Currency::BrovanCurrencyController*>(money))
        limits = &capped->CapacityService();
    const double limit = limits ? limits->CurrencyCapacity() : 0.0;
    // Money of 50 under a limit of 200 shows 0.25. Without money, or with a limit of 0 or less,
    // the bar is empty and nothing is divided.
    slider->SetNormalizedValue(money && limit > 0.0 ? static_cast<float>(money->GetAmount() / limit) : 0.0f);
}

} // namespace Tamsel::Brovan::Game::UI
