/*
 * Works out how long a person waits in a queue. The person's associated zone is followed to its
 * office data, and the office's duration is scaled by the bonuses for its procedure type and zone
 * id.
 */
#include "Game/People/BrovanPeopleQueueTimeOutService.h"

#include "Game/Bonuses/BrovanBonusesService.h"
#include "Game/People/IPeopleOfficeZones.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "Modules/People/Runtime/Primary/PeopleAssociatedZoneSubController.h"
#include "packages/zones/Runtime/Primary/ZoneController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Game::People {

BrovanPeopleQueueTimeOutService::BrovanPeopleQueueTimeOutService(Platform::DI::DiContainer& container)
    : BrovanPeopleQueueTimeOutService(container.Resolve<Bonuses::BrovanBonusesService>(),
                                      container.Resolve<IPeopleOfficeZones>()) {}

float BrovanPeopleQueueTimeOutService::GetCustomTimeOut(
    const Brovan::People::BrovanPeopleController& controller) const {
    const Brovan::People::PeopleAssociatedZoneSubController* associated = controller.AssociatedZone();
    // Either link may be missing: a controller without the sub-controller, or a sub-controller
    // without a zone.
    const Zones::ZoneController* zone = associated ? associated->AssociatedZone() : nullptr;
    if (zone)
        if (std::optional<PeopleOfficeZone> office = offices.FindOffice(*zone))
            return office->timeOutDuration *
                   bonuses.GetTotalQueueTimeOutMultiplier(office->procedureType, zone->Model().id);
    Platform::Engine::Log::Info("#TimeOutService# Associated zone is null");
    // Zero means no custom time-out, and is also the answer for a zone that is not an office.
    return 0.0f;
}

} // namespace Tamsel::Brovan::Game::People
