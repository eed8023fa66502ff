#pragma once

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"

#include <glm/vec3.hpp>

#include <functional>

namespace Tamsel::Brovan::Game::UI {

// The tutorial marker in the city (its animator's bool "IsVisible"). A show places it and, 1 s later, calls
// back; a hide the same. One sequence runs at a time (tween id "UI"): the next show or hide kills the last
// without completing it, so the killed one's callback never runs.
class WorldPointer : public Platform::Engine::Component {
public:
    static constexpr const char* TWEEN_ID = "UI";
    static constexpr float HOLD_SECONDS = 1.0f;
    static constexpr const char* IS_VISIBLE = "IsVisible";

    Platform::Engine::Ref<Platform::Engine::Animator> animator;

    static void DescribeFields(Platform::Fields::Fields<WorldPointer>& f) {
        f("animator", &WorldPointer::animator).Required();
    }

    void Show(glm::vec3 worldPoint, std::function<void()> onFinished);
    void Hide(std::function<void()> onFinished);
    bool IsVisible() const;

private:
    Platform::Tween::Sequence NewSequence();

    Platform::Tween::Sequence m_sequence;
};

} // namespace Tamsel::Brovan::Game::UI
