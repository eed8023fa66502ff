#pragma once

#include "Core/Game/Json/IJsonCreationConverter.h"

#include <typeinfo>

namespace Tamsel::Json {

// The base of concrete creation converters: a subclass supplies only Create.
template <class T>
class JsonCreationConverter : public IJsonCreationConverter<T> {
public:
    std::type_index DeclaredType() const final { return typeid(T); }
    JsonCreationConverterBase& Converter() final { return *this; }
};

} // namespace Tamsel::Json
