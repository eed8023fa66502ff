/*
 * Wraps animator states in tween sequences so that an owner can wait for them like any other menu
 * animation. Initialize must run before a sequence plays, or the animator reference is empty and
 * only the waits and the switching of the object remain.
 */
#include "Game/UI/Animations/CinematicMenuAnimation.h"

#include "Platform/Engine/Animator.h"

namespace Tamsel::Brovan::Game::UI {

float CinematicMenuAnimation::Length(const Platform::Tween::AnimationClip& clip) {
    return clip.IsEmpty() ? DEFAULT_SEQUENCE_INTERVAL : clip.length;
}

void CinematicMenuAnimation::Initialize() { animator = gameObject().GetComponent<Platform::Engine::Animator>(); }

void CinematicMenuAnimation::Dispose() { animator = {}; }

void CinematicMenuAnimation::Play(const char* state) {
    // Looked up when the callback fires, so a Dispose between building and playing a sequence
    // simply skips the state.
    if (Platform::Engine::Animator* played = animator.Get()) played->Play(state);
}

Platform::Tween::Sequence CinematicMenuAnimation::Show() {
    Platform::Tween::Sequence sequence = NewSequence();
    // The callbacks hold a plain this; the link set in NewSequence ends the sequence with the
    // object, before they could outlive it.
    sequence.AppendCallback([this] { gameObject().SetActive(true); })
        .AppendCallback([this] { Play(SHOW_STATE_NAME); })
        .AppendInterval(Length(showAnimationClip));
    return sequence;
}

Platform::Tween::Sequence CinematicMenuAnimation::Hide() {
    Platform::Tween::Sequence sequence = NewSequence();
    // Deactivation comes last, or the object would vanish before the hide clip had been seen.
    sequence.AppendCallback([this] { Play(HIDE_STATE_NAME); })
        .AppendInterval(Length(hideAnimationClip))
        .AppendCallback([this] { gameObject().SetActive(false); });
    return sequence;
}

} // namespace Tamsel::Brovan::Game::UI
