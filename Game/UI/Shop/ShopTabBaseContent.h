#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/UI/Widgets/Shop/ShopBaseWidget.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIEvent.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::UI {
class RectTransform;
}

namespace Tamsel::Brovan::Game::UI {

// A section of the shop: its cards, refreshed and ticked in list order, and its button, which asks the shop
// to scroll to it.
class ShopTabBaseContent : public Core::UI::BaseWidget {
public:
    using SelectEvent = Platform::UI::UIEvent<ShopTabBaseContent&>;

    std::vector<Platform::Engine::Ref<ShopBaseWidget>> shopWidgets;
    Platform::Engine::Ref<Core::UI::ButtonBase> contentButton;
    // The section's heading, localised from the key (sheet "UI") at initialisation.
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;
    std::string titleKey;

    static void DescribeFields(Platform::Fields::Fields<ShopTabBaseContent>& f) {
        f("shopWidgets", &ShopTabBaseContent::shopWidgets);
        f("contentButton", &ShopTabBaseContent::contentButton);
        f("titleLabel", &ShopTabBaseContent::titleLabel);
        f("titleKey", &ShopTabBaseContent::titleKey);
    }

    void Refresh();
    // None outside the list.
    ShopBaseWidget* GetChildWidget(int index) const;
    // The card whose object bears that name; none when no card does.
    ShopBaseWidget* GetChildWidgetByName(std::string_view name) const;
    // The section's box, taken at initialisation.
    Platform::UI::RectTransform* rectTransform() const;
    // Made at initialisation, dropped at disposal: none outside that time.
    SelectEvent* onContentSelect() const { return onContentSelect_.get(); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    Platform::Engine::Ref<Platform::UI::RectTransform> rect;
    std::unique_ptr<SelectEvent> onContentSelect_;
    int buttonListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
