#pragma once

#include <string_view>

namespace Tamsel::Brovan::Cases {

struct CaseConstants {
    // "No value" in a row's text fields ("start_dialogs" beginning with it means no opening dialog).
    static constexpr std::string_view NONE = "-";
    // The controller, creator and trial id every case of the game uses, and the fallback of the factories.
    static constexpr std::string_view CONTROLLER_SPECIAL = "special";
};

} // namespace Tamsel::Brovan::Cases
