/*
 * Chooses the client row for a procedure type: the season's own id when it gives one, the static
 * id when it gives an empty string. The season feature is held by reference and must outlive the
 * provider.
 */
#include "Game/Clients/BrovanClientControllerIdProvider.h"

#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Clients {

BrovanClientControllerIdProvider::BrovanClientControllerIdProvider(Platform::DI::DiContainer& container)
    : BrovanClientControllerIdProvider(container.Resolve<Season::ISeasonProceduresFeature>()) {}

std::string BrovanClientControllerIdProvider::GetClientId(const std::string& procedureType) const {
    std::string seasonal = season.GetSeasonClientId(procedureType);
    return seasonal.empty() ? CLIENT_STATIC_ID : seasonal;
}

} // namespace Tamsel::Brovan::Game::Clients
