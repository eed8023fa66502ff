/*
 * Builds the reverse map from the shared row list, so a new row appears here without an edit.
 */
#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodesInverse.h"

#include "Core/Game/Base/Modules/src/tamsel/errorcodes/ErrorCodes.h"

namespace tamsel {

// The static local is filled once, on the first call, and C++ makes that initialization
// thread-safe.
const std::map<int, std::string>& ErrorCodesInverse::codeToString() {
    static const std::map<int, std::string> map = [] {
        std::map<int, std::string> rows;
// X(ClanNone, 1700) becomes rows.emplace(1700, "ClanNone"); for a repeated code, emplace would
// keep the first name.
#define TAMSEL_ERROR_CODE_NAME(name, code) rows.emplace(code, #name);
        TAMSEL_ERROR_CODE_ROWS(TAMSEL_ERROR_CODE_NAME)
#undef TAMSEL_ERROR_CODE_NAME
        rows.erase(ErrorCodes::NotImplemented);
        rows.erase(ErrorCodes::ProxyError);
        return rows;
    }();
    return map;
}

// Returns a copy, so the result does not depend on the lifetime of defaultString.
std::string ErrorCodesInverse::GetStringFromCode(int code, std::string_view defaultString) {
    const auto& map = codeToString();
    const auto found = map.find(code);
    return found != map.end() ? found->second : std::string(defaultString);
}

} // namespace tamsel
