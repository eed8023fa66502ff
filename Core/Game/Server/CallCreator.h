#pragma once

#include "Core/Game/Json/JsonSubtypes.h"
#include "Core/Game/Server/CallBase.h"
#include "Core/Game/Server/CallFactory.h"
#include "Core/Game/Server/ICallCreator.h"
#include "Platform/Common/TypeName.h"
#include "Platform/DI/DiContainer.h"

#include <memory>
#include <type_traits>

namespace Tamsel::Core {

namespace detail {

// Registers itself with CallFactory under Registered when the container injects it, and makes each call as a
// new Made from that container, injected. It also registers Made with the JSON system as a record that a
// reply may be read onto through CallBase, so that the engine fills Made's own reply fields.
template <class Registered, class Made>
class RegisteredCallCreator : public ICallCreator {
public:
    RegisteredCallCreator() = default;
    RegisteredCallCreator(const RegisteredCallCreator&) = delete;
    RegisteredCallCreator& operator=(const RegisteredCallCreator&) = delete;
    ~RegisteredCallCreator() override {
        if (factory) factory->Remove(typeid(Registered), *this);
    }

    void Inject(Platform::DI::DiContainer& c) {
        // Here, not on the class: a nested Factory is declared while its call class is still incomplete.
        static_assert(std::is_base_of_v<CallBase, Registered> && std::is_base_of_v<Registered, Made>,
                      "a call creator makes calls of the class it is registered for");
        container = &c;
        Json::Subtypes<CallBase>::template Add<Made>(Platform::TypeName<Made>());
        factory = &c.Resolve<CallFactory>();
        factory->Add(typeid(Registered), *this);
    }

    std::shared_ptr<CallBase> CreateCall() override {
        if (!container) return nullptr;
        return std::shared_ptr<CallBase>(container->Instantiate<Made>());
    }

private:
    Platform::DI::DiContainer* container = nullptr;
    CallFactory* factory = nullptr;
};

} // namespace detail

// The creator of the call class T, bound in the container (CallFactory::BindCreatorOf<T>). Each call class
// made through the factory has one as its nested Factory:
//
//     class Factory : public CallCreator<CallEcho> {};
template <class T>
class CallCreator : public detail::RegisteredCallCreator<T, T> {};

// Registers under the framework call class TFramework a creator of its subclass TReplacement, so that a
// module can replace a framework call with its own.
template <class TFramework, class TReplacement>
class CallFactoryOverwrite : public detail::RegisteredCallCreator<TFramework, TReplacement> {};

} // namespace Tamsel::Core
