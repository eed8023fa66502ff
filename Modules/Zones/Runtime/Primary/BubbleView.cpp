#include "Modules/Zones/Runtime/Primary/BubbleView.h"

#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tweens.h"

namespace Tamsel::Brovan::Zones {

using Platform::Tween::Sequence;
using Platform::Tween::Tweens;

BubbleView::BubbleView(const BubbleView& other)
    : ClonableComponent(other), IInjectable(other), audioSource(other.audioSource), audioClips(other.audioClips),
      scaleAnimDuration(other.scaleAnimDuration), showEase(other.showEase), hideEase(other.hideEase),
      scaleMultiplier(other.scaleMultiplier), random(other.random) {}

void BubbleView::Inject(Platform::DI::DiContainer& container) {
    random = container.TryResolve<Platform::Engine::Random>();
}

Sequence BubbleView::GetNewSequence() {
    // Completing applies the old animation's end (a hide still hides) before the new one starts.
    if (lastSequence.IsValid()) lastSequence.Kill(true);
    lastSequence = Sequence::Create(world());
    lastSequence.SetLink(aliveHandle());
    return lastSequence;
}

Sequence BubbleView::Show() {
    // The new sequence first: completing a hide under way makes the bubble invisible, and the show must win.
    Sequence sequence = GetNewSequence();
    gameObject().SetActive(true);
    sequence.Append(Tweens::Scale(transform(), glm::vec3(1.0f) * scaleMultiplier, scaleAnimDuration).SetEase(showEase));
    PlayAudioClip();
    return sequence;
}

Sequence BubbleView::Hide() {
    Sequence sequence = GetNewSequence();
    transform().localScale = glm::vec3(1.0f) * scaleMultiplier;
    sequence.Append(Tweens::Scale(transform(), glm::vec3(0.0f), scaleAnimDuration).SetEase(hideEase));
    sequence.AppendCallback([this] { gameObject().SetActive(false); });
    return sequence;
}

void BubbleView::PlayAudioClip() {
    Platform::Engine::AudioSource* source = Source();
    if (!source || audioClips.empty()) return;
    Platform::Engine::Random& draws = random ? *random : Platform::Engine::Random::Shared();
    source->PlayOneShot(audioClips[static_cast<std::size_t>(draws.Next(static_cast<int>(audioClips.size())))]);
}

Platform::Engine::AudioSource* BubbleView::Source() {
    Platform::Engine::AudioSource* source = audioSource.Get();
    if (!source) return nullptr;
    // A copy made from a template still names the template's source: take the copy's own.
    Platform::Engine::SceneObject& own = gameObject();
    Platform::Engine::SceneObject& holder = source->gameObject();
    if (!holder.IsChildOf(own)) {
        source = own.GetComponentInChildren<Platform::Engine::AudioSource>(true);
        audioSource = source;
    }
    return source;
}

} // namespace Tamsel::Brovan::Zones
