#pragma once

namespace Tamsel::Brovan::Season {

// The season features a row may list.
struct SeasonFeaturesConstants {
    // The season's own procedure type, its clients and its lawyers.
    static constexpr const char* PROCEDURES_FEATURE = "PROCEDURES";
};

} // namespace Tamsel::Brovan::Season
