/*
 * Selects the offices a client may be sent to by running one test over the office zones: room for
 * the client first, then a match by procedure type or by season.
 */
#include "Game/Zones/OfficeRoom/OfficesAvailableForClientService.h"

#include "Game/Zones/OfficeRoom/OfficeRoomController.h"
#include "Modules/Season/Runtime/Primary/DefaultSeasonProceduresFeature.h"
#include "Modules/Season/Runtime/Secondary/ISeasonProceduresFeature.h"
#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"
#include "packages/zones/Runtime/Primary/IZonesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Zones {

// The season feature may be null; clients of a base type are still matched then, while others get
// no office.
OfficesAvailableForClientService::OfficesAvailableForClientService(Platform::DI::DiContainer& c)
    : OfficesAvailableForClientService(c.Resolve<Tamsel::Zones::IZonesSystem>(),
                                       c.TryResolve<Brovan::Season::ISeasonProceduresFeature>()) {}

std::vector<Tamsel::Zones::ZoneController*> OfficesAvailableForClientService::FindAvailableOffices(
    const Brovan::Zones::IZoneClient& client) const {
    const std::string& type = client.ProcedureType();
    const bool baseType = Brovan::Season::DefaultSeasonProceduresFeature::IsBaseType(type);
    std::vector<Tamsel::Zones::ZoneController*> offices;
    for (OfficeRoomController* office : zones.Find<OfficeRoomController>([&](const OfficeRoomController& office) {
             if (!office.CanAcceptClientInQueue()) return false;
             // A base type is settled by this comparison alone, without asking about season or
             // lawyer. For other types, the checks below run in order so that a null season or an
             // absent lawyer ends the test before either is used.
             if (baseType) return office.ProcedureType() == type;
             // The season's client goes to the season's lawyers only while its procedures are on.
             return season && season->IsFeatureActive() && office.Lawyer() &&
                    !season->ShouldClientExitOffice(office.Lawyer(), client);
         }))
        offices.push_back(office);
    return offices;
}

} // namespace Tamsel::Brovan::Game::Zones
