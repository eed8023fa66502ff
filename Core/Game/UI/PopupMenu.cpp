/*
 * Builds a popup's show and hide animations as tween sequences and returns them to the caller. The
 * fade and the scale are each added only if their canvas group is there, so a popup with neither
 * returns a sequence with nothing added.
 */
#include "Core/Game/UI/PopupMenu.h"

#include "Core/Game/UI/UIAnimations.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Core::UI {

Platform::Tween::Sequence PopupMenu::ShowInternal() {
    Platform::Tween::Sequence sequence = NewSequence();
    if (Platform::UI::CanvasGroup* group = canvasGroup())
        sequence.Append(UIAnimations::FadeIn(*group, AnimationSeconds));
    // Joined rather than appended, so the scale runs during the fade and both take 0.2 s together,
    // not 0.4 s.
    if (Platform::UI::CanvasGroup* content = contentArea.Get())
        sequence.Join(UIAnimations::BouncyScaleIn(*content, Bounciness, AnimationSeconds));
    return sequence;
}

Platform::Tween::Sequence PopupMenu::HideInternal() {
    Platform::Tween::Sequence sequence = NewSequence();
    if (Platform::UI::CanvasGroup* group = canvasGroup())
        sequence.Append(UIAnimations::FadeOut(*group, AnimationSeconds));
    if (Platform::UI::CanvasGroup* content = contentArea.Get())
        sequence.Join(UIAnimations::BouncyScaleOut(*content, Bounciness, AnimationSeconds));
    return sequence;
}

} // namespace Tamsel::Core::UI
