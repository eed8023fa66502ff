#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Shop/ShopTabBaseContent.h"
#include "Game/UI/Utils/BackgroundParallax.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/ScrollRect.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

// The shop: one vertical scroll of sections in eFocusTarget order (sales and packs with the no-ads offer,
// managers, builders, lawyer spins, gems) over a scrolling background. It refreshes every card before it
// shows, and scrolls a section's top edge to the top of the view: at once while shown, else once its show has
// played.
class ShopMenu : public BrovanMenu {
public:
    static constexpr const char* NO_ADS_WIDGET = "ShopManagerWidget_NoAds";
    static constexpr float SCROLL_DURATION = 0.2f;

    Platform::Engine::Ref<BackgroundParallax> _backgroundParallax;
    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRect;
    std::vector<Platform::Engine::Ref<ShopTabBaseContent>> tabContents;

    static void DescribeFields(Platform::Fields::Fields<ShopMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("_backgroundParallax", &ShopMenu::_backgroundParallax);
        f("scrollRect", &ShopMenu::scrollRect).Required();
        f("tabContents", &ShopMenu::tabContents);
    }

    void FocusOnTarget(eFocusTarget target);
    void ScrollToTarget(Platform::UI::RectTransform* target, bool instant);
    void Refresh();
    // What waits for the end of the show; none.
    Platform::UI::RectTransform* ScrollTarget() const { return scrollTarget.Get(); }
    ShopTabBaseContent* Section(eFocusTarget target) const;
    // A scroll waits for the show or is under way.
    bool IsScrolling() const { return scrollTarget || (scrolling.IsValid() && scrolling.IsActive()); }

protected:
    void InitializeInternal() override;
    void DisposeInternal() override;
    void SubscribeToEventsInternal() override;
    void UnSubscribeToEventsInternal() override;
    void PreShow() override;
    void PostShow() override;
    void PostHide() override;
    void TickInternal(float deltaTime) override;

private:
    void RefreshHeader();

    Platform::Engine::Ref<Platform::UI::RectTransform> scrollTarget;
    Platform::Tween::Sequence scrolling;
    std::vector<int> selectListeners;
};

} // namespace Tamsel::Brovan::Game::UI
