#pragma once

#include "Core/Frameworks/MVC/IController.h"
#include "Core/Frameworks/MVC/View.h"
#include "Core/Frameworks/Pools/ObjectPool.h"
#include "Platform/Common/IDisposable.h"
#include "Platform/DI/Lifecycle.h"
#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <functional>

namespace Tamsel::Frameworks::MVC {

// The untyped pooled controller: views of any model from the ObjectPool on its own scene object, reached
// through IUpdatableView<>. Show and FreeAll initialise it on first use; the other operations expect it
// initialised. Dispose destroys the pooled views; a later Initialize makes the pool usable again.
class GenericPooledController : public Platform::Engine::Component,
                                public IController,
                                public Platform::DI::IInitializable,
                                public Platform::IDisposable {
public:
    using ObjectPool = Tamsel::Core::Game::Utils::Pools::ObjectPool;

    Platform::Engine::Ref<ObjectPool> Pool;

    void Initialize() override;
    void Dispose() override;

    IUpdatableView<>* Show(IModel* model) final;
    // A null model succeeds; otherwise frees the view whose model is this very object.
    bool FreeView(IModel* model) final;
    // A null view succeeds; otherwise cleaned and given back (false when it is not the pool's).
    bool FreeView(IUpdatableView<>* view) final;
    // Frees every view in use; the free ones stay as they are.
    void FreeAll();

    // The object of the first element in use that satisfies the function.
    Platform::Engine::SceneObject* Find(const std::function<bool(Platform::Engine::SceneObject*)>& function) const;
    // The view of the first element in use whose model satisfies the function.
    template <class T, class R>
    R* Find(const std::function<bool(T*)>& function) const {
        const ObjectPool* pool = Pool.Get();
        if (!pool) return nullptr;
        for (const ObjectPool::PoolElement& element : pool->pooledElements) {
            Platform::Engine::SceneObject* object = element.SceneObject.Get();
            if (!element.IsUsed || !object) continue;
            R* view = object->GetComponent<R>();
            if (view && function(view->Model)) return view;
        }
        return nullptr;
    }

    bool isInitialized() const { return _isInitialized; }

private:
    bool _isInitialized = false;
};

} // namespace Tamsel::Frameworks::MVC
