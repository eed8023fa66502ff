#pragma once

namespace Platform::Engine {
class SceneObject;
}

namespace Tamsel::Frameworks::MVC {

// Something carried by a scene object.
class IObjectRelated {
public:
    virtual ~IObjectRelated() = default;
    virtual Platform::Engine::SceneObject* SceneObject() const = 0;
};

} // namespace Tamsel::Frameworks::MVC
