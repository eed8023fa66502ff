#pragma once

#include "Platform/DI/DiContainer.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <glm/vec3.hpp>

#include <algorithm>
#include <vector>

namespace Tamsel::Core::Game::Utils::Pools {

// The typed sister of ObjectPool: a scene component that pools copies of a template component T. Unlike
// ObjectPool, Initialize runs in full on every call (taking the injector from the scene context when one is
// set, and parking the listed elements without deactivating them), Free always parks the object, new copies
// are made at the scene root and then parked, and there is no Dispose. Elements whose object was destroyed
// elsewhere are dropped before Provide looks for a free one.
template <class T>
class Pool : public Platform::Engine::Component, public Platform::DI::IInjectable {
public:
    struct PoolElement {
        Platform::Engine::Ref<T> sceneObject;
        bool isUsed = false;
    };

    // Settings, authored with the scene. `sceneContext` is the scene's container, when set.
    Platform::DI::DiContainer* sceneContext = nullptr;
    glm::vec3 pooledPosition{0.0f};
    int initialElements = 0;
    Platform::Engine::Ref<Platform::Engine::SceneObject> pooledParent;
    // The component new elements are copied from (`template` in the scene data).
    Platform::Engine::Ref<T> template_;
    std::vector<PoolElement> pooledElements;

    void Inject(Platform::DI::DiContainer& container) override { _injector = &container; }

    void Initialize() {
        if (sceneContext) _injector = sceneContext;
        std::erase_if(pooledElements, [](const PoolElement& e) { return !e.sceneObject; });
        for (PoolElement& element : pooledElements) {
            element.isUsed = false;
            Park(element.sceneObject->gameObject());
        }
        while (static_cast<int>(pooledElements.size()) < initialElements)
            if (!Expand()) break;
    }

    // A copy of the template made with injection, registered; nullptr without a template or when the copy
    // lacks T.
    T* Expand() {
        const T* source = template_.Get();
        if (!source) {
            Platform::Engine::Log::Error("Pool " + gameObject().name() + " has no template; no object is made", this);
            return nullptr;
        }
        T* copy = Platform::DI::SceneInjection::InstantiatePrefabForComponent<T>(_injector, *source);
        if (!copy) return nullptr;
        Register(copy);
        return copy;
    }

    bool Register(T* obj) {
        if (!obj) return false;
        Park(obj->gameObject());
        obj->gameObject().SetActive(false);
        pooledElements.push_back(PoolElement{Platform::Engine::Ref<T>(obj), false});
        return true;
    }

    bool Unregister(T* obj) {
        auto it = std::find_if(pooledElements.begin(), pooledElements.end(),
                               [obj](const PoolElement& e) { return obj && e.sceneObject.Get() == obj; });
        if (it == pooledElements.end()) return false;
        pooledElements.erase(it);
        obj->gameObject().world().Destroy(obj->gameObject());
        return true;
    }

    T* Provide() {
        std::erase_if(pooledElements, [](const PoolElement& e) { return !e.sceneObject; });
        PoolElement* element = FindFree();
        T* object = element ? element->sceneObject.Get() : Expand();
        if (!object) return nullptr;
        if (!element) element = &pooledElements.back();
        element->isUsed = true;
        object->gameObject().SetActive(true);
        return object;
    }

    bool Free(T* obj) {
        PoolElement* element = Find(obj);
        if (!element) return false;
        element->isUsed = false;
        obj->gameObject().SetActive(false);
        Park(obj->gameObject());
        return true;
    }

    void FreeAll() {
        std::vector<Platform::Engine::Ref<T>> objects;
        for (const PoolElement& element : pooledElements) objects.push_back(element.sceneObject);
        for (const auto& object : objects)
            if (T* o = object.Get()) Free(o);
    }

    PoolElement* Find(const T* obj) {
        if (!obj) return nullptr;
        for (PoolElement& element : pooledElements)
            if (element.sceneObject.Get() == obj) return &element;
        return nullptr;
    }

    PoolElement* FindFree() {
        for (PoolElement& element : pooledElements)
            if (!element.isUsed && element.sceneObject) return &element;
        return nullptr;
    }

private:
    void Park(Platform::Engine::SceneObject& object) const {
        object.transform().SetPosition(pooledPosition);
        object.SetParent(pooledParent.Get());
    }

    Platform::DI::DiContainer* _injector = nullptr;
};

} // namespace Tamsel::Core::Game::Utils::Pools
