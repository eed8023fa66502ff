#pragma once

#include <cstdint>
#include <string>

namespace Tamsel::Zones {

// Stand-in for the zone's runtime model until the zones land: the fields the game shell touches.
class ZoneModel {
public:
    virtual ~ZoneModel() = default;

    std::string id;
    // The static row the zone was made from.
    std::string templateId;
    // 0 means not built.
    std::int32_t level = 0;
};

} // namespace Tamsel::Zones
