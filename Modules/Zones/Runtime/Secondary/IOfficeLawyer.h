#pragma once

#include <string>

namespace Tamsel::Brovan::Zones {

// A hired lawyer as the offices and the season's rules see it.
class IOfficeLawyer {
public:
    virtual ~IOfficeLawyer() = default;
    // The id of the season whose procedure the lawyer serves; empty for an ordinary lawyer.
    virtual const std::string& Season() const = 0;
    virtual void SetSeason(const std::string& seasonId) = 0;
    // Won in a spin (the server still holds its exchange id).
    virtual bool FromGacha() const = 0;
};

} // namespace Tamsel::Brovan::Zones
