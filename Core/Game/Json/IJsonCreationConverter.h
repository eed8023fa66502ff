#pragma once

#include "Core/Game/Json/JsonNode.h"

#include <memory>
#include <typeindex>

namespace Tamsel::Json {

// What the JSON system knows of every creation converter: the declared type it makes objects for.
class JsonCreationConverterBase {
public:
    virtual ~JsonCreationConverterBase() = default;
    virtual std::type_index DeclaredType() const = 0;
};

// Makes the objects of a declared type T that the JSON system cannot make itself (an interface whose
// objects come from a factory). Where a value is declared as a pointer to T, the system reads it by asking
// Create for a new object and then filling that object from the JSON object by its actual type's members
// (so the actual type is registered as a subtype of T, see JsonSubtypes.h); a type name in the text is not
// consulted. It writes such a value by its actual type's members without any type names, as the library's
// defaults would.
template <class T>
class IJsonCreationConverter : public JsonCreationConverterBase {
public:
    // A new, empty object for a value declared as objectType (T), given the JSON object it will be filled from.
    virtual std::unique_ptr<T> Create(std::type_index objectType, const Node& json) = 0;
    // The converter itself, as the JSON system holds it.
    virtual JsonCreationConverterBase& Converter() = 0;
};

} // namespace Tamsel::Json
