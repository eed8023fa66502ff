/*
 * Routes view requests to one of several pooled controllers. Calls that carry a type name go to
 * the first entry with that name; FreeView without one tries the entries in order until a pool
 * accepts. Show initialises the whole set on first use, while FreeView does not; Dispose clears
 * the flag, so a later Show starts the pools again.
 */
#include "Core/Frameworks/MVC/PooledByTypeController.h"

#include "Platform/Fields/Fields.h"

#include "Core/Frameworks/MVC/GenericPooledController.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"

namespace Tamsel::Frameworks::MVC {

void PooledByTypeController::DescribeFields(Platform::Fields::Fields<PooledByTypeController>& f) {
    f("Pools", &PooledByTypeController::Pools);
}

void PooledByTypeController::Initialize() {
    if (_isInitialized) return;
    _isInitialized = true;
    for (const PoolByTypeNode& node : Pools)
        if (GenericPooledController* pool = node.Pool.Get()) pool->Initialize();
}

void PooledByTypeController::Dispose() {
    for (PoolByTypeNode& node : Pools) node.Dispose();
    _isInitialized = false;
}

GenericPooledController* PooledByTypeController::FindPool(std::string_view type) const {
    // The first match decides: a second entry of the same name is not reached, and a matching
    // entry with no pool gives null without the warning.
    for (const PoolByTypeNode& node : Pools)
        if (node.Type == type) return node.Pool.Get();
    Platform::Engine::Log::Warning("Controller " + gameObject().name() + " does not support the type " +
                                   std::string(type));
    return nullptr;
}

IUpdatableView<>* PooledByTypeController::Show(std::string_view type, IModel* model) {
    if (!_isInitialized) Initialize();
    GenericPooledController* pool = FindPool(type);
    return pool ? pool->Show(model) : nullptr;
}

bool PooledByTypeController::FreeView(std::string_view type, IUpdatableView<>* view) {
    GenericPooledController* pool = FindPool(type);
    return pool && pool->FreeView(view);
}

bool PooledByTypeController::FreeView(std::string_view type, IModel* model) {
    GenericPooledController* pool = FindPool(type);
    return pool && pool->FreeView(model);
}

bool PooledByTypeController::FreeView(IUpdatableView<>* view) {
    // Each pool tried cleans the view before refusing it, so a view of the third pool is cleaned
    // three times. A null view is accepted by the first pool that is set.
    for (const PoolByTypeNode& node : Pools)
        if (GenericPooledController* pool = node.Pool.Get(); pool && pool->FreeView(view)) return true;
    return false;
}

bool PooledByTypeController::FreeView(IModel* model) {
    // Stops at the first pool that frees a view, so when two pools show the same model the second
    // keeps its view.
    for (const PoolByTypeNode& node : Pools)
        if (GenericPooledController* pool = node.Pool.Get(); pool && pool->FreeView(model)) return true;
    return false;
}

void PooledByTypeController::FreeAll() {
    for (const PoolByTypeNode& node : Pools)
        if (GenericPooledController* pool = node.Pool.Get()) pool->FreeAll();
}

} // namespace Tamsel::Frameworks::MVC
