#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Animation.h"

namespace Tamsel::Brovan::SplashScreen {

// One splash animation: an engine animation whose clip is the splash.
class SplashAnimation : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<Platform::Tween::Animation> _animation;

    static void DescribeFields(Platform::Fields::Fields<SplashAnimation>& f) {
        f("_animation", &SplashAnimation::_animation);
    }

    // The clip's length in seconds; 0 without an animation.
    float AnimationTime() const;
    // Activates the object and plays the animation when there is one.
    void Play();
};

} // namespace Tamsel::Brovan::SplashScreen
