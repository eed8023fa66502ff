#pragma once

#include "Platform/Engine/SceneObject.h"

#include <optional>
#include <type_traits>
#include <vector>

namespace Platform::Engine {

// Where an object sits below another, as child indices from the top. A component copied with its object
// keeps references into the original (Instantiate does not remap them); the path leads to the same place in
// the copy.
std::optional<std::vector<int>> ChildPathBelow(const SceneObject& root, const SceneObject* target);
// The object at that path below `root`; nullptr when the copy has no such place.
SceneObject* FollowChildPath(SceneObject& root, const std::vector<int>& path);

// One reference of a copied component, found again in the copy: remembered from the original's object in the
// copy constructor, applied to the copy's object before the reference is first used. A reference to
// something outside the original is left as it is.
template <class T>
class CopiedRef {
public:
    void Remember(const SceneObject& original, const Ref<T>& ref) {
        const T* target = ref.Get();
        path = target ? ChildPathBelow(original, &ObjectOf(*target)) : std::nullopt;
    }
    void Apply(SceneObject& copy, Ref<T>& ref) {
        if (!path) return;
        SceneObject* object = FollowChildPath(copy, *path);
        path.reset();
        if constexpr (std::is_same_v<T, SceneObject>)
            ref = object;
        else
            ref = object ? object->GetComponent<T>() : nullptr;
    }

private:
    static const SceneObject& ObjectOf(const T& target) {
        if constexpr (std::is_same_v<T, SceneObject>)
            return target;
        else
            return target.gameObject();
    }

    std::optional<std::vector<int>> path;
};

// The same for a list of references.
template <class T>
class CopiedRefs {
public:
    void Remember(const SceneObject& original, const std::vector<Ref<T>>& refs) {
        each.assign(refs.size(), {});
        for (std::size_t i = 0; i < refs.size(); ++i) each[i].Remember(original, refs[i]);
    }
    void Apply(SceneObject& copy, std::vector<Ref<T>>& refs) {
        for (std::size_t i = 0; i < each.size() && i < refs.size(); ++i) each[i].Apply(copy, refs[i]);
        each.clear();
    }

private:
    std::vector<CopiedRef<T>> each;
};

} // namespace Platform::Engine
