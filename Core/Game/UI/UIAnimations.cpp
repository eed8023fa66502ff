#include "Core/Game/UI/UIAnimations.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/UITweens.h"

namespace Tamsel::Core::UI {

using Platform::Tween::Ease;
using Platform::Tween::Sequence;
using Platform::Tween::Tweens;
using Platform::UI::CanvasGroup;
using Platform::UI::UITweens;

namespace {

Sequence NewSequence(CanvasGroup& group) {
    Sequence sequence = Sequence::Create(group.world());
    sequence.SetLink(group.aliveHandle());
    return sequence;
}

} // namespace

Sequence UIAnimations::FadeIn(CanvasGroup& group, float duration) {
    CanvasGroup* g = &group;
    Sequence sequence = NewSequence(group);
    sequence.AppendCallback([g] { g->gameObject().SetActive(true); }).Append(UITweens::Fade(group, 1.0f, duration));
    return sequence;
}

Sequence UIAnimations::FadeOut(CanvasGroup& group, float duration) {
    CanvasGroup* g = &group;
    Sequence sequence = NewSequence(group);
    sequence.Append(UITweens::Fade(group, 0.0f, duration)).AppendCallback([g] { g->gameObject().SetActive(false); });
    return sequence;
}

Sequence UIAnimations::BouncyScaleIn(CanvasGroup& group, float bounciness, float duration) {
    CanvasGroup* g = &group;
    Sequence sequence = NewSequence(group);
    sequence
        .AppendCallback([g] {
            g->gameObject().SetActive(true);
            g->transform().localScale = glm::vec3(0.0f);
        })
        .Append(Tweens::Scale(group.transform(), glm::vec3(1.0f), duration).SetEase(Ease::OutBack, bounciness));
    return sequence;
}

Sequence UIAnimations::BouncyScaleOut(CanvasGroup& group, float bounciness, float duration) {
    CanvasGroup* g = &group;
    Sequence sequence = NewSequence(group);
    sequence.AppendCallback([g] { g->transform().localScale = glm::vec3(1.0f); })
        .Append(Tweens::Scale(group.transform(), glm::vec3(0.0f), duration).SetEase(Ease::InBack, bounciness))
        .AppendCallback([g] { g->gameObject().SetActive(false); });
    return sequence;
}

Sequence UIAnimations::AppearHorizontal(CanvasGroup& group, float startX, float finalX, float duration) {
    CanvasGroup* g = &group;
    const float y = group.transform().localPosition.y;
    Sequence sequence = NewSequence(group);
    sequence
        .AppendCallback([g, startX, y] {
            g->gameObject().SetActive(true);
            g->alpha = 0.0f;
            g->transform().localPosition.x = startX;
            g->transform().localPosition.y = y;
        })
        .Append(UITweens::Fade(group, 1.0f, duration))
        .Join(Tweens::MoveX(group.transform(), finalX, duration));
    return sequence;
}

Sequence UIAnimations::DisappearHorizontal(CanvasGroup& group, float startX, float finalX, float duration) {
    CanvasGroup* g = &group;
    const float x = group.transform().localPosition.x;
    Sequence sequence = NewSequence(group);
    sequence
        .AppendCallback([g, x, startX] {
            g->alpha = 1.0f;
            g->transform().localPosition.x = x + startX;
        })
        .Append(UITweens::Fade(group, 0.0f, duration))
        .Join(Tweens::MoveX(group.transform(), x + finalX, duration))
        .AppendCallback([g] { g->gameObject().SetActive(false); });
    return sequence;
}

} // namespace Tamsel::Core::UI
