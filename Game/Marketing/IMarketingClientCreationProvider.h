#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Brovan::Game::Marketing {

// The pace of clients and the extra weight of each type.
class IMarketingClientCreationProvider {
public:
    virtual ~IMarketingClientCreationProvider() = default;
    // Seconds until the next client; infinite while no client can come.
    virtual float GetSecondsBetweenClients() const = 0;
    virtual std::int32_t GetClientsPerMinuteBonusWeight(const std::string& procedureType) const = 0;
};

} // namespace Tamsel::Brovan::Game::Marketing
