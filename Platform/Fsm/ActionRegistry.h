#pragma once

#include "Platform/Fsm/Action.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

namespace Platform::Fsm {

// The custom actions by the name graphs call them. Modules register their actions before their graphs are
// read (an installer is a good place); graphs that name an action nobody registered are refused. The
// built-in actions ("Wait", "SendEvent") are always there.
class ActionRegistry {
public:
    using Maker = std::function<std::unique_ptr<Action>()>;

    // Registering a name again for the same class does nothing; for another class it is refused (false) and
    // logged, and the first stays.
    template <class T>
    static bool Register(std::string name) {
        static_assert(std::is_base_of_v<Action, T>, "an action derives from Platform::Fsm::Action");
        return Register(std::move(name), std::type_index(typeid(T)), [] { return std::make_unique<T>(); });
    }
    static bool Register(std::string name, std::type_index type, Maker maker);

    // nullptr when no action has the name.
    static const Maker* Find(std::string_view name);
};

} // namespace Platform::Fsm
