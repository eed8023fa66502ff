#pragma once

#include "Platform/Engine/Color.h"
#include "Platform/Engine/IBeginDragHandler.h"
#include "Platform/Engine/IEndDragHandler.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/ScrollRect.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

// Hears the pages of a PaginationScroll.
class IPaginationScrollHandler {
public:
    virtual ~IPaginationScrollHandler() = default;
    // The view moved (normalised horizontal position).
    virtual void OnScroll(float position) = 0;
    // A page became the selected one: after a swipe settled on it, or Select.
    virtual void OnSelect(int index) = 0;
};

// A horizontal scroll view that pages: the active children of its scroll view's content are the pages, and a
// released drag settles on one of them (the next or previous one once the drag went past a share of a page).
// Sits beside the ScrollRect on the same object, so that the drags reach both.
class PaginationScroll : public Platform::Engine::ClonableComponent<PaginationScroll>,
                         public Platform::Engine::IBeginDragHandler,
                         public Platform::Engine::IEndDragHandler {
public:
    static constexpr float REFRESH_DELAY = 0.1f;
    static constexpr float FADE_DURATION = 0.1f;
    static constexpr float SETTLE_DURATION = 0.2f;

    Platform::Engine::Ref<Platform::UI::ScrollRect> scrollRect;
    // Faded in by Refresh; none, the pages show at once.
    Platform::Engine::Ref<Platform::UI::CanvasGroup> contentGroup;
    // One dot per page is cloned beside it; none, no dots.
    Platform::Engine::Ref<Platform::UI::Image> dotTemplate;
    Platform::Engine::Color32 dotColor{255, 255, 255, 96};
    Platform::Engine::Color32 selectedDotColor{255, 255, 255, 255};
    // The share of a page a drag must cover to turn it.
    float swipeThreshold = 0.1f;

    static void DescribeFields(Platform::Fields::Fields<PaginationScroll>& f) {
        f("scrollRect", &PaginationScroll::scrollRect).Required();
        f("contentGroup", &PaginationScroll::contentGroup);
        f("dotTemplate", &PaginationScroll::dotTemplate);
        f("dotColor", &PaginationScroll::dotColor);
        f("selectedDotColor", &PaginationScroll::selectedDotColor);
        f("swipeThreshold", &PaginationScroll::swipeThreshold).Range(0, 1);
    }

    PaginationScroll() = default;
    // A copy has no handler and no pages seen yet.
    PaginationScroll(const PaginationScroll& other);

    // The handler outlives its pages or clears itself (SetHandler(nullptr)) when it goes.
    void SetHandler(IPaginationScrollHandler* handler);
    // The pages changed: hidden, then after a moment back at the first page, dots set, page 0 selected, faded in.
    void Refresh();
    // Moves to the page at once and selects it; an index outside the pages does nothing.
    void Select(int index);
    int CurrentPage() const { return currentPage; }
    int PageCount() const;
    // Where the view stands with that page in its middle (normalised horizontal position).
    float PagePosition(int index) const;
    // The object the pages are children of; null without a scroll view or content.
    Platform::Engine::SceneObject* Content() const;

    void OnBeginDrag(Platform::Engine::PointerEventData& eventData) override;
    void OnEndDrag(Platform::Engine::PointerEventData& eventData) override;

protected:
    void OnDestroy() override;

private:
    std::vector<Platform::Engine::SceneObject*> Pages() const;
    int NearestPage(float position) const;
    void SetSelected(int index);
    void RefreshDots();
    void KillTweens();

    IPaginationScrollHandler* handler = nullptr;
    int currentPage = -1;
    int dragStartPage = -1;
    float dragStartPosition = 0.0f;
    int scrollListener = 0;
    Platform::Tween::Tween settle;
    Platform::Tween::Sequence refresh;
    std::vector<Platform::Engine::Ref<Platform::UI::Image>> dots;
};

} // namespace Tamsel::Brovan::Game::UI
