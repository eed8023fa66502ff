#pragma once

#include "Modules/Clients/Runtime/Primary/IClientsSystem.h"

namespace Tamsel::Brovan::Clients {

// Stand-in until the clients land: no client comes.
class DefaultClientsSystem : public IClientsSystem {
public:
    void Initialize() override {}
    void Dispose() override {}
};

} // namespace Tamsel::Brovan::Clients
