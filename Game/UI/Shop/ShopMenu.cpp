/*
 * Drives the shop's sections through the life of the menu and scrolls to the one asked for.
 * FocusOnTarget turns a target into a rectangle and ScrollToTarget moves there; while the menu is
 * hidden, an animated scroll is parked in scrollTarget until PostShow takes it up. A section's
 * select event leads to the same scroll. PreShow refreshes the sections and then forces a layout
 * pass, so that scroll positions are worked out from up-to-date boxes.
 */
#include "Game/UI/Shop/ShopMenu.h"

#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Utils/UIExtensions.h"
#include "Platform/Engine/Log.h"
#include "Platform/UI/Canvas.h"

namespace Tamsel::Brovan::Game::UI {

// A target past the end of tabContents gives null, as does an empty slot, so callers have to
// check.
ShopTabBaseContent* ShopMenu::Section(eFocusTarget target) const {
    const auto index = static_cast<std::size_t>(target);
    return index < tabContents.size() ? tabContents[index].Get() : nullptr;
}

void ShopMenu::FocusOnTarget(eFocusTarget target) {
    Platform::UI::RectTransform* rectangle = nullptr;
    // The no-ads offer is a card within the sales section and not a section of its own. It is
    // looked up by name, and if it is not there the section's first card is used instead.
    if (target == eFocusTarget::NO_ADS) {
        if (const ShopTabBaseContent* first = Section(eFocusTarget::SALES)) {
            ShopBaseWidget* widget = first->GetChildWidgetByName(NO_ADS_WIDGET);
            if (!widget) widget = first->GetChildWidget(0);
            if (widget) rectangle = widget->rectTransform();
        }
    } else if (const ShopTabBaseContent* section = Section(target)) {
        rectangle = section->rectTransform();
    }
    if (!rectangle) {
        Platform::Engine::Log::Warning("#UI# The shop has nothing to focus on for target " +
                                       std::to_string(static_cast<int>(target)));
        return;
    }
    ScrollToTarget(rectangle, false);
}

void ShopMenu::ScrollToTarget(Platform::UI::RectTransform* target, bool instant) {
    Platform::UI::ScrollRect* view = scrollRect.Get();
    if (!target || !view) return;
    // Only the latest request is kept while the menu is hidden. An instant scroll skips this and
    // moves the view even then.
    if (!instant && !IsVisible()) {
        scrollTarget = target;
        return;
    }
    // A new scroll takes over from one still running.
    if (scrolling.IsValid()) scrolling.Kill();
    // Ends the view's own motion, which would otherwise go on working against the new position.
    view->StopMovement();
    if (instant) {
        view->SetVerticalNormalizedPosition(UIExtensions::GetScrollToTopPos(*view, *target));
        return;
    }
    scrolling = UIExtensions::ScrollToTop(*view, *target, SCROLL_DURATION);
}

void ShopMenu::Refresh() {
    for (const auto& section : tabContents)
        if (ShopTabBaseContent* found = section.Get()) found->Refresh();
    // Cards that came or went change the sections' boxes.
    Platform::UI::Canvas::ForceUpdateCanvases(world());
}

void ShopMenu::InitializeInternal() {
    BrovanMenu::InitializeInternal();
    if (BackgroundParallax* background = _backgroundParallax.Get()) background->Initialize();
    for (const auto& section : tabContents)
        if (ShopTabBaseContent* found = section.Get()) found->Initialize();
}

void ShopMenu::DisposeInternal() {
    // The tween moves the scroll view, so it is stopped before the sections are disposed.
    if (scrolling.IsValid()) scrolling.Kill();
    for (const auto& section : tabContents)
        if (ShopTabBaseContent* found = section.Get()) found->Dispose();
    BrovanMenu::DisposeInternal();
}

void ShopMenu::SubscribeToEventsInternal() {
    BrovanMenu::SubscribeToEventsInternal();
    selectListeners.clear();
    for (const auto& section : tabContents) {
        ShopTabBaseContent* found = section.Get();
        if (!found) continue;
        found->SubscribeToEvents();
        ShopTabBaseContent::SelectEvent* select = found->onContentSelect();
        selectListeners.push_back(select ? select->AddListener([this](ShopTabBaseContent& selected) {
            ScrollToTarget(selected.rectTransform(), false);
        })
                                         : 0);
    }
}

void ShopMenu::UnSubscribeToEventsInternal() {
    BrovanMenu::UnSubscribeToEventsInternal();
    for (std::size_t i = 0; i < tabContents.size(); ++i) {
        ShopTabBaseContent* found = tabContents[i].Get();
        if (!found) continue;
        found->UnSubscribeToEvents();
        if (ShopTabBaseContent::SelectEvent* select = found->onContentSelect(); select && i < selectListeners.size())
            select->RemoveListener(selectListeners[i]);
    }
    selectListeners.clear();
}

void ShopMenu::PreShow() {
    BrovanMenu::PreShow();
    Refresh();
}

void ShopMenu::PostShow() {
    if (Platform::UI::RectTransform* target = scrollTarget.Get()) {
        // Cleared before the call, because ScrollToTarget may park a target again and
        // IsScrolling() counts a parked target as a scroll.
        scrollTarget = nullptr;
        ScrollToTarget(target, false);
    }
    Platform::UI::Canvas::ForceUpdateCanvases(world());
    RefreshHeader();
}

void ShopMenu::PostHide() {
    BrovanMenu::PostHide();
    RefreshHeader();
}

void ShopMenu::TickInternal(float deltaTime) {
    BrovanMenu::TickInternal(deltaTime);
    for (const auto& section : tabContents)
        if (ShopTabBaseContent* found = section.Get()) found->Tick(deltaTime);
}

void ShopMenu::RefreshHeader() {
    if (_uISystem) _uISystem->Header().Refresh();
}

} // namespace Tamsel::Brovan::Game::UI
