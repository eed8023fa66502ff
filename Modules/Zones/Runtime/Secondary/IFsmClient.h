#pragma once

#include "Modules/Zones/Runtime/Secondary/IZoneClient.h"

#include <cstdint>

namespace Tamsel::Brovan::Zones {

// The bubbles a client shows when it is unhappy.
enum class eClientAlert : std::int32_t { PROCEDURE = 0, QUEUE = 1, SIT = 2, TIME = 3 };

// A client as its own machine's actions see it: the client controller implements it.
class IFsmClient : public IZoneClient {
public:
    // An office is serving it.
    virtual bool IsBeingProcessed() const = 0;
    virtual void ShowAlert(eClientAlert alert) = 0;
};

// The clients in the building, as the client's last action sees them: the clients registry implements it.
class IFsmClientsRegistry {
public:
    virtual ~IFsmClientsRegistry() = default;
    // Takes the client out of the registry, which removes it from the people registry too.
    virtual void RemoveClient(IFsmClient& client) = 0;
};

} // namespace Tamsel::Brovan::Zones
