#include "Core/Game/Video/Mediation/MediationSettings.h"

namespace Tamsel::Video::Mediation {

namespace {

// This build runs on a desktop, not on Android.
constexpr bool runningOnAndroid = false;

} // namespace

const std::string& MediationSettings::gameId() const { return runningOnAndroid ? androidGameId : iosGameId; }

} // namespace Tamsel::Video::Mediation
