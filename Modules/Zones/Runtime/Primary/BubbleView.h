#pragma once

#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/AudioSource.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Sequence.h"

#include <string>
#include <vector>

namespace Platform::Engine {
class Random;
}

namespace Tamsel::Brovan::Zones {

// The base of the bubbles that pop up over a room or a person: a scale-in with a sound and a scale-out, one
// animation at a time (a new one completes the one running first, so a hide cut short still hides).
class BubbleView : public Platform::Engine::ClonableComponent<BubbleView>, public Platform::DI::IInjectable {
public:
    // May be absent: the bubble then shows silently.
    Platform::Engine::Ref<Platform::Engine::AudioSource> audioSource;
    // Clip names; one is drawn at random for each show.
    std::vector<std::string> audioClips;
    float scaleAnimDuration = 0.2f;
    Platform::Tween::Ease showEase = Platform::Tween::Ease::OutBack;
    Platform::Tween::Ease hideEase = Platform::Tween::Ease::InBack;
    float scaleMultiplier = 1.0f;

    template <class C>
    static void DescribeFields(Platform::Fields::Fields<C>& f) {
        f("audioSource", &BubbleView::audioSource);
        f("audioClips", &BubbleView::audioClips);
        f("scaleAnimDuration", &BubbleView::scaleAnimDuration);
        f("scaleMultiplier", &BubbleView::scaleMultiplier);
    }

    // The draws of the clips come from the bound random source (the shared one without).
    void Inject(Platform::DI::DiContainer& container) override;

    virtual Platform::Tween::Sequence Show();
    virtual Platform::Tween::Sequence Hide();
    virtual Platform::Tween::Sequence GetNewSequence();
    void PlayAudioClip();

    BubbleView() = default;
    // A copy starts with no animation; its audio source is looked up again in the copy (see PlayAudioClip).
    BubbleView(const BubbleView& other);

protected:
    Platform::Tween::Sequence lastSequence;

private:
    Platform::Engine::AudioSource* Source();

    Platform::Engine::Random* random = nullptr;
};

} // namespace Tamsel::Brovan::Zones
