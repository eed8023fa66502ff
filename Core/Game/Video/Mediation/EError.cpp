/*
 * Turns the mediation's numeric failure codes into text for reports.
 */
#include "Core/Game/Video/Mediation/EError.h"

namespace Tamsel::Video::Mediation {

// The enum has a fixed underlying type, so casting an unlisted code is well defined: 509 gives
// "NoAdsToShow", 700 matches no case and gives "700".
std::string ErrorName(int code) {
    switch (static_cast<EError>(code)) {
    case EError::VideoNotLoaded: return "VideoNotLoaded";
    case EError::NoAdsToShow: return "NoAdsToShow";
    case EError::ServerResponseFailed: return "ServerResponseFailed";
    case EError::NoInternetConnection: return "NoInternetConnection";
    case EError::PlacementCapReached: return "PlacementCapReached";
    case EError::DailyCapReached: return "DailyCapReached";
    }
    return std::to_string(code);
}

} // namespace Tamsel::Video::Mediation
