/*
 * Places the tutorial hand on the canvas and drives its animator. ShowPointerOver turns an
 * element's box into a canvas point, ShowPointerAt decides whether the hand has to hide first, and
 * Place writes the position, mirroring and animator bools. Initialize has to run before these, as
 * it caches the rectangles they use. Visibility is read back from the animator rather than kept in
 * a field.
 */
#include "Game/UI/Pointers/ScreenPointer.h"

#include "Platform/Engine/Screen.h"
#include "Platform/UI/RectTransform.h"

namespace Tamsel::Brovan::Game::UI {

void ScreenPointer::Initialize() {
    Platform::UI::Canvas* root = canvas.Get();
    canvasRect = root ? root->gameObject().GetComponent<Platform::UI::RectTransform>() : nullptr;
    rect = gameObject().GetComponent<Platform::UI::RectTransform>();
}

bool ScreenPointer::IsVisible() const {
    const Platform::Engine::Animator* animator = pointer.Get();
    return animator && animator->GetBool(IS_VISIBLE);
}

// The returned handle and the kept one stand for the same sequence, so steps appended by the
// caller are killed by the next call.
Platform::Tween::Sequence ScreenPointer::NewSequence() {
    sequence.Kill(false);
    sequence = Platform::Tween::Sequence::Create(gameObject().world());
    sequence.SetId(TWEEN_ID);
    sequence.SetLink(aliveHandle());
    return sequence;
}

void ScreenPointer::ShowPointerAt(glm::vec2 position, bool isStatic) {
    const bool visible = IsVisible();
    Platform::Tween::Sequence shown = NewSequence();
    // Hide clears the bool at the start of the wait. A further show within that 0.5 s therefore
    // finds the hand not visible, kills the waiting sequence and places the hand without a second
    // wait.
    if (visible)
        shown.AppendCallback([this] { Hide(); })
            .AppendInterval(RESHOW_DELAY)
            .AppendCallback([this, position, isStatic] { Place(position, isStatic); });
    else
        shown.AppendCallback([this, position, isStatic] { Place(position, isStatic); });
}

void ScreenPointer::Place(glm::vec2 position, bool isStatic) {
    if (rect) rect->SetAnchoredPosition(position);
    // Positions count from the canvas's centre: x = 120 gives a scale of -1, x = 0 stays
    // unmirrored. The whole scale is overwritten, so a size set on this object is lost.
    gameObject().transform().localScale = glm::vec3(IsOnRight(position) ? -1.0f : 1.0f, 1.0f, 1.0f);
    if (Platform::Engine::Animator* animator = pointer.Get()) {
        animator->SetBool(IS_DYNAMIC, !isStatic);
        animator->SetBool(IS_STATIC, isStatic);
        animator->SetBool(IS_VISIBLE, true);
    }
}

void ScreenPointer::ShowPointerOver(Platform::Engine::SceneObject& element, glm::vec2 offset, bool isStatic) {
    const auto* box = element.GetComponent<Platform::UI::RectTransform>();
    glm::vec2 point =
        ConvertWorldToCanvasPoint(box ? glm::vec3(box->position(), 0.0f) : element.transform().position());
    if (box) {
        const Platform::Engine::Rect area = box->rect();
        // The box's position is that of its pivot, so this moves the point to the centre. For a
        // width of 200, a pivot of 0 adds 100, 0.5 adds nothing and 1 takes off 100.
        point += glm::vec2(area.width * 0.5f - box->pivot().x * area.width,
                           area.height * 0.5f - box->pivot().y * area.height);
    }
    ShowPointerAt(point + offset, isStatic);
}

glm::vec2 ScreenPointer::ConvertWorldToCanvasPoint(glm::vec3 worldPoint) const {
    // The UI draws over the screen with no camera of its own: an element's position is already in screen
    // pixels, and its viewport point that over the screen's size.
    const float screenWidth = static_cast<float>(Platform::Engine::Screen::width());
    const float screenHeight = static_cast<float>(Platform::Engine::Screen::height());
    // A screen size of zero gives 0 instead of a division by zero.
    const glm::vec2 viewport(screenWidth > 0.0f ? worldPoint.x / screenWidth : 0.0f,
                             screenHeight > 0.0f ? worldPoint.y / screenHeight : 0.0f);
    const Platform::Engine::Rect area = canvasRect ? canvasRect->rect() : Platform::Engine::Rect{};
    // On a 1000 x 500 screen with a 2000 x 1000 canvas, (750, 250) has the viewport point (0.75,
    // 0.5) and becomes (500, 0).
    return {viewport.x * area.width - area.width * 0.5f, viewport.y * area.height - area.height * 0.5f};
}

void ScreenPointer::Hide() {
    // Clears only the animator's bool; the object stays active until the service switches it off.
    if (Platform::Engine::Animator* animator = pointer.Get()) animator->SetBool(IS_VISIBLE, false);
}

} // namespace Tamsel::Brovan::Game::UI
