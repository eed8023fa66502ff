#pragma once

#include "Platform/Engine/Component.h"
#include "Platform/Engine/StateMachineBehaviour.h"
#include "Platform/Fields/Fields.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Platform::SceneData {

// The component types that scene data may name, each under its type name with a factory and the fields a
// file may set (the type's DescribeFields, see Platform/Fields/Fields.h). Every module that offers scene
// components registers them through one function of its own, called once at start-up:
//
//     void RegisterKernelComponents(Platform::SceneData::ComponentRegistry& registry) {
//         registry.Register<Kernel>("Kernel");
//         registry.Register<TaskWait>("TaskWait");
//     }
//
// A type is registered under its class name; where two modules have classes of the same name, the later one
// takes its namespace as well ("tamsel.kernel.TaskInitControllers").
class ComponentRegistry {
public:
    struct Type {
        std::string name;
        const std::type_info* type;
        std::function<std::unique_ptr<Engine::Component>()> create;
        const Fields::FieldSet* fields;
        // The component as the record its fields are read into.
        void* (*record)(Engine::Component& component);
    };

    ComponentRegistry() = default;
    ComponentRegistry(const ComponentRegistry&) = delete;
    ComponentRegistry& operator=(const ComponentRegistry&) = delete;

    // The process's registry, which scene loading uses unless told otherwise.
    static ComponentRegistry& Global();

    // Registering a type again under the same name does nothing; a name taken by another type is refused
    // (logged, false), and so is a name that is empty or holds ':' or '/'.
    template <class T>
    bool Register(std::string_view name) {
        static_assert(std::is_base_of_v<Engine::Component, T>, "scene data holds components");
        static_assert(std::is_default_constructible_v<T>, "scene data makes its components without arguments");
        return Add(Type{std::string(name), &typeid(T),
                        [] { return std::unique_ptr<Engine::Component>(std::make_unique<T>()); },
                        &Fields::DescriptionOf<T>(),
                        [](Engine::Component& component) -> void* { return static_cast<T*>(&component); }});
    }

    // The behaviours an animator's states may name in scene data: one table for the process (an animator's
    // fields cannot see the registry a scene is read against), whichever registry a behaviour is registered on.
    template <class T>
    bool RegisterBehaviour(std::string_view name) {
        static_assert(std::is_base_of_v<Engine::StateMachineBehaviour, T>, "a state behaviour");
        return AddBehaviour(Behaviour{std::string(name), &typeid(T), [] {
                                          return std::shared_ptr<Engine::StateMachineBehaviour>(std::make_shared<T>());
                                      }});
    }
    // A new behaviour of the type registered under the name; nullptr for an unknown name.
    std::shared_ptr<Engine::StateMachineBehaviour> CreateBehaviour(std::string_view name) const;
    // The name the behaviour's class is registered under; empty when it is not.
    std::string BehaviourName(const Engine::StateMachineBehaviour& behaviour) const;
    std::vector<std::string> BehaviourNames() const;

    const Type* Find(std::string_view name) const;
    // The entry of the component's own class, when it is registered.
    const Type* FindByType(const std::type_info& type) const;
    std::vector<std::string> Names() const;

private:
    struct Behaviour {
        std::string name;
        const std::type_info* type;
        std::function<std::shared_ptr<Engine::StateMachineBehaviour>()> create;
    };
    bool Add(Type type);
    bool AddBehaviour(Behaviour behaviour);
    std::vector<Type> types;
    std::vector<Behaviour> behaviours;
};

} // namespace Platform::SceneData
