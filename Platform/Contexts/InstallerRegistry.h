#pragma once

#include "Platform/DI/DiContainer.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace Platform::Contexts {

// The installer types that scene data may name (a SceneContext's `installers`), each under its class name
// with a factory. Every module that offers installers registers them through one function of its own, called
// once at start-up, as it does its scene components:
//
//     void RegisterKernelInstallers(Platform::Contexts::InstallerRegistry& registry) {
//         registry.Register<DIKernelInstaller>("DIKernelInstaller");
//     }
//
// Registering a type again under the same name does nothing; a name taken by another type is refused (logged,
// false), and so is an empty one.
class InstallerRegistry {
public:
    InstallerRegistry() = default;
    InstallerRegistry(const InstallerRegistry&) = delete;
    InstallerRegistry& operator=(const InstallerRegistry&) = delete;

    // The process's registry, which scene loading uses unless told otherwise.
    static InstallerRegistry& Global();

    template <class T>
    bool Register(std::string_view name) {
        static_assert(std::is_base_of_v<DI::Installer, T>, "an installer derives from Platform::DI::Installer");
        static_assert(std::is_default_constructible_v<T>, "installers named in scene data are made without arguments");
        return Add(std::string(name), typeid(T), [] { return std::unique_ptr<DI::Installer>(std::make_unique<T>()); });
    }

    // A new installer of the type registered under `name`; null when there is none.
    std::unique_ptr<DI::Installer> Create(std::string_view name) const;
    bool Contains(std::string_view name) const;

private:
    struct Type {
        std::string name;
        const std::type_info* type;
        std::function<std::unique_ptr<DI::Installer>()> create;
    };

    bool Add(std::string name, const std::type_info& type, std::function<std::unique_ptr<DI::Installer>()> create);
    const Type* Find(std::string_view name) const;

    std::vector<Type> types;
};

} // namespace Platform::Contexts
