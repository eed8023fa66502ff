#pragma once

namespace Tamsel::Brovan::Game::Currency {

// The rooms' upgrade markers, which follow the money.
class IUpgradableZoneViews {
public:
    virtual ~IUpgradableZoneViews() = default;
    // Every built zone shows or hides its upgrade marker.
    virtual void CheckUpgradableZoneViews() = 0;
};

} // namespace Tamsel::Brovan::Game::Currency
