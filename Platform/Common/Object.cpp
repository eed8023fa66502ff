/*
 * Names an object by its dynamic type, so derived classes need no override.
 */
#include "Platform/Common/Object.h"

#include "Platform/Common/TypeName.h"

#include <typeinfo>

namespace Platform {

std::string Object::ToString() const { return DemangledName(typeid(*this)); }

} // namespace Platform
