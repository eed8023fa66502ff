#pragma once

#include <cstdint>

namespace Tamsel::Brovan::Game::UI {

// The shop's sections, in the order the shop lists them; NO_ADS is the no-ads offer in the first one.
enum class eFocusTarget : std::int32_t {
    SALES = 0,
    FAMILY = 1,
    BUILDERS = 2,
    GACHA = 3,
    COINS = 4,
    NO_ADS = 5,
};

// The shop menu, as the features open it and tell it of a change.
class IShopMenuController {
public:
    virtual ~IShopMenuController() = default;
    // Opens the shop on that section.
    virtual void Show(eFocusTarget target) = 0;
    // Each refreshes the shop while it is visible; a hidden shop refreshes as it next shows anyway.
    virtual void OnManagerHired() = 0;
    virtual void OnManagerFired() = 0;
    virtual void OnBuilderCreated() = 0;
};

} // namespace Tamsel::Brovan::Game::UI
