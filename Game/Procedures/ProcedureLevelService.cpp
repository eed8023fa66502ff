/*
 * Forwards each request for the procedures' level to the prestige service and keeps no copy that
 * could fall behind it.
 */
#include "Game/Procedures/ProcedureLevelService.h"

#include "Modules/Prestige/Runtime/Primary/IPrestigeService.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Procedures {

ProcedureLevelService::ProcedureLevelService(Platform::DI::DiContainer& container)
    : ProcedureLevelService(container.Resolve<Prestige::IPrestigeService>()) {}

std::int32_t ProcedureLevelService::GetProcedureLevel() const { return prestige.CurrentPrestige(); }

} // namespace Tamsel::Brovan::Game::Procedures
