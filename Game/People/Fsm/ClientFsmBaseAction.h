#pragma once

#include "Game/People/Fsm/BrovanPeopleFsmBaseAction.h"

namespace Tamsel::Brovan::Clients {
class ClientController;
}

namespace Tamsel::Brovan::Game::People {

// The base of the client's own actions.
class ClientFsmBaseAction : public BrovanPeopleFsmBaseAction {
public:
    // The person as a client; none when it is another kind.
    Clients::ClientController* Client() const;
};

} // namespace Tamsel::Brovan::Game::People
