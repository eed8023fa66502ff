/*
 * Records an object's place below a root as sibling indices, and walks such indices down from a
 * root to find the matching object.
 */
#include "Platform/Engine/ChildPath.h"

#include "Platform/Engine/SceneObject.h"

#include <algorithm>

namespace Platform::Engine {

std::optional<std::vector<int>> ChildPathBelow(const SceneObject& root, const SceneObject* target) {
    std::vector<int> path;
    for (const SceneObject* o = target; o; o = o->parent()) {
        if (o == &root) {
            // The climb collects indices from the bottom up. The root itself gives an empty path,
            // while a null or outside target gives nullopt.
            std::ranges::reverse(path);
            return path;
        }
        path.push_back(o->GetSiblingIndex());
    }
    return std::nullopt;
}

SceneObject* FollowChildPath(SceneObject& root, const std::vector<int>& path) {
    SceneObject* at = &root;
    for (int index : path) {
        if (index < 0 || static_cast<std::size_t>(index) >= at->children().size()) return nullptr;
        at = at->children()[static_cast<std::size_t>(index)].get();
    }
    return at;
}

} // namespace Platform::Engine
