/*
 * Takes a snapshot of the office rooms in the registry for the time-away reckoning, copying plain
 * values so that the result does not depend on the rooms afterwards.
 */
#include "Game/Zones/OfficeRoom/OfficeRoomAwayOffices.h"

#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

OfficeRoomAwayOffices::OfficeRoomAwayOffices(Platform::DI::DiContainer& container)
    : OfficeRoomAwayOffices(container.Resolve<Tamsel::Zones::IZonesSystem>()) {}

std::vector<Away::AwayOffice> OfficeRoomAwayOffices::Offices() const {
    std::vector<Away::AwayOffice> offices;
    for (OfficeRoomController* office :
         zones.Find<OfficeRoomController>([](const OfficeRoomController&) { return true; })) {
        // Unbuilt and unstaffed offices are listed too, marked by isBuilt and hasLawyer, so
        // whoever reads the list has to test both before paying.
        Away::AwayOffice away;
        away.isBuilt = office->IsBuilt();
        away.hasLawyer = office->IsLawyerAvailable();
        away.procedureDuration = office->GetProcedureDuration(false);
        away.simulationMultiplier = office->OfficeModel().brovanStaticModel().simulationMultiplier;
        away.reward = office->GetReward();
        offices.push_back(away);
    }
    return offices;
}

} // namespace Tamsel::Brovan::Game::Zones
