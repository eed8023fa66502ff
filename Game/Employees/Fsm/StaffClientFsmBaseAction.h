#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"

#include <string_view>

namespace Platform::Engine {
class Random;
}
namespace Tamsel::Zones {
class IZonesSystem;
class ZoneController;
} // namespace Tamsel::Zones
namespace Tamsel::Brovan::People {
class PeopleRequestsService;
}

namespace Tamsel::Brovan::Game::Employees {

// The base of the actions by which a staff member (a lawyer, a partner) leads its client through requests:
// the client is sent to a client place, greeted at a talk point, asked to play an animation.
class StaffClientFsmBaseAction : public Game::People::BrovanPeopleFsmBaseAction {
public:
    void Inject(Platform::DI::DiContainer& container) override;

protected:
    enum class eGreetResult { SENT, NO_TALK_POINT, NO_CLIENT_SLOT };

    // The zone the staff member's model names as its own; none without one.
    Tamsel::Zones::ZoneController* AssociatedZone() const;
    // A random free client place of the zone, the staff member's own request cancelled and the client asked to
    // walk (or jump) there; false, with nothing sent, when the zone has no free client place.
    bool SendClientToClientPlace(Brovan::People::BrovanPeopleController& client, Tamsel::Zones::ZoneController& zone,
                                 bool teleport);
    // The free talk point of the zone closest to the client (the first listed on a tie): the client learns who
    // greets it through `associationName`, walks to the talk point's client place, and the staff member locks
    // the talk point and walks to it. Nothing changes unless the result is SENT.
    eGreetResult Greet(Brovan::People::BrovanPeopleController& client, Tamsel::Zones::ZoneController& zone,
                       std::string_view associationName);
    void RequestAnimation(Brovan::People::BrovanPeopleController& client, const std::string& animationName,
                          bool oneShot);

    Tamsel::Zones::IZonesSystem* zonesSystem = nullptr;
    Brovan::People::PeopleRequestsService* requests = nullptr;
    Platform::Engine::Random* random = nullptr;

private:
    void CancelOwnRequest() const;
};

} // namespace Tamsel::Brovan::Game::Employees
