/*
 * Converts ad providers to and from their names through one table, so both directions agree.
 */
#include "Core/Game/Video/EProvider.h"

#include <array>
#include <utility>

namespace Tamsel::Video {

namespace {

constexpr std::array<std::pair<EProvider, const char*>, 8> names{{
    {EProvider::None, "None"},
    {EProvider::DirectNetwork, "DirectNetwork"},
    {EProvider::OfferNetwork, "OfferNetwork"},
    {EProvider::ExchangeNetwork, "ExchangeNetwork"},
    {EProvider::PlayableNetwork, "PlayableNetwork"},
    {EProvider::HouseAds, "HouseAds"},
    {EProvider::Mediation, "Mediation"},
    {EProvider::MaxServiceId, "MaxServiceId"},
}};

} // namespace

// A value outside the table, such as 42, also gives "MaxServiceId".
const char* ToString(EProvider provider) {
    for (const auto& [member, name] : names)
        if (member == provider) return name;
    return "MaxServiceId";
}

// Compares whole names: "Mediation" gives Mediation, while "mediation" or an empty name runs
// through the table and gives MaxServiceId.
EProvider ParseProvider(std::string_view name) {
    for (const auto& [member, text] : names)
        if (name == text) return member;
    return EProvider::MaxServiceId;
}

} // namespace Tamsel::Video
