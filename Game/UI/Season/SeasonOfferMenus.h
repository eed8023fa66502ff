#pragma once

#include "Game/Season/SeasonOfferContent.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/IPostSeasonOfferMenuController.h"
#include "Game/UI/ISeasonOfferMenuController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Season/ISeasonOfferMenusEventsListeners.h"
#include "Game/UI/Widgets/Season/ShopSeasonOfferWidgets.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Text.h"

#include <functional>

namespace Tamsel::Brovan::Game::Season {
class ISeasonUIAdapter;
}

namespace Tamsel::Brovan::Game::UI {

// The season's three offers side by side (the pass, the manager, the pack) with the time left in the season.
// A card sold or the close button goes to the listener, which hides the menu.
class SeasonOfferMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<ShopSeasonOfferWidget> _premiumPassWidget;
    Platform::Engine::Ref<ShopSeasonOfferWidget> _managerWidget;
    Platform::Engine::Ref<ShopSeasonOfferWidget> _packWidget;
    Platform::Engine::Ref<Platform::UI::Image> _background;
    Platform::Engine::Ref<Platform::UI::Image> _patternImage;
    Platform::Engine::Ref<Platform::UI::Text> _timeLeftLabel;

    static void DescribeFields(Platform::Fields::Fields<SeasonOfferMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("_premiumPassWidget", &SeasonOfferMenu::_premiumPassWidget).Required();
        f("_managerWidget", &SeasonOfferMenu::_managerWidget).Required();
        f("_packWidget", &SeasonOfferMenu::_packWidget).Required();
        f("_background", &SeasonOfferMenu::_background);
        f("_patternImage", &SeasonOfferMenu::_patternImage);
        f("_timeLeftLabel", &SeasonOfferMenu::_timeLeftLabel);
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SetSeasonUIAdapter(Season::ISeasonUIAdapter* adapter) { _seasonUIAdapter = adapter; }
    // The pass and manager cards keep their own colours, the pack card takes the offer's.
    void SetData(const Season::SeasonOfferContent& premiumPassOffer, const Season::SeasonOfferContent& managerOffer,
                 const Season::SeasonOfferContent& packOffer, ISeasonOfferMenuEventsListener* listener);
    void Refresh();
    void OnCloseButtonClicked() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    void OnPurchaseSuccessful();
    void RefreshTimeLeft();

    Season::ISeasonUIAdapter* _seasonUIAdapter = nullptr;
    ISeasonOfferMenuEventsListener* _listener = nullptr;
    int purchaseListeners[3] = {0, 0, 0};
};

// The one post-season offer. A sale or the close button goes to the listener, which hides the menu.
class PostSeasonOfferMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<ShopPostSeasonOfferWidget> _packWidget;

    static void DescribeFields(Platform::Fields::Fields<PostSeasonOfferMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("_packWidget", &PostSeasonOfferMenu::_packWidget).Required();
    }

    void Inject(Platform::DI::DiContainer& container) override;
    void SetListener(IPostSeasonOfferMenuEventsListener* listener) { _listener = listener; }
    void Refresh();
    void OnCloseButtonClicked() override;

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void TickInternal(float deltaTime) override;

private:
    IPostSeasonOfferMenuEventsListener* _listener = nullptr;
    int purchaseListener = 0;
};

// Shows the season offer menu with its opener's close callback, run once the menu has hidden.
class SeasonOfferMenuController : public MenuController<SeasonOfferMenu>,
                                  public ISeasonOfferMenuController,
                                  public ISeasonOfferMenuEventsListener {
public:
    void ShowMenu(const Season::SeasonOfferContent& premiumPassOffer, const Season::SeasonOfferContent& managerOffer,
                  const Season::SeasonOfferContent& packOffer, std::function<void()> onClose) override;
    void OnCloseButtonClick() override { HideMenu(); }
    void OnPurchaseSuccessful() override { HideMenu(); }
    bool IsVisible() const override { return menu && menu->IsVisible(); }
    void Hide() override {
        if (IsVisible()) HideMenu();
    }

protected:
    void PostHide() override;

private:
    std::function<void()> _onClose;
};

// Shows the post-season offer menu. Every opening gives its own close callback (none from the main menu's
// button), so one given at start-up is not run again at a later close.
class PostSeasonOfferMenuController : public MenuController<PostSeasonOfferMenu>,
                                      public IPostSeasonOfferMenuController,
                                      public IPostSeasonOfferMenuEventsListener {
public:
    void ShowMenu(std::function<void()> onClose) override;
    void OnPurchaseSuccessful() override { HideMenu(); }
    void OnCloseButtonClick() override { HideMenu(); }
    bool IsVisible() const override { return menu && menu->IsVisible(); }
    void Hide() override {
        if (IsVisible()) HideMenu();
    }

protected:
    void InitializeInternal() override {
        if (menu) menu->SetListener(this);
    }
    void PreShow() override;
    void PostHide() override;

private:
    std::function<void()> _onClose;
};

} // namespace Tamsel::Brovan::Game::UI
