/*
 * Activates and plays a splash and reports how long its clip lasts, treating a missing engine
 * animation as a splash of no length.
 */
#include "Modules/SplashAnimation/Runtime/SplashAnimation.h"

namespace Tamsel::Brovan::SplashScreen {

float SplashAnimation::AnimationTime() const {
    const Platform::Tween::Animation* animation = _animation.Get();
    return animation ? animation->clip.length : 0.0f;
}

void SplashAnimation::Play() {
    // A splash may be kept inactive in its scene, so its object is switched on before the
    // animation is told to play.
    gameObject().SetActive(true);
    if (Platform::Tween::Animation* animation = _animation.Get()) animation->Play();
}

} // namespace Tamsel::Brovan::SplashScreen
