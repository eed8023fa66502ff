#pragma once

#include "Core/Game/Json/IJsonCreationConverter.h"
#include "Core/Game/Json/IJsonSystem.h"
#include "Core/Game/Json/JsonSettings.h"

namespace Tamsel::Frameworks::Clans {
class IClanMember;
}

namespace Tamsel::Json {

// The JSON system on the JSON library. Its settings are fixed at construction: type names on, null
// members written, no indentation, and one creation converter, the clan members' (so that any value
// declared as a clan member is made by the clan framework). The other converters of the configuration
// (dates, wrapped values, vectors, reactive values, rule arrays) are codecs chosen by type at compile time,
// so they need no instances. Holds no state that changes after construction.
class JsonSystem final : public IJsonSystem {
public:
    explicit JsonSystem(IJsonCreationConverter<Frameworks::Clans::IClanMember>& clanMemberConverter);

protected:
    JsonStatus Read(std::string_view text, Root root, const ReadBody& body) const override;
    JsonResult<std::string> Write(const WriteBody& body, bool skipNulls) const override;

private:
    JsonSettings settings;
    // The same, leaving null members out: what a dictionary merge writes each new entry with.
    JsonSettings mergeSettings;
};

} // namespace Tamsel::Json
