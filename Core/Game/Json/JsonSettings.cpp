/*
 * Finds a creation converter by exact declared type; the first match in the list wins, null means
 * none.
 */
#include "Core/Game/Json/JsonSettings.h"

#include "Core/Game/Json/IJsonCreationConverter.h"

namespace Tamsel::Json {

JsonCreationConverterBase* JsonSettings::FindCreationConverter(std::type_index declared) const {
    for (JsonCreationConverterBase* c : creationConverters)
        if (c->DeclaredType() == declared) return c;
    return nullptr;
}

} // namespace Tamsel::Json
