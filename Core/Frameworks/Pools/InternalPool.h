#pragma once

#include "Core/Frameworks/Pools/IPool.h"
#include "Platform/Common/TypeName.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <cstddef>
#include <vector>

namespace Tamsel::Frameworks::Pools {

// The pool a widget or a system makes in code: copies of a template component's object, kept under a
// container object while idle. It adopts the T objects already under the container, then grows to its
// initial size; afterwards it grows one object at a time when every object is in use and never shrinks.
// Every object it adopts or makes is injected through the injector (when there is one).
//
// A user borrows an object between Spawn and Despawn and must not destroy it. When one is destroyed all
// the same, the pool drops its record the next time Spawn walks past it, so a dead record neither blocks
// the free objects behind it nor makes the pool grow on every Spawn.
template <class T>
class InternalPool final : public IPool<T> {
public:
    struct PooledObject {
        Platform::Engine::Ref<T> sceneObject;
        bool isUsed = false;
    };

    InternalPool(T& templateObject, Platform::Engine::SceneObject& container, int initialSize,
                 Platform::DI::DiContainer* injector)
        : _template(&templateObject), _container(&container), _injector(injector) {
        _pooledObjects.reserve(initialSize > 0 ? static_cast<std::size_t>(initialSize) : 0);
        for (T* existing : container.GetComponentsInChildren<T>(true)) Register(*existing);
        while (Size() < initialSize)
            if (!Expand()) break;
    }
    InternalPool(const InternalPool&) = delete;
    InternalPool& operator=(const InternalPool&) = delete;

    T* Spawn() override {
        PooledObject* record = nullptr;
        for (std::size_t i = 0; i < _pooledObjects.size();) {
            if (!IsValid(&_pooledObjects[i])) {
                Platform::Engine::Log::Warning("InternalPool<" + Platform::TypeName<T>() +
                                               ">: a pooled object was destroyed outside the pool; "
                                               "its record is dropped");
                _pooledObjects.erase(_pooledObjects.begin() + static_cast<std::ptrdiff_t>(i));
                continue;
            }
            if (!_pooledObjects[i].isUsed) {
                record = &_pooledObjects[i];
                break;
            }
            ++i;
        }
        if (!record) record = Expand();
        if (!record) return nullptr;
        record->isUsed = true;
        T* element = record->sceneObject.Get();
        // Last: the object's OnEnable may spawn from this pool and move the records.
        element->gameObject().SetActive(true);
        return element;
    }

    void Despawn(T* element) override {
        if (!element) return;
        for (PooledObject& record : _pooledObjects) {
            if (record.sceneObject.Get() != element) continue;
            record.isUsed = false;
            Platform::Engine::SceneObject& object = element->gameObject();
            if (Platform::Engine::SceneObject* container = _container.Get()) object.SetParent(container, true);
            object.SetActive(false);
            return;
        }
    }

    void Dispose() override {
        for (PooledObject& record : _pooledObjects) {
            T* element = record.sceneObject.Get();
            if (!element) continue;
            Platform::Engine::SceneObject& object = element->gameObject();
            if (object.activeSelf()) object.SetActive(false);
            object.world().Destroy(object);
        }
        _pooledObjects.clear();
    }

    // Records in use or not.
    int Size() const { return static_cast<int>(_pooledObjects.size()); }
    bool IsValid(const PooledObject* record) const { return record && record->sceneObject; }
    const std::vector<PooledObject>& pooledObjects() const { return _pooledObjects; }

    // Adopts an object: injected, deactivated, appended as idle.
    PooledObject* Register(T& element) {
        if (_injector) Platform::DI::SceneInjection::InjectGameObject(*_injector, element.gameObject());
        return Append(element);
    }

    // A new copy of the template under the container, injected before it wakes; nullptr (logged) when the
    // template or the container is gone or the copy lacks T.
    PooledObject* Expand() {
        T* templateObject = _template.Get();
        Platform::Engine::SceneObject* container = _container.Get();
        if (!templateObject || !container) {
            Platform::Engine::Log::Error("InternalPool<" + Platform::TypeName<T>() +
                                         ">: the template or the container is gone; no object is made");
            return nullptr;
        }
        Platform::Engine::SceneObject& copy =
            Platform::DI::SceneInjection::InstantiatePrefab(_injector, templateObject->gameObject(), container);
        T* element = copy.GetComponent<T>();
        if (!element) {
            Platform::Engine::Log::Error("InternalPool<" + Platform::TypeName<T>() +
                                         ">: the template's copy has no such component");
            copy.world().Destroy(copy);
            return nullptr;
        }
        return Append(*element);
    }

private:
    PooledObject* Append(T& element) {
        element.gameObject().SetActive(false);
        _pooledObjects.push_back(PooledObject{Platform::Engine::Ref<T>(&element), false});
        return &_pooledObjects.back();
    }

    Platform::Engine::Ref<T> _template;
    Platform::Engine::Ref<Platform::Engine::SceneObject> _container;
    std::vector<PooledObject> _pooledObjects;
    Platform::DI::DiContainer* _injector;
};

} // namespace Tamsel::Frameworks::Pools
