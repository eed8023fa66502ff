/*
 * Turns the prestige rank and the bonuses into the pace at which clients arrive, and into an extra
 * draw weight for a procedure type. A pace that can't be used becomes an infinite interval, which
 * a countdown never uses up, so callers need no special case.
 */
#include "Game/Marketing/MarketingClientCreationSpeedProvider.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Modules/Prestige/Runtime/Primary/IPrestigeRankProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

#include <cmath>
#include <limits>
#include <string>

namespace Tamsel::Brovan::Game::Marketing {

using Platform::Engine::Log;

MarketingClientCreationSpeedProvider::MarketingClientCreationSpeedProvider(Platform::DI::DiContainer& container)
    : MarketingClientCreationSpeedProvider(container.Resolve<Prestige::IPrestigeRankProvider>(),
                                           container.Resolve<Bonuses::BrovanBonusesService>()) {}

float MarketingClientCreationSpeedProvider::GetSecondsBetweenClients() const {
    constexpr float never = std::numeric_limits<float>::infinity();
    const auto rank = ranks.GetCurrentPrestigeRankStaticModel();
    if (!rank) {
        Log::Error("#Marketing# no prestige rank: no client arrives");
        return never;
    }
    const float perMinute = rank->clientsPerMinute * bonuses.GetClientCreationMultiplier();
    // The negated comparison also catches NaN, which a plain "<= 0" would let through. Exactly 60
    // a minute is still accepted and gives 1 second.
    if (!(perMinute > 0.0f) || perMinute > MaxClientsPerMinute) {
        Log::Error("#Marketing# " + std::to_string(perMinute) + " clients a minute at rank " + rank->id +
                   (perMinute > MaxClientsPerMinute
                        ? ", past the " + std::to_string(static_cast<int>(MaxClientsPerMinute)) + " a firm can take"
                        : std::string()) +
                   ": no client arrives");
        return never;
    }
    // A rank with 4 clients a minute and a multiplier of 1.5 makes 6 a minute, so 10 seconds.
    return 60.0f / perMinute;
}

std::int32_t MarketingClientCreationSpeedProvider::GetClientsPerMinuteBonusWeight(
    const std::string& procedureType) const {
    // Rounding up keeps a small bonus from vanishing: 0.2 becomes a weight of 1.
    return static_cast<std::int32_t>(std::ceil(bonuses.GetClientsPerMinuteBonus(procedureType)));
}

} // namespace Tamsel::Brovan::Game::Marketing
