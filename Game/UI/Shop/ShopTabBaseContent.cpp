/*
 * Passes one shop section's lifecycle calls down to its cards and its header button, and turns a
 * tap on that button into a select event that carries the section. The event exists from
 * initialisation to disposal, so a listener has to attach after the first and be done by the
 * second. Empty card, button and label refs are skipped throughout.
 */
#include "Game/UI/Shop/ShopTabBaseContent.h"

#include "Platform/Localization/Localization.h"
#include "Platform/UI/RectTransform.h"

namespace Tamsel::Brovan::Game::UI {

void ShopTabBaseContent::InitializeInternal() {
    for (const auto& widget : shopWidgets)
        if (ShopBaseWidget* found = widget.Get()) found->Initialize();
    // Kept for rectTransform(), which looks the component up afresh as long as this ref is empty.
    rect = gameObject().GetComponent<Platform::UI::RectTransform>();
    onContentSelect_ = std::make_unique<SelectEvent>();
    if (Core::UI::ButtonBase* button = contentButton.Get()) button->Initialize();
    // Without a key the label keeps the text it already has.
    if (Platform::UI::Text* title = titleLabel.Get(); title && !titleKey.empty())
        title->text = Platform::Localization::Localization::GetText(titleKey, "UI");
}

void ShopTabBaseContent::DisposeInternal() {
    for (const auto& widget : shopWidgets)
        if (ShopBaseWidget* found = widget.Get()) found->Dispose();
    onContentSelect_.reset();
    if (Core::UI::ButtonBase* button = contentButton.Get()) button->Dispose();
}

void ShopTabBaseContent::SubscribeToEventsInternal() {
    for (const auto& widget : shopWidgets)
        if (ShopBaseWidget* found = widget.Get()) found->SubscribeToEvents();
    if (Core::UI::ButtonBase* button = contentButton.Get())
        buttonListener = button->onClick.AddListener([this] {
            // The event is gone after disposal, so a click that arrives then does nothing.
            if (onContentSelect_) onContentSelect_->Invoke(*this);
        });
}

void ShopTabBaseContent::UnSubscribeToEventsInternal() {
    for (const auto& widget : shopWidgets)
        if (ShopBaseWidget* found = widget.Get()) found->UnSubscribeToEvents();
    if (Core::UI::ButtonBase* button = contentButton.Get()) button->onClick.RemoveListener(buttonListener);
    // Zero is also the starting value and stands for no listener held.
    buttonListener = 0;
}

void ShopTabBaseContent::TickInternal(float deltaTime) {
    for (const auto& widget : shopWidgets)
        if (ShopBaseWidget* found = widget.Get()) found->Tick(deltaTime);
}

void ShopTabBaseContent::Refresh() {
    for (const auto& widget : shopWidgets)
        if (ShopBaseWidget* found = widget.Get()) found->Refresh();
}

ShopBaseWidget* ShopTabBaseContent::GetChildWidget(int index) const {
    // Turning negatives away here keeps the cast below from wrapping to a huge index: with two
    // cards, -1 and 2 both give null and 1 gives the second card.
    if (index < 0 || index >= static_cast<int>(shopWidgets.size())) return nullptr;
    return shopWidgets[static_cast<std::size_t>(index)].Get();
}

ShopBaseWidget* ShopTabBaseContent::GetChildWidgetByName(std::string_view name) const {
    for (const auto& widget : shopWidgets)
        if (ShopBaseWidget* found = widget.Get(); found && found->gameObject().name() == name) return found;
    return nullptr;
}

Platform::UI::RectTransform* ShopTabBaseContent::rectTransform() const {
    return rect ? rect.Get() : gameObject().GetComponent<Platform::UI::RectTransform>();
}

} // namespace Tamsel::Brovan::Game::UI
