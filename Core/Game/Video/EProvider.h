#pragma once

#include <cstdint>
#include <string_view>

namespace Tamsel::Video {

// The ad networks an adapter may stand for. The game's one adapter, the mediation's, is Mediation; the others
// name networks the framework knows without an adapter here. The configuration's provider order names them
// by these member names.
enum class EProvider : std::int32_t {
    None = -1,
    DirectNetwork = 0,
    OfferNetwork = 1,
    ExchangeNetwork = 2,
    PlayableNetwork = 3,
    HouseAds = 4,
    Mediation = 5,
    // The end marker, and what a name of no member parses to.
    MaxServiceId = 6,
};

const char* ToString(EProvider provider);
// The member of that name (case matters); MaxServiceId when none has it.
EProvider ParseProvider(std::string_view name);

} // namespace Tamsel::Video
