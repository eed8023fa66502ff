/*
 * Declares a fade for tab pages that works on a single canvas group. It keeps no state between
 * calls, as each Show or Hide builds a new sequence.
 */
#pragma once

#include "Game/UI/Animations/MenuAnimation.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Brovan::Game::UI {

// A tab page that fades its content in and out in 0.2 s.
class BaseSubMenuAnimation : public MenuAnimation {
public:
    static constexpr float DURATION = 0.2f;

    // A reference that can be empty, which is why Show and Hide check it before fading.
    Platform::Engine::Ref<Platform::UI::CanvasGroup> content;

    static void DescribeFields(Platform::Fields::Fields<BaseSubMenuAnimation>& f) {
        f("content", &BaseSubMenuAnimation::content).Required();
    }

    // Nothing to prepare or release, since content is filled through the described fields.
    void Initialize() override {}
    void Dispose() override {}
    Platform::Tween::Sequence Show() override;
    Platform::Tween::Sequence Hide() override;
};

} // namespace Tamsel::Brovan::Game::UI
