#pragma once

#include "Platform/Common/IDisposable.h"
#include "Platform/DI/IInjectable.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <glm/vec3.hpp>

#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Fields {
template <class C>
class Fields;
}

namespace Tamsel::Core::Game::Utils::Pools {

// The pool placed in a scene with its settings, behind the pooled controllers: copies of a template object
// kept under a parent at a parked position while idle. It grows one object at a time when every object is in
// use and never shrinks; new objects are injected through the container that injected the pool.
//
// An element whose object was destroyed elsewhere is dropped when Provide or Initialize walks the list, so
// it is never handed out.
class ObjectPool final : public Platform::Engine::Component,
                         public Platform::DI::IInitializable,
                         public Platform::IDisposable,
                         public Platform::DI::IInjectable {
public:
    struct PoolElement final : Platform::IDisposable {
        Platform::Engine::Ref<Platform::Engine::SceneObject> SceneObject;
        bool IsUsed = false;

        PoolElement() = default;
        PoolElement(Platform::Engine::SceneObject* object, bool isUsed) : SceneObject(object), IsUsed(isUsed) {}
        // Destroys the object (when it is still there) and marks the element free.
        void Dispose() override;

        static void DescribeFields(Platform::Fields::Fields<PoolElement>& f);
    };

    // Settings, authored with the scene.
    glm::vec3 pooledPosition{0.0f};
    int initialElements = 0;
    bool reparentOnFree = true;
    Platform::Engine::Ref<Platform::Engine::SceneObject> pooledParent;
    // The object new elements are copied from (`template` in the scene data).
    Platform::Engine::Ref<Platform::Engine::SceneObject> template_;
    // May be filled with objects already placed in the scene; Initialize parks them.
    std::vector<PoolElement> pooledElements;

    static void DescribeFields(Platform::Fields::Fields<ObjectPool>& f);

    void Inject(Platform::DI::DiContainer& container) override { _container = &container; }

    // Once: parks the elements already listed, then grows to initialElements.
    void Initialize() override;
    // A new copy of the template, injected, parked and registered; nullptr (logged) without a template.
    Platform::Engine::SceneObject* Expand();
    void Expand(int amount);
    // Parks the object and appends it as free; it does not check whether the object is already listed.
    bool Register(Platform::Engine::SceneObject* obj);
    // Removes the object's first element and destroys the object; false when it is not the pool's.
    bool Unregister(Platform::Engine::SceneObject* obj);
    // The first free object, or a new one when all are in use; now in use and active.
    Platform::Engine::SceneObject* Provide();
    // Marks the object free, parks it when reparentOnFree, deactivates it; false (object untouched) when it
    // is not the pool's.
    bool Free(Platform::Engine::SceneObject* obj);
    void FreeAll();
    PoolElement* Find(const Platform::Engine::SceneObject* obj);
    PoolElement* FindFree();
    // Destroys every object and empties the list; the pool stays initialised and grows again on demand.
    void Dispose() override;

    bool isInitialized() const { return _isInitialized; }

private:
    void Park(Platform::Engine::SceneObject& object) const;
    void DropDestroyed();

    Platform::DI::DiContainer* _container = nullptr;
    bool _isInitialized = false;
};

} // namespace Tamsel::Core::Game::Utils::Pools
