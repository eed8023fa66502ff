/*
 * Switches the pointers' objects on before a show and off after a hide, leaving placement and
 * animation to the pointer components. The screen service times its hide with a sequence of its
 * own, which a later show kills; the world service deactivates from the component's callback,
 * which a later show or hide drops. If a pointer is gone, the calls that take a callback run it at
 * once.
 */
#include "Game/UI/Pointers/PointerServices.h"

#include "Game/UI/Pointers/ScreenPointer.h"
#include "Game/UI/Pointers/WorldPointer.h"

namespace Tamsel::Brovan::Game::UI {

ScreenPointerService::ScreenPointerService(ScreenPointer& screenPointer) : pointer(&screenPointer) {
    // Has to come before the first show, which places the hand with the rectangles looked up here.
    screenPointer.Initialize();
    screenPointer.gameObject().SetActive(false);
}

void ScreenPointerService::ShowScreenPointer(Platform::Engine::SceneObject& element, glm::vec2 offset, bool isStatic) {
    ScreenPointer* shown = pointer.Get();
    if (!shown) return;
    // A hide still under way would deactivate the pointer just shown.
    hideSequence.Kill(false);
    shown->gameObject().SetActive(true);
    shown->ShowPointerOver(element, offset, isStatic);
}

void ScreenPointerService::HideScreenPointer(std::function<void()> onFinished) {
    ScreenPointer* hidden = pointer.Get();
    if (!hidden) {
        if (onFinished) onFinished();
        return;
    }
    // A second hide replaces the first: the wait starts again and the first one's callback does
    // not run.
    hideSequence.Kill(false);
    hideSequence = Platform::Tween::Sequence::Create(hidden->gameObject().world());
    hideSequence.SetId(ScreenPointer::TWEEN_ID);
    // The steps below hold a raw pointer, so the sequence is tied to the component's life.
    hideSequence.SetLink(hidden->aliveHandle());
    hideSequence.AppendCallback([hidden] { hidden->Hide(); })
        .AppendInterval(HIDE_SECONDS)
        .AppendCallback([hidden, onFinished = std::move(onFinished)] {
            hidden->gameObject().SetActive(false);
            if (onFinished) onFinished();
        });
}

WorldPointerService::WorldPointerService(WorldPointer& worldPointer) : pointer(&worldPointer) {
    worldPointer.gameObject().SetActive(false);
}

void WorldPointerService::ShowWorldPointer(glm::vec3 worldPoint, std::function<void()> onFinished) {
    WorldPointer* shown = pointer.Get();
    if (!shown) {
        if (onFinished) onFinished();
        return;
    }
    shown->gameObject().SetActive(true);
    shown->Show(worldPoint, std::move(onFinished));
}

void WorldPointerService::HideWorldPointer(std::function<void()> onFinished) {
    WorldPointer* hidden = pointer.Get();
    if (!hidden) {
        if (onFinished) onFinished();
        return;
    }
    // Kept as a reference rather than a raw pointer, and looked up again when the hide has played.
    const Platform::Engine::Ref<WorldPointer> kept(hidden);
    hidden->Hide([kept, onFinished = std::move(onFinished)] {
        if (WorldPointer* gone = kept.Get()) gone->gameObject().SetActive(false);
        if (onFinished) onFinished();
    });
}

} // namespace Tamsel::Brovan::Game::UI
