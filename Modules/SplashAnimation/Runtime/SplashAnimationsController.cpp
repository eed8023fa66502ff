/*
 * Looks up the splash for an id by walking the pairs in their listed order, with the default as
 * the fallback.
 */
#include "Modules/SplashAnimation/Runtime/SplashAnimationsController.h"

namespace Tamsel::Brovan::SplashScreen {

SplashAnimation* SplashAnimationsController::GetSplashAnimation(std::string_view id) const {
    // A matching pair whose reference is empty gives null, not the default, so callers have to
    // check the result.
    for (const PairStringSplashAnimation& pair : _animations)
        if (pair.key == id) return pair.value.Get();
    return _defaultAnimation.Get();
}

} // namespace Tamsel::Brovan::SplashScreen
