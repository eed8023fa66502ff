#pragma once

#include <string>
#include <typeinfo>

namespace Platform {

// A readable type name ("Tamsel::Messaging::MessageBus"), for messages only: never an identifier.
std::string DemangledName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return DemangledName(typeid(T));
}

} // namespace Platform
