#pragma once

#include "Platform/Engine/Animator.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fields/Fields.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/UI/Canvas.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Platform::UI {
class RectTransform;
}

namespace Tamsel::Brovan::Game::UI {

// The tutorial hand on the UI canvas. Its animator has the bools "IsVisible", "IsStatic" and "IsDynamic"; it is
// placed by its anchored position on the canvas, and mirrored on the canvas's right half. A show while it is
// visible hides it, waits 0.5 s and shows it at the new place; one sequence runs at a time (tween id "UI"), a
// new one killing the last without completing it.
class ScreenPointer : public Platform::Engine::Component {
public:
    static constexpr const char* TWEEN_ID = "UI";
    static constexpr float RESHOW_DELAY = 0.5f;
    static constexpr const char* IS_VISIBLE = "IsVisible";
    static constexpr const char* IS_STATIC = "IsStatic";
    static constexpr const char* IS_DYNAMIC = "IsDynamic";

    Platform::Engine::Ref<Platform::Engine::Animator> pointer;
    Platform::Engine::Ref<Platform::UI::Canvas> canvas;

    static void DescribeFields(Platform::Fields::Fields<ScreenPointer>& f) {
        f("pointer", &ScreenPointer::pointer).Required();
        f("canvas", &ScreenPointer::canvas).Required();
    }

    // Reads the canvas's box and the pointer's own.
    void Initialize();
    void ShowPointerAt(glm::vec2 position, bool isStatic);
    void ShowPointerOver(Platform::Engine::SceneObject& element, bool isStatic) {
        ShowPointerOver(element, glm::vec2(0.0f), isStatic);
    }
    // Over the centre of the element's box, moved by `offset`.
    void ShowPointerOver(Platform::Engine::SceneObject& element, glm::vec2 offset, bool isStatic);
    // A point of the screen (pixels from the bottom-left corner) in canvas units from the canvas's centre.
    glm::vec2 ConvertWorldToCanvasPoint(glm::vec3 worldPoint) const;
    void Hide();
    static bool IsOnRight(glm::vec2 position) { return position.x > 0.0f; }

    bool IsVisible() const;
    Platform::Tween::Sequence& RunningSequence() { return sequence; }

private:
    void Place(glm::vec2 position, bool isStatic);
    Platform::Tween::Sequence NewSequence();

    Platform::UI::RectTransform* canvasRect = nullptr;
    Platform::UI::RectTransform* rect = nullptr;
    Platform::Tween::Sequence sequence;
};

} // namespace Tamsel::Brovan::Game::UI
