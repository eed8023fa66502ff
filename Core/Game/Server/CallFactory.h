#pragma once

#include "Core/Game/Server/ICallCreator.h"
#include "Platform/Common/TypeName.h"

#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Core {

// The one way calls are made: by their class, through the creator registered for it. A class's creator is
// its nested Factory (CallCreator.h), which registers itself when the container makes it; bind it with
// CallFactory::BindCreatorOf<CallX>(container) in an installer, after CallFactory itself.
class CallFactory {
public:
    // Stores or replaces the creator of the type (the flag changes nothing).
    void Add(std::type_index type, ICallCreator& creator, bool ignoreOverwrite = false);
    // Forgets the creator when it is the one registered for the type (a creator that goes away).
    void Remove(std::type_index type, const ICallCreator& creator);

    // A new, injected K; null when no creator is registered for K. A creator that makes another class is a
    // programming error: logged, and null.
    template <class K>
    std::shared_ptr<K> Create() {
        std::shared_ptr<CallBase> made = CreateCall(typeid(K), Platform::TypeName<K>());
        if (!made) return nullptr;
        std::shared_ptr<K> typed = std::dynamic_pointer_cast<K>(made);
        if (!typed) ReportWrongType(Platform::TypeName<K>());
        return typed;
    }

    // Binds the nested Factory of the call class T, made when the container is built.
    template <class T>
    static void BindCreatorOf(Platform::DI::DiContainer& container);

private:
    std::shared_ptr<CallBase> CreateCall(std::type_index type, const std::string& name);
    static void ReportWrongType(const std::string& name);

    std::unordered_map<std::type_index, ICallCreator*> factories;
};

} // namespace Tamsel::Core

#include "Platform/DI/DiContainer.h"

namespace Tamsel::Core {

template <class T>
void CallFactory::BindCreatorOf(Platform::DI::DiContainer& container) {
    container.Bind<typename T::Factory>().AsSingle().NonLazy();
}

} // namespace Tamsel::Core
