#pragma once

#include <string>

namespace Tamsel::Brovan::Clients {

// The people row a client of a procedure type is made from.
class IClientControllerIdProvider {
public:
    virtual ~IClientControllerIdProvider() = default;
    virtual std::string GetClientId(const std::string& procedureType) const = 0;
};

} // namespace Tamsel::Brovan::Clients
