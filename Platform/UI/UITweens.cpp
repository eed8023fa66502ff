#include "Platform/UI/UITweens.h"

#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/CanvasGroup.h"

namespace Platform::UI {

Tween::Tween UITweens::Fade(CanvasGroup& group, float alpha, float duration) {
    CanvasGroup* g = &group;
    Tween::Tween tween = Tween::Tweens::To(
        group.world(), [g] { return g->alpha; }, [g](float value) { g->alpha = value; }, alpha, duration);
    tween.SetLink(group.aliveHandle());
    return tween;
}

} // namespace Platform::UI
