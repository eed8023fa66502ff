#pragma once

#include "Game/UI/Animations/MenuAnimation.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Brovan::Game::UI {

// A popup whose content scales up with a bounce while it and its backdrop fade in, all in 0.2 s; the hide
// is the same backwards.
class ShowUpMenuAnimation : public MenuAnimation {
public:
    static constexpr float BOUNCINESS = 1.7f;
    static constexpr float DURATION = 0.2f;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> background;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> content;

    static void DescribeFields(Platform::Fields::Fields<ShowUpMenuAnimation>& f) {
        f("background", &ShowUpMenuAnimation::background).Required();
        f("content", &ShowUpMenuAnimation::content).Required();
    }

    void Initialize() override {}
    void Dispose() override {}
    Platform::Tween::Sequence Show() override;
    Platform::Tween::Sequence Hide() override;
};

} // namespace Tamsel::Brovan::Game::UI
