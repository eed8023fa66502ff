#pragma once

namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Select {

// Told of every tap the select service reports.
class ISelectServiceEventsListener {
public:
    virtual ~ISelectServiceEventsListener() = default;
    virtual void OnSceneObjectSelected(Platform::Engine::SceneObject& sceneObject) = 0;
};

} // namespace Tamsel::Select
