#pragma once

#include "Game/UI/Pointers/IPointerServices.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Tween/Sequence.h"

namespace Tamsel::Brovan::Game::UI {

class ScreenPointer;
class WorldPointer;

// The screen pointer's service: the pointer starts set up and inactive; a show activates it, a hide hides it,
// waits 0.25 s, deactivates it and calls back. The hide's sequence is kept and killed by the next show, so a
// show within the 0.25 s stays on screen.
class ScreenPointerService : public IScreenPointerService {
public:
    static constexpr float HIDE_SECONDS = 0.25f;

    explicit ScreenPointerService(ScreenPointer& pointer);

    void ShowScreenPointer(Platform::Engine::SceneObject& element, glm::vec2 offset, bool isStatic) override;
    void HideScreenPointer(std::function<void()> onFinished) override;

private:
    Platform::Engine::Ref<ScreenPointer> pointer;
    Platform::Tween::Sequence hideSequence;
};

// The world pointer's service: the pointer starts inactive; a show activates it, a hide deactivates it once
// its hide has played.
class WorldPointerService : public IWorldPointerService {
public:
    explicit WorldPointerService(WorldPointer& pointer);

    void ShowWorldPointer(glm::vec3 worldPoint, std::function<void()> onFinished) override;
    void HideWorldPointer(std::function<void()> onFinished) override;

private:
    Platform::Engine::Ref<WorldPointer> pointer;
};

} // namespace Tamsel::Brovan::Game::UI
