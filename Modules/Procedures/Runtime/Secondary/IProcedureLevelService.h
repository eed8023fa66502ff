#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Procedures {

// The level procedures are generated at: the current prestige level.
class IProcedureLevelService {
public:
    virtual ~IProcedureLevelService() = default;
    virtual std::int32_t GetProcedureLevel() const = 0;
};

} // namespace Tamsel::Brovan::Procedures
