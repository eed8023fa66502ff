/*
 * Keeps named installer factories in one list and makes a new installer from them on each request.
 * Add, Create and Contains share the linear scan in Find, which matches names exactly, letter case
 * included.
 */
#include "Platform/Contexts/InstallerRegistry.h"

#include "Platform/Common/TypeName.h"
#include "Platform/Engine/Log.h"

namespace Platform::Contexts {

InstallerRegistry& InstallerRegistry::Global() {
    static InstallerRegistry registry;
    return registry;
}

bool InstallerRegistry::Add(std::string name, const std::type_info& type,
                            std::function<std::unique_ptr<DI::Installer>()> create) {
    if (name.empty()) {
        Engine::Log::Error("#Contexts# An installer type cannot be registered without a name");
        return false;
    }
    if (const Type* known = Find(name)) {
        // The first registration stays as it is; the factory passed this time is discarded.
        if (*known->type == type) return true;
        Engine::Log::Error("#Contexts# The installer name '" + name + "' is taken by " + DemangledName(*known->type) +
                           "; " + DemangledName(type) + " cannot have it");
        return false;
    }
    // Keeping the address of the type_info is sound because it lives until the program ends.
    // Growing the list may move its entries, so a pointer from Find holds only until the next one
    // is added.
    types.push_back(Type{std::move(name), &type, std::move(create)});
    return true;
}

const InstallerRegistry::Type* InstallerRegistry::Find(std::string_view name) const {
    for (const Type& t : types)
        if (t.name == name) return &t;
    return nullptr;
}

std::unique_ptr<DI::Installer> InstallerRegistry::Create(std::string_view name) const {
    const Type* type = Find(name);
    return type ? type->create() : nullptr;
}

bool InstallerRegistry::Contains(std::string_view name) const { return Find(name) != nullptr; }

} // namespace Platform::Contexts
