#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Video::Mediation {

// The mediation adapter's failure codes: its own for a show without a video, the rest the service's.
enum class EError : std::int32_t {
    VideoNotLoaded = -1,
    NoAdsToShow = 509,
    ServerResponseFailed = 510,
    NoInternetConnection = 520,
    PlacementCapReached = 524,
    DailyCapReached = 526,
};

// The member's name for a code, or the code in decimal when no member has it ("1022").
std::string ErrorName(int code);

} // namespace Tamsel::Video::Mediation
