/*
 * Makes a horizontal scroll view settle on one page at a time and shows a dot per page. Pages are
 * the active children of the content, and each has a normalized scroll position at which it is
 * centred. A drag ends in a tween to the chosen page, while Select jumps there at once; both
 * report the page through SetSelected, which also recolours the dots. Call Refresh after the pages
 * change: it forgets the selection, then selects the first page and fades the content in.
 */
#include "Game/UI/Widgets/PaginationScroll.h"

#include "Platform/Engine/World.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UITweens.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace Tamsel::Brovan::Game::UI {

using Platform::Engine::Ref;
using Platform::Engine::SceneObject;
using Platform::UI::RectTransform;
using Platform::UI::ScrollRect;

// Copies only the references and settings. Handler, scroll listener, dots and running tweens
// belong to the original and are left out.
PaginationScroll::PaginationScroll(const PaginationScroll& other)
    : ClonableComponent(other), scrollRect(other.scrollRect), contentGroup(other.contentGroup),
      dotTemplate(other.dotTemplate), dotColor(other.dotColor), selectedDotColor(other.selectedDotColor),
      swipeThreshold(other.swipeThreshold) {}

void PaginationScroll::SetHandler(IPaginationScrollHandler* next) {
    // The old listener goes before the new one is added, so the view never calls twice. Passing
    // null only detaches, which is how OnDestroy uses it.
    if (ScrollRect* view = scrollRect.Get(); view && scrollListener)
        view->onValueChanged.RemoveListener(scrollListener);
    scrollListener = 0;
    handler = next;
    if (ScrollRect* view = scrollRect.Get(); view && handler)
        scrollListener = view->onValueChanged.AddListener([this](float x, float) {
            if (handler) handler->OnScroll(x);
        });
}

void PaginationScroll::OnDestroy() {
    KillTweens();
    SetHandler(nullptr);
}

SceneObject* PaginationScroll::Content() const {
    const ScrollRect* view = scrollRect.Get();
    RectTransform* content = view ? view->content.Get() : nullptr;
    return content ? &content->gameObject() : nullptr;
}

// Inactive children don't count, so indices shift when a page is hidden: with A, hidden B and C,
// page 1 is C. The list is built anew on each call and follows such changes.
std::vector<SceneObject*> PaginationScroll::Pages() const {
    std::vector<SceneObject*> pages;
    if (SceneObject* content = Content())
        for (const auto& child : content->children())
            if (child->activeSelf() && child->GetComponent<RectTransform>()) pages.push_back(child.get());
    return pages;
}

int PaginationScroll::PageCount() const { return static_cast<int>(Pages().size()); }

// Gives the scroll position from 0 to 1 that centres the page. With content 3000 wide, a view of
// 1000 and a page centred 1500 from the content's left edge, it is (1500 - 500) / 2000 = 0.5.
// Content no wider than the view can't scroll and gives 0, as does an invalid index.
float PaginationScroll::PagePosition(int index) const {
    const std::vector<SceneObject*> pages = Pages();
    const ScrollRect* view = scrollRect.Get();
    if (!view || index < 0 || index >= static_cast<int>(pages.size())) return 0.0f;
    const RectTransform* content = view->content.Get();
    const RectTransform* viewport = view->viewport ? view->viewport.Get() : view->GetComponent<RectTransform>();
    if (!content || !viewport) return 0.0f;
    // On the screen: the ratios are the same in any space.
    const Platform::Engine::Rect box = content->worldRect();
    const Platform::Engine::Rect seen = viewport->worldRect();
    const float scrollable = box.width - seen.width;
    if (scrollable <= 0.0f) return 0.0f;
    const float centre = pages[index]->GetComponent<RectTransform>()->worldRect().center().x;
    // Measured from the content's own left edge, so the result doesn't depend on how far the view
    // is scrolled now.
    const float offset = centre - box.xMin() - seen.width * 0.5f;
    return std::clamp(offset / scrollable, 0.0f, 1.0f);
}

// Returns -1 when there are no pages. On a tie the lower index wins, because only a strictly
// smaller distance replaces the best.
int PaginationScroll::NearestPage(float position) const {
    const int count = PageCount();
    int nearest = -1;
    float best = 0.0f;
    for (int i = 0; i < count; ++i) {
        const float distance = std::fabs(PagePosition(i) - position);
        if (nearest < 0 || distance < best) {
            nearest = i;
            best = distance;
        }
    }
    return nearest;
}

void PaginationScroll::OnBeginDrag(Platform::Engine::PointerEventData& /*eventData*/) {
    // A settle still running would pull the view against the drag.
    if (settle.IsValid()) settle.Kill();
    const ScrollRect* view = scrollRect.Get();
    dragStartPosition = view ? view->horizontalNormalizedPosition() : 0.0f;
    // With nothing selected yet, the drag counts from the page nearest to the view.
    dragStartPage = currentPage >= 0 ? currentPage : NearestPage(dragStartPosition);
}

void PaginationScroll::OnEndDrag(Platform::Engine::PointerEventData& /*eventData*/) {
    ScrollRect* view = scrollRect.Get();
    const int count = PageCount();
    if (!view || count == 0) return;
    // Ends the view's own movement, which would otherwise work against the settle tween.
    view->StopMovement();
    const float position = view->horizontalNormalizedPosition();
    int target = NearestPage(position);
    // A short swipe still turns the page: past the threshold share of the way to the neighbour.
    if (target == dragStartPage && dragStartPage >= 0) {
        // With pages at 0, 0.5 and 1 and a threshold of 0.2, a drag from 0 to 0.12 is still
        // nearest to page 0, but passes 0.5 * 0.2 = 0.1 and turns to page 1. At either end the
        // clamp gives the same page, so the span is 0 and nothing turns.
        const int step = position > dragStartPosition ? 1 : -1;
        const int neighbour = std::clamp(dragStartPage + step, 0, count - 1);
        const float pageSpan = std::fabs(PagePosition(neighbour) - PagePosition(dragStartPage));
        if (pageSpan > 0.0f && std::fabs(position - dragStartPosition) >= pageSpan * swipeThreshold) target = neighbour;
    }
    // The tween's callbacks hold this reference instead of the raw pointer, so they do nothing to
    // a view that has been destroyed.
    const Ref<ScrollRect> alive(view);
    settle = Platform::Tween::Tweens::To(
                 view->world(), [alive] { return alive ? alive->horizontalNormalizedPosition() : 0.0f; },
                 [alive](float value) {
                     if (ScrollRect* found = alive.Get()) found->SetHorizontalNormalizedPosition(value);
                 },
                 PagePosition(target), SETTLE_DURATION)
                 .SetEase(Platform::Tween::Ease::OutQuad)
                 .SetLink(aliveHandle());
    // The handler hears of the new page as the slide starts, not when it ends. Falling back to the
    // same page isn't reported.
    if (target != currentPage) SetSelected(target);
}

// Unlike a drag, this reports the page even when it is already selected. An index out of range
// changes nothing.
void PaginationScroll::Select(int index) {
    if (index < 0 || index >= PageCount()) return;
    if (settle.IsValid()) settle.Kill();
    if (ScrollRect* view = scrollRect.Get()) {
        view->StopMovement();
        view->SetHorizontalNormalizedPosition(PagePosition(index));
    }
    SetSelected(index);
}

void PaginationScroll::SetSelected(int index) {
    // Set before the dots are refreshed, as their colours are chosen by it.
    currentPage = index;
    RefreshDots();
    if (handler) handler->OnSelect(index);
}

void PaginationScroll::Refresh() {
    // Also drops a refresh still waiting, so repeated calls select the first page once.
    KillTweens();
    currentPage = -1;
    if (Platform::UI::CanvasGroup* group = contentGroup.Get()) group->alpha = 0.0f;
    refresh = Platform::Tween::Sequence::Create(world());
    refresh.SetLink(aliveHandle());
    refresh.AppendInterval(REFRESH_DELAY);
    // Runs before the fade is reached, so the jump to the first page happens while the content
    // group is transparent. With no pages Select returns early and the selection stays at -1.
    refresh.AppendCallback([this] {
        RefreshDots();
        Select(0);
    });
    if (Platform::UI::CanvasGroup* group = contentGroup.Get())
        refresh.Append(Platform::UI::UITweens::Fade(*group, 1.0f, FADE_DURATION));
}

void PaginationScroll::KillTweens() {
    if (settle.IsValid()) settle.Kill();
    if (refresh.IsValid()) refresh.Kill();
}

void PaginationScroll::RefreshDots() {
    Platform::UI::Image* dot = dotTemplate.Get();
    SceneObject* parent = dot ? dot->gameObject().parent() : nullptr;
    if (!parent) return;
    // The template is only a source for clones; left active it would show as an extra dot.
    dot->gameObject().SetActive(false);
    const int count = PageCount();
    // Dots are kept for the next pages; only as many as pages show.
    while (static_cast<int>(dots.size()) < count) {
        SceneObject& clone = world().Instantiate(dot->gameObject(), parent);
        clone.SetName("dot_" + std::to_string(dots.size()));
        dots.emplace_back(clone.GetComponent<Platform::UI::Image>());
    }
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        Platform::UI::Image* shown = dots[i].Get();
        if (!shown) continue;
        // After going from 5 pages to 3, dots 3 and 4 are switched off and kept for reuse.
        shown->gameObject().SetActive(i < count);
        shown->color = i == currentPage ? selectedDotColor : dotColor;
    }
}

} // namespace Tamsel::Brovan::Game::UI
