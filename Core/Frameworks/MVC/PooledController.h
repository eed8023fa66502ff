#pragma once

#include "Core/Frameworks/MVC/Controller.h"
#include "Core/Frameworks/Pools/ObjectPool.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"

#include <functional>

namespace Tamsel::Frameworks::MVC {

// A controller whose views come from an ObjectPool, its own or the one of its scene object. It initialises
// itself (and the pool) on first use by ProvideView and Find; freeing expects it initialised.
template <class T, class R>
class PooledController : public Controller<T, R> {
public:
    using ObjectPool = Tamsel::Core::Game::Utils::Pools::ObjectPool;

    // May be left empty in the scene data: the pool on the controller's own object is used then.
    Platform::Engine::Ref<ObjectPool> Pool;

    void Initialize() override {
        if (_isInitialized) return;
        if (!Pool) Pool = Platform::Engine::Ref<ObjectPool>(this->template GetComponent<ObjectPool>());
        ObjectPool* pool = Pool.Get();
        if (!pool) {
            Platform::Engine::Log::Error("PooledController " + this->gameObject().name() + " has no pool", this);
            return;
        }
        _isInitialized = true;
        pool->Initialize();
    }

    // The pool is left as it is.
    void Dispose() override { _isInitialized = false; }

    using Controller<T, R>::Show;

    // A null model frees nothing and succeeds; otherwise frees the view showing this very model.
    bool FreeView(T* model) {
        if (!model) return true;
        ObjectPool* pool = Pool.Get();
        if (!pool) return false;
        for (const ObjectPool::PoolElement& element : pool->pooledElements) {
            Platform::Engine::SceneObject* object = element.SceneObject.Get();
            R* view = object ? object->template GetComponent<R>() : nullptr;
            if (view && view->Model == model) return FreeView(view);
        }
        return false;
    }

    // A null view succeeds; otherwise cleaned and given back to the pool (false when it is not the pool's).
    bool FreeView(R* view) {
        if (!view) return true;
        view->Clean();
        ObjectPool* pool = Pool.Get();
        return pool && pool->Free(&view->gameObject());
    }

    // A value of another type becomes null, and so succeeds.
    bool FreeView(IModel* model) override { return FreeView(dynamic_cast<T*>(model)); }
    bool FreeView(IUpdatableView<>* view) override { return FreeView(dynamic_cast<R*>(view)); }

    void FreeAll() {
        if (ObjectPool* pool = Pool.Get()) pool->FreeAll();
    }

    // The view in use whose model satisfies the function, in pool order; null when none.
    R* Find(std::function<bool(T*)> function) override {
        if (!_isInitialized) Initialize();
        ObjectPool* pool = Pool.Get();
        if (!pool) return nullptr;
        for (const ObjectPool::PoolElement& element : pool->pooledElements) {
            Platform::Engine::SceneObject* object = element.SceneObject.Get();
            if (!element.IsUsed || !object) continue;
            R* view = object->template GetComponent<R>();
            if (view && function(view->Model)) return view;
        }
        return nullptr;
    }

    bool isInitialized() const { return _isInitialized; }

protected:
    R* ProvideView() override {
        if (!_isInitialized) Initialize();
        ObjectPool* pool = Pool.Get();
        Platform::Engine::SceneObject* object = pool ? pool->Provide() : nullptr;
        return object ? object->template GetComponent<R>() : nullptr;
    }

    // The view leaves the pool, which destroys its object.
    void OnViewDestroyed(R& view) override {
        Controller<T, R>::OnViewDestroyed(view);
        if (ObjectPool* pool = Pool.Get()) pool->Unregister(&view.gameObject());
    }

private:
    bool _isInitialized = false;
};

} // namespace Tamsel::Frameworks::MVC
