#pragma once

namespace Tamsel::Brovan::Skills {

// The controller kinds a skill row names in "controller_type".
struct SkillsConstants {
    // Does its effect at activation and ends there.
    static constexpr const char* INSTANT = "INSTANT";
    // Stays active for a number of uses.
    static constexpr const char* CHARGES = "CHARGES";
    // Stays active for a time.
    static constexpr const char* TIME = "TIME";
};

} // namespace Tamsel::Brovan::Skills
