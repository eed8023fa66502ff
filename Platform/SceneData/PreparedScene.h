#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/SceneObject.h"

#include <glm/vec3.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Platform::Engine {
class Scene;
class World;
} // namespace Platform::Engine

namespace Platform::SceneData {

// A scene data file that has been read and checked whole: its objects, their components with every field
// set and every reference resolved. Nothing of it is in a world yet; Build puts it there, once.
class PreparedScene {
public:
    ~PreparedScene();
    PreparedScene(const PreparedScene&) = delete;
    PreparedScene& operator=(const PreparedScene&) = delete;

    // The file as messages name it ("Data/Scenes/Boot.json").
    const std::string& file() const { return file_; }

    // Creates the objects as roots of `scene` (and their children), with their components, and returns the
    // roots. The roots are held inactive, so that no hook runs before the components are injected.
    std::vector<Engine::SceneObject*> Build(Engine::World& world, Engine::Scene& scene);
    // Gives the built roots their authored active flags: the components of active objects wake.
    void Wake();

    // What the reader fills in.
    struct Object {
        std::string name;
        std::string tag;
        int layer = 0;
        bool active = true;
        glm::vec3 position{0.0f};
        glm::vec3 rotation{0.0f}; // Euler angles in degrees
        glm::vec3 scale{1.0f};
        std::size_t parent = npos;
        std::string path;
        std::vector<std::unique_ptr<Engine::Component>> components;
        std::vector<std::string> componentTypes;
        Engine::SceneObject* built = nullptr;
    };
    struct ObjectBinding {
        std::size_t target;
        std::function<void(Engine::SceneObject&)> bind;
    };
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

private:
    friend class SceneDataReader;

    PreparedScene() = default;

    std::string file_;
    std::vector<Object> objects; // parents before their children, in file order
    std::vector<ObjectBinding> objectBindings;
    std::vector<Engine::SceneObject*> roots;
    std::vector<Engine::Ref<Engine::SceneObject>> rootRefs; // roots may go before they wake
    std::vector<bool> rootActive;
    bool built = false;
};

} // namespace Platform::SceneData
