#pragma once

#include <typeindex>
#include <vector>

namespace Tamsel::Json {

class JsonCreationConverterBase;

// The settings of one read or write: the creation converters (which make objects of an abstract declared
// type), whether type names are written and honoured, and whether null members are left out of a write.
// Every other rule is the same everywhere and lives in the codecs.
struct JsonSettings {
    bool typeNames = true;
    bool skipNulls = false;
    std::vector<JsonCreationConverterBase*> creationConverters;

    // The converter for exactly this declared type, or null.
    JsonCreationConverterBase* FindCreationConverter(std::type_index declared) const;
};

} // namespace Tamsel::Json
