#pragma once

#include "Game/UI/Animations/MenuAnimation.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"

#include <glm/vec2.hpp>
#include "Platform/UI/CanvasGroup.h"

namespace Tamsel::Brovan::Game::UI {

// A panel that slides 500 units up from the bottom into its place while it and its backdrop fade in, in
// 0.2 s, and back down. It starts hidden, shifted down, from its initialisation.
class SlideBottomMenuAnimation : public MenuAnimation {
public:
    static constexpr float DURATION = 0.2f;
    static constexpr float TRAVEL = 500.0f;

    Platform::Engine::Ref<Platform::UI::CanvasGroup> background;
    Platform::Engine::Ref<Platform::UI::CanvasGroup> content;

    static void DescribeFields(Platform::Fields::Fields<SlideBottomMenuAnimation>& f) {
        f("background", &SlideBottomMenuAnimation::background).Required();
        f("content", &SlideBottomMenuAnimation::content).Required();
    }

    // Records the content's place, then puts it in the hidden end state at once, without callbacks.
    void Initialize() override;
    // Puts the content back in its recorded place.
    void Dispose() override;
    // The content from y -500 to its rest y.
    Platform::Tween::Sequence Show() override;
    // The content 500 down from where it is.
    Platform::Tween::Sequence Hide() override;

private:
    glm::vec2 startPosition{0.0f};
    float startY = 0.0f;
};

} // namespace Tamsel::Brovan::Game::UI
