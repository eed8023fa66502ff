/*
 * Assembles tween sequences that show, hide, move, scale or resize a UI element. A helper first
 * reads the position or size it must keep, then builds a sequence whose callbacks set the starting
 * state, where there is one, when it plays. Callbacks hold a Ref and look the component up again,
 * because the element may be gone by then. The pieces are added in order: switches and fade, then
 * the joined move or resize, then the deactivation.
 */
#include "Core/Game/UI/UIAnimations.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/LayoutElement.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/UITweens.h"

namespace Tamsel::Core::UI {

using Platform::Engine::Ref;
using Platform::Tween::Ease;
using Platform::Tween::Tweens;
using Platform::UI::LayoutElement;
using Platform::UI::RectTransform;
using Platform::UI::UITweens;
using Sequence = UIAnimations::Sequence;
using CanvasGroup = UIAnimations::CanvasGroup;

namespace {

Sequence NewSequence(CanvasGroup& group) {
    Sequence sequence = Sequence::Create(group.world());
    sequence.SetLink(group.aliveHandle());
    return sequence;
}

RectTransform* RectOf(const CanvasGroup& group) { return group.gameObject().GetComponent<RectTransform>(); }
LayoutElement* LayoutOf(const CanvasGroup& group) { return group.gameObject().GetComponent<LayoutElement>(); }

void SetActive(const Ref<CanvasGroup>& group, bool active) {
    if (CanvasGroup* g = group.Get()) g->gameObject().SetActive(active);
}

void SetAlpha(const Ref<CanvasGroup>& group, float alpha) {
    if (CanvasGroup* g = group.Get()) g->alpha = alpha;
}

// Where the box goes at the start, and the tween that takes it on; nothing for an element without a box.
void PlaceAndMove(Sequence& sequence, CanvasGroup& group, glm::vec2 start, glm::vec2 end, float duration) {
    RectTransform* rect = RectOf(group);
    if (!rect) return;
    const Ref<RectTransform> r(rect);
    // Inserted at time 0 rather than appended: after Fading the sequence already holds a whole
    // fade, and an appended callback would place the box only when that fade ends.
    sequence.InsertCallback(0.0f, [r, start] {
        if (RectTransform* box = r.Get()) box->SetAnchoredPosition(start);
    });
    // Join sets the move beside the tween appended last, here the fade, so the two run together.
    sequence.Join(UITweens::AnchorPos(*rect, end, duration));
}

void SizeAndResize(Sequence& sequence, CanvasGroup& group, glm::vec2 start, glm::vec2 end, float duration) {
    // Without a box nothing is added, so ResizeHorizontal and ResizeVertical then return a
    // sequence with no steps, while the fading helpers still fade.
    RectTransform* rect = RectOf(group);
    if (!rect) return;
    const Ref<RectTransform> r(rect);
    sequence.InsertCallback(0.0f, [r, start] {
        if (RectTransform* box = r.Get()) box->SetSizeDelta(start);
    });
    sequence.Join(UITweens::Size(*rect, end, duration));
}

// An element that shows or goes with its alpha: the start's switches, the fade, and what joins it.
Sequence Fading(CanvasGroup& group, bool appear, float duration) {
    const Ref<CanvasGroup> g(&group);
    Sequence sequence = NewSequence(group);
    // Appearing, the object is made active and its alpha put to 0 in one callback, so it is not
    // seen at its old alpha. Disappearing, the alpha goes to 1 first, so a half-faded element
    // jumps to opaque before it fades.
    sequence.AppendCallback([g, appear] {
        if (appear) SetActive(g, true);
        SetAlpha(g, appear ? 0.0f : 1.0f);
    });
    sequence.Append(UITweens::Fade(group, appear ? 1.0f : 0.0f, duration));
    return sequence;
}

// Call this last: the callback is appended to what the sequence holds so far, and a tween appended
// later would run on an inactive object.
void DeactivateAtEnd(Sequence& sequence, CanvasGroup& group) {
    const Ref<CanvasGroup> g(&group);
    sequence.AppendCallback([g] { SetActive(g, false); });
}

// The zero given without a box is not used as a place, since PlaceAndMove then adds no step.
glm::vec2 PositionNow(const CanvasGroup& group) {
    const RectTransform* rect = RectOf(group);
    return rect ? rect->anchoredPosition() : glm::vec2(0.0f);
}

glm::vec2 SizeNow(const CanvasGroup& group) {
    const RectTransform* rect = RectOf(group);
    return rect ? rect->sizeDelta() : glm::vec2(0.0f);
}

Sequence ResizeLayout(CanvasGroup& group, glm::vec2 start, glm::vec2 end, float duration) {
    Sequence sequence = NewSequence(group);
    LayoutElement* element = LayoutOf(group);
    if (!element) return sequence;
    const Ref<LayoutElement> e(element);
    sequence.AppendCallback([e, start] {
        if (LayoutElement* layout = e.Get()) layout->SetPreferredSize(start);
    });
    sequence.Append(UITweens::PreferredSize(*element, end, duration));
    return sequence;
}

} // namespace

Sequence UIAnimations::FadeIn(CanvasGroup& group, float duration) {
    const Ref<CanvasGroup> g(&group);
    Sequence sequence = NewSequence(group);
    sequence.AppendCallback([g] { SetActive(g, true); }).Append(UITweens::Fade(group, 1.0f, duration));
    return sequence;
}

Sequence UIAnimations::FadeOut(CanvasGroup& group, float duration) {
    Sequence sequence = NewSequence(group);
    sequence.Append(UITweens::Fade(group, 0.0f, duration));
    DeactivateAtEnd(sequence, group);
    return sequence;
}

// Both heights are absolute and only x is kept. With the box at (30, 5), startY -200 and finalY 0,
// it goes from (30, -200) to (30, 0); the 5 is not used.
Sequence UIAnimations::AppearVertical(CanvasGroup& group, float startY, float finalY, float duration) {
    const float x = PositionNow(group).x;
    Sequence sequence = Fading(group, true, duration);
    PlaceAndMove(sequence, group, {x, startY}, {x, finalY}, duration);
    return sequence;
}

Sequence UIAnimations::AppearHorizontal(CanvasGroup& group, float startX, float finalX, float duration) {
    const float y = PositionNow(group).y;
    Sequence sequence = Fading(group, true, duration);
    PlaceAndMove(sequence, group, {startX, y}, {finalX, y}, duration);
    return sequence;
}

// Here the heights are offsets. With the box at (30, 100), startY 0 and finalY -200, it goes from
// (30, 100) to (30, -100) and is left there, so a second call without a reset would start from
// -100.
Sequence UIAnimations::DisappearVertical(CanvasGroup& group, float startY, float finalY, float duration) {
    const glm::vec2 now = PositionNow(group);
    Sequence sequence = Fading(group, false, duration);
    PlaceAndMove(sequence, group, now + glm::vec2(0.0f, startY), now + glm::vec2(0.0f, finalY), duration);
    DeactivateAtEnd(sequence, group);
    return sequence;
}

Sequence UIAnimations::DisappearHorizontal(CanvasGroup& group, float startX, float finalX, float duration) {
    const glm::vec2 now = PositionNow(group);
    Sequence sequence = Fading(group, false, duration);
    PlaceAndMove(sequence, group, now + glm::vec2(startX, 0.0f), now + glm::vec2(finalX, 0.0f), duration);
    DeactivateAtEnd(sequence, group);
    return sequence;
}

Sequence UIAnimations::BouncyScaleIn(CanvasGroup& group, float bounciness, float duration) {
    const Ref<CanvasGroup> g(&group);
    Sequence sequence = NewSequence(group);
    sequence
        .AppendCallback([g] {
            SetActive(g, true);
            if (CanvasGroup* c = g.Get()) c->transform().localScale = glm::vec3(0.0f);
        })
        .Append(Tweens::Scale(group.transform(), glm::vec3(1.0f), duration).SetEase(Ease::OutBack, bounciness));
    return sequence;
}

// The scale is left at 0. FadeIn and the Appear helpers do not set the scale, so BouncyScaleIn is
// the helper here that brings the element back to size.
Sequence UIAnimations::BouncyScaleOut(CanvasGroup& group, float bounciness, float duration) {
    const Ref<CanvasGroup> g(&group);
    Sequence sequence = NewSequence(group);
    sequence
        .AppendCallback([g] {
            if (CanvasGroup* c = g.Get()) c->transform().localScale = glm::vec3(1.0f);
        })
        .Append(Tweens::Scale(group.transform(), glm::vec3(0.0f), duration).SetEase(Ease::InBack, bounciness));
    DeactivateAtEnd(sequence, group);
    return sequence;
}

Sequence UIAnimations::ResizeHorizontal(CanvasGroup& group, float startWidth, float finalWidth, float duration) {
    const float height = SizeNow(group).y;
    Sequence sequence = NewSequence(group);
    SizeAndResize(sequence, group, {startWidth, height}, {finalWidth, height}, duration);
    return sequence;
}

Sequence UIAnimations::ResizeVertical(CanvasGroup& group, float startHeight, float finalHeight, float duration) {
    const float width = SizeNow(group).x;
    Sequence sequence = NewSequence(group);
    SizeAndResize(sequence, group, {width, startHeight}, {width, finalHeight}, duration);
    return sequence;
}

// The preferred height is both start and end, so only the width changes. Without a layout element
// the 0 goes unused, as ResizeLayout adds no step.
Sequence UIAnimations::ResizeHorizontalLayout(CanvasGroup& group, float startWidth, float finalWidth, float duration) {
    const LayoutElement* element = LayoutOf(group);
    const float height = element ? element->preferredHeight() : 0.0f;
    return ResizeLayout(group, {startWidth, height}, {finalWidth, height}, duration);
}

Sequence UIAnimations::ResizeVerticalLayout(CanvasGroup& group, float startHeight, float finalHeight, float duration) {
    const LayoutElement* element = LayoutOf(group);
    const float width = element ? element->preferredWidth() : 0.0f;
    return ResizeLayout(group, {width, startHeight}, {width, finalHeight}, duration);
}

Sequence UIAnimations::AppearResizingHorizontal(CanvasGroup& group, float startWidth, float finalWidth,
                                                float duration) {
    const float height = SizeNow(group).y;
    Sequence sequence = Fading(group, true, duration);
    SizeAndResize(sequence, group, {startWidth, height}, {finalWidth, height}, duration);
    return sequence;
}

// The box keeps finalWidth after the object is inactive; AppearResizingHorizontal sets its own
// start width, so it does not depend on what is left here.
Sequence UIAnimations::DisappearResizingHorizontal(CanvasGroup& group, float startWidth, float finalWidth,
                                                   float duration) {
    const float height = SizeNow(group).y;
    Sequence sequence = Fading(group, false, duration);
    SizeAndResize(sequence, group, {startWidth, height}, {finalWidth, height}, duration);
    DeactivateAtEnd(sequence, group);
    return sequence;
}

} // namespace Tamsel::Core::UI
