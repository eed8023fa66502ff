#pragma once

#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Core::Game::Utils {

// Null checks that also see destroyed scene objects and components.
class ObjectExtensions {
public:
    // True for a null object, and for a scene object or component that has been destroyed.
    static bool IsNull(const Platform::Object* object);
    template <class T>
    static bool IsNull(const Platform::Engine::Ref<T>& ref) {
        return ref.Get() == nullptr || IsNull(static_cast<const Platform::Object*>(ref.Get()));
    }
};

} // namespace Tamsel::Core::Game::Utils
