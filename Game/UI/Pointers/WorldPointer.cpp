/*
 * Moves the city marker and sets its animator's visibility. A show or a hide is one sequence:
 * change the marker, wait HOLD_SECONDS, call back. The wait is a fixed time and does not follow
 * the animation's real length. Both begin with NewSequence, so the latest request replaces the one
 * before.
 */
#include "Game/UI/Pointers/WorldPointer.h"

namespace Tamsel::Brovan::Game::UI {

bool WorldPointer::IsVisible() const {
    const Platform::Engine::Animator* pointer = animator.Get();
    return pointer && pointer->GetBool(IS_VISIBLE);
}

Platform::Tween::Sequence WorldPointer::NewSequence() {
    m_sequence.Kill(false);
    m_sequence = Platform::Tween::Sequence::Create(gameObject().world());
    m_sequence.SetId(TWEEN_ID);
    // The steps capture this, so the sequence is tied to the component's life.
    m_sequence.SetLink(aliveHandle());
    return m_sequence;
}

void WorldPointer::Show(glm::vec3 worldPoint, std::function<void()> onFinished) {
    NewSequence()
        .AppendCallback([this, worldPoint] {
            gameObject().transform().SetPosition(worldPoint);
            if (Platform::Engine::Animator* pointer = animator.Get()) pointer->SetBool(IS_VISIBLE, true);
        })
        .AppendInterval(HOLD_SECONDS)
        .AppendCallback([onFinished = std::move(onFinished)] {
            // Calling an empty std::function would throw.
            if (onFinished) onFinished();
        });
}

void WorldPointer::Hide(std::function<void()> onFinished) {
    NewSequence()
        .AppendCallback([this] {
            if (Platform::Engine::Animator* pointer = animator.Get()) pointer->SetBool(IS_VISIBLE, false);
        })
        .AppendInterval(HOLD_SECONDS)
        .AppendCallback([onFinished = std::move(onFinished)] {
            if (onFinished) onFinished();
        });
}

} // namespace Tamsel::Brovan::Game::UI
