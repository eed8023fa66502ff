#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {

class SceneObject;
class World;

// A loaded scene: a name and its root objects, which it owns.
class Scene {
public:
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    bool isLoaded() const { return loaded; }
    std::vector<SceneObject*> GetRootGameObjects() const;
    World& world() const { return *world_; }

private:
    friend class World;
    friend class SceneObject;

    Scene(World& world, std::string name);

    World* world_;
    std::string name_;
    bool loaded = true;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

} // namespace Platform::Engine
