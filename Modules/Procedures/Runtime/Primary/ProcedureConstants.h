#pragma once

#include <array>
#include <string_view>

namespace Tamsel::Brovan::Procedures {

struct ProcedureConstants {
    // The procedure types every firm offers, in this order.
    static constexpr std::array<std::string_view, 3> BASE_PROCEDURES{"TRAFFIC", "DIVORCE", "HACKING"};
};

} // namespace Tamsel::Brovan::Procedures
