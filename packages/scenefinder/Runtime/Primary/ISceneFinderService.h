#pragma once

#include "Platform/Common/TypeName.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"

#include <string>

namespace Tamsel::SceneFinder {

// Finds a component of the loaded scenes by the tag its object carries.
class ISceneFinderService {
public:
    virtual ~ISceneFinderService() = default;

    // The first active object of the loaded scenes that carries the tag, or null.
    virtual Platform::Engine::SceneObject* FindObjectWithTag(const std::string& tag) const = 0;
    // The container that injects what is found.
    virtual Platform::DI::DiContainer& Container() const = 0;

    // The component of type T on the object tagged `tag`, injected through the container when asked; null (and
    // logged) when no object bears the tag or it has no such component.
    template <class T>
    T* FindImplementationWithTag(const std::string& tag, bool inject) const {
        Platform::Engine::SceneObject* object = FindObjectWithTag(tag);
        if (!object) {
            Platform::Engine::Log::Error("#SceneFinder# No object with the tag '" + tag + "' was found.");
            return nullptr;
        }
        T* found = object->GetComponent<T>();
        if (!found) {
            Platform::Engine::Log::Error("#SceneFinder# The object with the tag '" + tag + "' has no component " +
                                         Platform::TypeName<T>() + ".");
            return nullptr;
        }
        if (inject) Container().Inject(*found);
        return found;
    }
};

} // namespace Tamsel::SceneFinder
