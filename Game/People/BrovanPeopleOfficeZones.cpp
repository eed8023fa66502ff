/*
 * Decides whether a zone is an office and, if so, extracts the two row values the queue time-out
 * needs: the duration and the procedure type.
 */
#include "Game/People/BrovanPeopleOfficeZones.h"

#include "Modules/Zones/Runtime/Primary/BrovanZoneModel.h"
#include "Modules/Zones/Runtime/Primary/BrovanZonesConstants.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"

namespace Tamsel::Brovan::Game::People {

std::optional<PeopleOfficeZone> BrovanPeopleOfficeZones::FindOffice(const Tamsel::Zones::ZoneController& zone) const {
    // Zones built over the plain zone row are never offices.
    const auto* model = dynamic_cast<const Brovan::Zones::BrovanZoneModel*>(&zone.Model());
    if (!model) return std::nullopt;
    const Brovan::Zones::BrovanZoneStaticModel& row = model->brovanStaticModel();
    // The row's type string alone decides; a game zone of another type gives an empty result, not
    // an error.
    if (row.controllerType != Brovan::Zones::BrovanZonesConstants::OFFICEROOM_TYPE) return std::nullopt;
    return PeopleOfficeZone{row.timeOutDuration, row.procedureType};
}

} // namespace Tamsel::Brovan::Game::People
