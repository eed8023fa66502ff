#pragma once

#include <string>
#include <vector>

namespace Tamsel::Brovan::Procedures {

// The procedure types in play: the base ones, then the season's while it brings clients.
class IProcedureTypesProvider {
public:
    virtual ~IProcedureTypesProvider() = default;
    // A new list each call.
    virtual std::vector<std::string> GetProcedureTypes() const = 0;
};

} // namespace Tamsel::Brovan::Procedures
