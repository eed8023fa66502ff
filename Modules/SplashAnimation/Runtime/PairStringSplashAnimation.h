#pragma once

#include "Modules/SplashAnimation/Runtime/SplashAnimation.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <string>

namespace Tamsel::Brovan::SplashScreen {

// A splash animation and the id it plays for (a season's id).
struct PairStringSplashAnimation {
    std::string key;
    Platform::Engine::Ref<SplashAnimation> value;

    static void DescribeFields(Platform::Fields::Fields<PairStringSplashAnimation>& f) {
        f("key", &PairStringSplashAnimation::key);
        f("value", &PairStringSplashAnimation::value);
    }
};

} // namespace Tamsel::Brovan::SplashScreen
