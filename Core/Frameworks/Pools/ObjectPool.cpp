/*
 * Lends out scene objects from one flat list whose entries pair a reference to the object with an
 * in-use flag. Provide takes the first free entry or grows the list through Expand and Register,
 * and Free looks the object up again and clears its flag. The order of pooledElements therefore
 * decides which idle object goes out first. Pointers into that list hold only until it grows or
 * loses an entry, which limits what may run between finding an entry and writing to it.
 */
#include "Core/Frameworks/Pools/ObjectPool.h"

#include "Platform/Fields/Fields.h"

#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneInjection/SceneInjection.h"

#include <algorithm>

namespace Tamsel::Core::Game::Utils::Pools {

void ObjectPool::PoolElement::DescribeFields(Platform::Fields::Fields<PoolElement>& f) {
    f("SceneObject", &PoolElement::SceneObject);
    f("IsUsed", &PoolElement::IsUsed);
}

void ObjectPool::DescribeFields(Platform::Fields::Fields<ObjectPool>& f) {
    f("pooledPosition", &ObjectPool::pooledPosition);
    f("initialElements", &ObjectPool::initialElements).Min(0);
    f("reparentOnFree", &ObjectPool::reparentOnFree);
    f("pooledParent", &ObjectPool::pooledParent);
    f("template", &ObjectPool::template_);
    f("pooledElements", &ObjectPool::pooledElements);
}

using Platform::Engine::SceneObject;

void ObjectPool::PoolElement::Dispose() {
    if (Platform::Engine::SceneObject* object = SceneObject.Get()) object->world().Destroy(*object);
    IsUsed = false;
}

void ObjectPool::Initialize() {
    if (_isInitialized) return;
    // Set before the work, so a nested call made while objects are parked or created returns at
    // once.
    _isInitialized = true;
    // Must come first: the loop below dereferences every SceneObject without checking it.
    DropDestroyed();
    for (PoolElement& element : pooledElements) {
        element.IsUsed = false;
        element.SceneObject->SetActive(false);
        Park(*element.SceneObject);
    }
    // Listed elements count towards the target: one placed with initialElements 3 makes two
    // copies, five placed make none. The cast keeps the comparison signed, so a negative setting
    // adds nothing.
    while (static_cast<int>(pooledElements.size()) < initialElements)
        if (!Expand()) break;
}

SceneObject* ObjectPool::Expand() {
    const SceneObject* source = template_.Get();
    if (!source) {
        Platform::Engine::Log::Error("ObjectPool " + gameObject().name() + " has no template; no object is made", this);
        return nullptr;
    }
    SceneObject& copy = Platform::DI::SceneInjection::InstantiatePrefab(_container, *source, pooledParent.Get());
    Register(&copy);
    return &copy;
}

void ObjectPool::Expand(int amount) {
    for (int i = 0; i < amount; ++i)
        if (!Expand()) return;
}

void ObjectPool::Park(SceneObject& object) const {
    object.transform().SetPosition(pooledPosition);
    object.SetParent(pooledParent.Get());
}

bool ObjectPool::Register(SceneObject* obj) {
    if (!obj) return false;
    Park(*obj);
    obj->SetActive(false);
    // Appending at the end matters: Provide picks up a newly made element with back().
    pooledElements.emplace_back(obj, false);
    return true;
}

bool ObjectPool::Unregister(SceneObject* obj) {
    if (!obj) return false;
    auto it = std::find_if(pooledElements.begin(), pooledElements.end(),
                           [obj](const PoolElement& e) { return e.SceneObject.Get() == obj; });
    if (it == pooledElements.end()) return false;
    pooledElements.erase(it);
    obj->world().Destroy(*obj);
    return true;
}

SceneObject* ObjectPool::Provide() {
    // FindFree skips dead entries anyway; dropping them here keeps them from piling up and logs
    // the loss.
    DropDestroyed();
    PoolElement* element = FindFree();
    SceneObject* object = element ? element->SceneObject.Get() : Expand();
    if (!object) return nullptr;
    if (!element) element = &pooledElements.back();
    element->IsUsed = true;
    // Last: the object's OnEnable may use the pool and move the elements.
    object->SetActive(true);
    return object;
}

bool ObjectPool::Free(SceneObject* obj) {
    PoolElement* element = Find(obj);
    if (!element) return false;
    // Written before the calls below, because a component reacting to them may grow the list and
    // leave element dangling; from here on only obj is used.
    element->IsUsed = false;
    if (reparentOnFree) Park(*obj);
    obj->SetActive(false);
    return true;
}

void ObjectPool::FreeAll() {
    // Works on a copy of the references, since freeing may run code that changes the list. Idle
    // objects are included and are parked again under reparentOnFree.
    std::vector<Platform::Engine::Ref<SceneObject>> objects;
    objects.reserve(pooledElements.size());
    for (const PoolElement& element : pooledElements) objects.push_back(element.SceneObject);
    for (const auto& object : objects)
        if (SceneObject* o = object.Get()) Free(o);
}

ObjectPool::PoolElement* ObjectPool::Find(const SceneObject* obj) {
    // Without this check a null argument would match an entry whose object is destroyed.
    if (!obj) return nullptr;
    for (PoolElement& element : pooledElements)
        if (element.SceneObject.Get() == obj) return &element;
    return nullptr;
}

ObjectPool::PoolElement* ObjectPool::FindFree() {
    for (PoolElement& element : pooledElements)
        if (!element.IsUsed && element.SceneObject) return &element;
    return nullptr;
}

void ObjectPool::Dispose() {
    for (PoolElement& element : pooledElements) element.Dispose();
    pooledElements.clear();
}

void ObjectPool::DropDestroyed() {
    const auto dropped = std::erase_if(pooledElements, [](const PoolElement& e) { return !e.SceneObject; });
    if (dropped > 0)
        Platform::Engine::Log::Warning("ObjectPool " + gameObject().name() + ": " + std::to_string(dropped) +
                                           " pooled object(s) destroyed outside the pool were dropped",
                                       this);
}

} // namespace Tamsel::Core::Game::Utils::Pools
