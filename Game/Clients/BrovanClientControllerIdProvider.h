#pragma once

#include "Modules/Clients/Runtime/Secondary/IClientControllerIdProvider.h"

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Season {
class ISeasonProceduresFeature;
}

namespace Tamsel::Brovan::Game::Clients {

// The season's client row for the season's type while its procedures run; "CLIENT" otherwise.
class BrovanClientControllerIdProvider : public Brovan::Clients::IClientControllerIdProvider {
public:
    static constexpr const char* CLIENT_STATIC_ID = "CLIENT";

    explicit BrovanClientControllerIdProvider(const Season::ISeasonProceduresFeature& season) : season(season) {}
    explicit BrovanClientControllerIdProvider(Platform::DI::DiContainer& container);

    std::string GetClientId(const std::string& procedureType) const override;

private:
    const Season::ISeasonProceduresFeature& season;
};

} // namespace Tamsel::Brovan::Game::Clients
