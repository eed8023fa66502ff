#pragma once

#include "Platform/Async/Task.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Fsm/GraphLoader.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace Platform::Engine {
class World;
}

namespace Tamsel::Fsm {

// The object templates of machines, by resource path, for one world. A template is made from the graph
// file at the path: an inactive object named after the path's last part that carries the runtime component
// with the graph and the machine component of the class that the graph's "machine" member names ("class";
// "AsyncLoadedFsm" when it names none), set up from that member's other settings. Templates are kept for the
// world's life under an inactive holder object.
class FsmTemplates {
public:
    // Adds the machine component to the template object and reads its settings; false with the problem.
    using ClassMaker = std::function<bool(Platform::Engine::SceneObject&, const Platform::Fsm::Graph&, std::string&)>;

    explicit FsmTemplates(Platform::Engine::World& world);
    ~FsmTemplates();
    FsmTemplates(const FsmTemplates&) = delete;
    FsmTemplates& operator=(const FsmTemplates&) = delete;

    static FsmTemplates& Of(Platform::Engine::World& world);

    // nullptr when there is no graph at the path (nothing logged) or it is refused (the error logged).
    Platform::Engine::SceneObject* Load(std::string_view path);
    // The same, the graph read on a later frame.
    Platform::Async::Task<Platform::Engine::SceneObject*> LoadAsync(std::string path);
    bool Exists(std::string_view path) const;

    // Machine classes that graphs may name; "Fsm" and "AsyncLoadedFsm" are always there. A class reads its
    // settings with `bool ReadSettings(const Platform::Fsm::Graph&, std::string& problem)`.
    template <class T>
    static void RegisterMachineClass(std::string name) {
        RegisterMachineClass(std::move(name), [](Platform::Engine::SceneObject& object,
                                                 const Platform::Fsm::Graph& graph, std::string& problem) {
            return object.AddComponent<T>().ReadSettings(graph, problem);
        });
    }
    static void RegisterMachineClass(std::string name, ClassMaker maker);

private:
    Platform::Engine::SceneObject* Make(std::string_view path, const Platform::Fsm::GraphLoader::Result& load);

    Platform::Engine::World* world;
    Platform::Engine::Ref<Platform::Engine::SceneObject> holder;
    std::map<std::string, Platform::Engine::Ref<Platform::Engine::SceneObject>, std::less<>> templates;
    std::shared_ptr<FsmTemplates*> self;
};

} // namespace Tamsel::Fsm
