#pragma once

#include "Core/Game/UI/BaseWidget.h"
#include "Core/Game/UI/Buttons/ButtonBase.h"
#include "Game/Season/SeasonOfferContent.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UIEvent.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::Season {
class ISeasonUIAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// A season's time left as the season's menus show it: at most 3 units from seconds to days, 0 once it is up.
std::string SeasonTimeLeftText(std::int64_t seconds);

// Hears the facade's purchase success for a card while the card lives: the facade keeps it weakly and may
// answer after the card's scene is gone.
class SeasonOfferPurchaseRelay : public Season::ISeasonPremiumPurchaseEventsListener {
public:
    explicit SeasonOfferPurchaseRelay(std::function<void()> onSuccess) : onSuccess(std::move(onSuccess)) {}
    void OnPurchaseSuccessful() override {
        if (onSuccess) onSuccess();
    }
    void Drop() { onSuccess = {}; }

private:
    std::function<void()> onSuccess;
};

// A season offer card: its title, tag, the steps' icons and its buy button, which buys the offer through the
// facade; onPurchaseDone is raised once the purchase, with the pass's registration, has succeeded.
class ShopSeasonOfferWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    Platform::Engine::Ref<Platform::UI::Text> _titleLabel;
    Platform::Engine::Ref<Platform::UI::Text> _tagLabel;
    Platform::Engine::Ref<Platform::UI::Text> _buttonLabel;
    Platform::Engine::Ref<Platform::UI::Image> _background;
    Platform::Engine::Ref<Platform::UI::Image> _pattern;
    Platform::Engine::Ref<Platform::UI::Image> _bigIcon;
    Platform::Engine::Ref<Core::UI::ButtonBase> _buyButton;

    Platform::UI::UIEvent<> onPurchaseDone;

    static void DescribeFields(Platform::Fields::Fields<ShopSeasonOfferWidget>& f) {
        f("_titleLabel", &ShopSeasonOfferWidget::_titleLabel);
        f("_tagLabel", &ShopSeasonOfferWidget::_tagLabel);
        f("_buttonLabel", &ShopSeasonOfferWidget::_buttonLabel);
        f("_background", &ShopSeasonOfferWidget::_background);
        f("_pattern", &ShopSeasonOfferWidget::_pattern);
        f("_bigIcon", &ShopSeasonOfferWidget::_bigIcon);
        f("_buyButton", &ShopSeasonOfferWidget::_buyButton).Required();
    }

    ~ShopSeasonOfferWidget() override;
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(Season::ISeasonUIAdapter* adapter) { _seasonUIAdapter = adapter; }

    // With custom colours the card takes the offer's own colours, else it keeps those of its layout.
    void SetData(const Season::SeasonOfferContent& offer, bool setCustomColors);
    void Refresh();
    const Season::SeasonOfferContent& Offer() const { return offer; }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;

private:
    void OnBuyButtonClicked();

    Season::ISeasonUIAdapter* _seasonUIAdapter = nullptr;
    Season::SeasonOfferContent offer;
    bool customColors = false;
    std::shared_ptr<SeasonOfferPurchaseRelay> relay;
    int buyListener = 0;
};

// The post-season offer card: the season's gems still to claim, the icons of its last skill steps, the time left
// in the post-season, and its buy button; onPurchaseDone is raised once the store has sold it.
class ShopPostSeasonOfferWidget : public Core::UI::BaseWidget, public Platform::DI::IInjectable {
public:
    static constexpr int SKILL_ICONS = 3;

    Platform::Engine::Ref<Platform::UI::Text> _gemsLabel;
    Platform::Engine::Ref<Platform::UI::Text> _timeLeftLabel;
    Platform::Engine::Ref<Platform::UI::Image> _bigIcon;
    std::vector<Platform::Engine::Ref<Platform::UI::Image>> _skillIcons;
    Platform::Engine::Ref<Core::UI::ButtonBase> _buyButton;

    Platform::UI::UIEvent<> onPurchaseDone;

    static void DescribeFields(Platform::Fields::Fields<ShopPostSeasonOfferWidget>& f) {
        f("_gemsLabel", &ShopPostSeasonOfferWidget::_gemsLabel);
        f("_timeLeftLabel", &ShopPostSeasonOfferWidget::_timeLeftLabel);
        f("_bigIcon", &ShopPostSeasonOfferWidget::_bigIcon);
        f("_skillIcons", &ShopPostSeasonOfferWidget::_skillIcons);
        f("_buyButton", &ShopPostSeasonOfferWidget::_buyButton).Required();
    }

    ~ShopPostSeasonOfferWidget() override;
    void Inject(Platform::DI::DiContainer& container) override;
    void InjectDependencies(Season::ISeasonUIAdapter* adapter) { _seasonUIAdapter = adapter; }

    void Refresh();

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void OnBuyButtonClicked();
    void RefreshTimeLeft();

    Season::ISeasonUIAdapter* _seasonUIAdapter = nullptr;
    std::shared_ptr<SeasonOfferPurchaseRelay> relay;
    int buyListener = 0;
};

} // namespace Tamsel::Brovan::Game::UI
