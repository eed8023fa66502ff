#pragma once

#include "Modules/SplashAnimation/Runtime/PairStringSplashAnimation.h"
#include "Modules/SplashAnimation/Runtime/SplashAnimation.h"
#include "Platform/Engine/Component.h"
#include "Platform/Fields/Fields.h"

#include <string_view>
#include <vector>

namespace Tamsel::Brovan::SplashScreen {

// The splash animations by id, with a default for any other id.
class SplashAnimationsController : public Platform::Engine::Component {
public:
    Platform::Engine::Ref<SplashAnimation> _defaultAnimation;
    std::vector<PairStringSplashAnimation> _animations;

    static void DescribeFields(Platform::Fields::Fields<SplashAnimationsController>& f) {
        f("_defaultAnimation", &SplashAnimationsController::_defaultAnimation);
        f("_animations", &SplashAnimationsController::_animations);
    }

    // The animation of the first pair whose key is exactly `id`, else the default.
    SplashAnimation* GetSplashAnimation(std::string_view id) const;
};

} // namespace Tamsel::Brovan::SplashScreen
