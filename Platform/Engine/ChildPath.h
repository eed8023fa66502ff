#pragma once

#include <optional>
#include <vector>

namespace Platform::Engine {

class SceneObject;

// Where an object sits below another, as child indices from the top. A component copied with its object
// keeps references into the original (Instantiate does not remap them); the path leads to the same place in
// the copy.
std::optional<std::vector<int>> ChildPathBelow(const SceneObject& root, const SceneObject* target);
// The object at that path below `root`; nullptr when the copy has no such place.
SceneObject* FollowChildPath(SceneObject& root, const std::vector<int>& path);

} // namespace Platform::Engine
