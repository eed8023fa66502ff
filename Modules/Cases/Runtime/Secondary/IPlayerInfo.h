#pragma once

namespace Tamsel::Brovan::Cases {

// The player as cases see them; the module does not read it.
class IPlayerInfo {
public:
    virtual ~IPlayerInfo() = default;
    virtual int GetCurrentPrestige() const = 0;
};

} // namespace Tamsel::Brovan::Cases
