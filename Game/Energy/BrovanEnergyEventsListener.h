#pragma once

#include "Modules/Energy/Runtime/Secondary/IEnergyEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Energy {

class IEnergyMenus;

// A temporary bonus added or run out refreshes the main menu's energy bar and tells the top menu that follows
// energy; points added or used change nothing on screen by themselves.
class BrovanEnergyEventsListener : public Brovan::Energy::IEnergyEventsListener {
public:
    explicit BrovanEnergyEventsListener(IEnergyMenus& menus) : menus(menus) {}
    explicit BrovanEnergyEventsListener(Platform::DI::DiContainer& container);

    void OnEnergyAdded(std::int32_t) override {}
    void OnEnergyUsed(std::int32_t) override {}
    void OnTemporaryMaxCapacityAdded() override;
    void OnTemporaryMaxCapacityRemoved() override;
    void OnTemporaryGenerationBonusAdded() override;
    void OnTemporaryGenerationBonusRemoved() override;

private:
    IEnergyMenus& menus;
};

} // namespace Tamsel::Brovan::Game::Energy
