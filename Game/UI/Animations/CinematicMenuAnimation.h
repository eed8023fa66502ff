#pragma once

#include "Game/UI/Animations/MenuAnimation.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/AnimationClip.h"
#include "Platform/Engine/Animator.h"

namespace Tamsel::Brovan::Game::UI {

// A menu played by the animator on its object, through the states "Show" and "Hide"; the sequences wait for
// the clips' lengths (none without a clip).
class CinematicMenuAnimation : public MenuAnimation {
public:
    static constexpr const char* SHOW_STATE_NAME = "Show";
    static constexpr const char* HIDE_STATE_NAME = "Hide";
    static constexpr float DEFAULT_SEQUENCE_INTERVAL = 0.0f;

    Platform::Tween::AnimationClip showAnimationClip;
    Platform::Tween::AnimationClip hideAnimationClip;

    static void DescribeFields(Platform::Fields::Fields<CinematicMenuAnimation>& f) {
        f("showAnimationClip", &CinematicMenuAnimation::showAnimationClip);
        f("hideAnimationClip", &CinematicMenuAnimation::hideAnimationClip);
    }

    // Takes the animator of its object.
    void Initialize() override;
    void Dispose() override;
    // Activates the object, plays "Show", waits the show clip.
    Platform::Tween::Sequence Show() override;
    // Plays "Hide", waits the hide clip, deactivates the object.
    Platform::Tween::Sequence Hide() override;
    float ShowAnimationLength() const override { return Length(showAnimationClip); }

private:
    static float Length(const Platform::Tween::AnimationClip& clip);
    void Play(const char* state);

    Platform::Engine::Ref<Platform::Engine::Animator> animator;
};

} // namespace Tamsel::Brovan::Game::UI
