/*
 * Binds the creator of the prize-claim call through the call factory, so the call can be made from
 * the container.
 */
#include "Game/SpecialCases/SpecialCasesCallsInstaller.h"

#include "Core/Game/Server/CallFactory.h"
#include "Game/SpecialCases/CallSpecialCaseClaimPrize.h"

namespace Tamsel::Brovan::Game::SpecialCases {

void SpecialCasesCallsInstaller::InstallBindings(Platform::DI::DiContainer& container) {
    Core::CallFactory::BindCreatorOf<CallSpecialCaseClaimPrize>(container);
}

} // namespace Tamsel::Brovan::Game::SpecialCases
