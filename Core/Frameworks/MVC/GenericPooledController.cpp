/*
 * Serves views for models out of one object pool and takes them back. Showing takes an object from
 * the pool, finds the view on it and updates it with the model; freeing runs the other way,
 * cleaning the view before its object goes back. The controller keeps no list of its own: lookups
 * by model and FreeAll walk the pool's elements.
 */
#include "Core/Frameworks/MVC/GenericPooledController.h"

#include "Platform/Engine/Log.h"

#include <vector>

namespace Tamsel::Frameworks::MVC {

using Platform::Engine::SceneObject;

void GenericPooledController::Initialize() {
    if (_isInitialized) return;
    Pool = Platform::Engine::Ref<ObjectPool>(GetComponent<ObjectPool>());
    ObjectPool* pool = Pool.Get();
    if (!pool) {
        Platform::Engine::Log::Error("GenericPooledController " + gameObject().name() + " has no pool", this);
        return;
    }
    // Set only once a pool is found, so after a failure the next Show or FreeAll looks for it
    // again, and logs the error again if it is still missing.
    _isInitialized = true;
    pool->Initialize();
}

void GenericPooledController::Dispose() {
    if (ObjectPool* pool = Pool.Get()) pool->Dispose();
    _isInitialized = false;
}

IUpdatableView<>* GenericPooledController::Show(IModel* model) {
    if (!_isInitialized) Initialize();
    ObjectPool* pool = Pool.Get();
    SceneObject* object = pool ? pool->Provide() : nullptr;
    IUpdatableView<>* view = object ? object->GetComponent<IUpdatableView<>>() : nullptr;
    if (!view) return nullptr;
    view->UpdateView(model);
    return view;
}

bool GenericPooledController::FreeView(IModel* model) {
    if (!model) return true;
    ObjectPool* pool = Pool.Get();
    if (!pool) return false;
    for (const ObjectPool::PoolElement& element : pool->pooledElements) {
        SceneObject* object = element.SceneObject.Get();
        IUpdatableView<>* view = object ? object->GetComponent<IUpdatableView<>>() : nullptr;
        // Returning here ends the walk, so the list is not read again after freeing.
        if (view && view->BaseModel() == model) return FreeView(view);
    }
    return false;
}

bool GenericPooledController::FreeView(IUpdatableView<>* view) {
    if (!view) return true;
    // Comes before the pool is asked, so a view is cleaned even when the result is false.
    view->Clean();
    ObjectPool* pool = Pool.Get();
    return pool && pool->Free(view->SceneObject());
}

void GenericPooledController::FreeAll() {
    if (!_isInitialized) Initialize();
    ObjectPool* pool = Pool.Get();
    if (!pool) return;
    // Collected first: freeing must not change what is walked.
    std::vector<IUpdatableView<>*> inUse;
    for (const ObjectPool::PoolElement& element : pool->pooledElements) {
        SceneObject* object = element.SceneObject.Get();
        if (!element.IsUsed || !object) continue;
        if (auto* view = object->GetComponent<IUpdatableView<>>()) inUse.push_back(view);
    }
    for (IUpdatableView<>* view : inUse) FreeView(view);
}

SceneObject* GenericPooledController::Find(const std::function<bool(SceneObject*)>& function) const {
    const ObjectPool* pool = Pool.Get();
    if (!pool) return nullptr;
    for (const ObjectPool::PoolElement& element : pool->pooledElements) {
        SceneObject* object = element.SceneObject.Get();
        // The flag and null tests come first, so the function is never given a null or a free
        // object.
        if (element.IsUsed && object && function(object)) return object;
    }
    return nullptr;
}

} // namespace Tamsel::Frameworks::MVC
