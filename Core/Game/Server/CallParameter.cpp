/*
 * Gives a parameter's report text: a held string is copied without JSON quotes, other kinds are
 * serialized, and a failure gives empty text.
 */
#include "Core/Game/Server/CallParameter.h"

#include "Core/Game/Json/IJsonSystem.h"

namespace Tamsel::Core {

std::string CallParameter::ToText(const Json::IJsonSystem& json) const {
    if (const std::string* text = Text()) return *text;
    Json::JsonResult<std::string> written = json.SerializeObject(*this);
    return written ? std::move(written).Value() : std::string();
}

} // namespace Tamsel::Core
