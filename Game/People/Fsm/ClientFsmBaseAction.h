#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"

namespace Tamsel::Brovan::Zones {
class IFsmClient;
}

namespace Tamsel::Brovan::Game::People {

// The base of the client's own actions.
class ClientFsmBaseAction : public BrovanPeopleFsmBaseAction {
public:
    // The person as a client; none when it is another kind.
    Zones::IFsmClient* Client() const;
};

} // namespace Tamsel::Brovan::Game::People
