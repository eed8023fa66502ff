#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <functional>

namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Brovan::Game::UI {

// The hand that tutorials and dialog scripts put over a UI element.
class IScreenPointerService {
public:
    virtual ~IScreenPointerService() = default;
    // Over the element's centre moved by `offset` (canvas units); resting (`isStatic`) or moving.
    virtual void ShowScreenPointer(Platform::Engine::SceneObject& element, glm::vec2 offset, bool isStatic) = 0;
    // `onFinished` (may be empty) once the pointer has gone.
    virtual void HideScreenPointer(std::function<void()> onFinished) = 0;
};

// The marker that tutorials and dialog scripts put over a place in the city.
class IWorldPointerService {
public:
    virtual ~IWorldPointerService() = default;
    // `onFinished` (may be empty) once it has shown; a show or hide that follows first drops it.
    virtual void ShowWorldPointer(glm::vec3 worldPoint, std::function<void()> onFinished) = 0;
    // `onFinished` (may be empty) once it has gone; a show or hide that follows first drops it.
    virtual void HideWorldPointer(std::function<void()> onFinished) = 0;
};

} // namespace Tamsel::Brovan::Game::UI
