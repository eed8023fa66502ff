#pragma once

#include "Modules/Bonuses/Runtime/Secondary/IBonusesEventsListener.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Bonuses {

class IDeliveryWorkersSpeed;

// A changed global delivery speed makes every delivery worker recompute its speed; other bonuses are read when
// they are used.
class BrovanBonusesEventsListener : public Brovan::Bonuses::IBonusesEventsListener {
public:
    explicit BrovanBonusesEventsListener(IDeliveryWorkersSpeed& deliveryWorkers) : deliveryWorkers(deliveryWorkers) {}
    explicit BrovanBonusesEventsListener(Platform::DI::DiContainer& container);

    void OnBonusUpdated(const std::string& bonusName, float value) override;

private:
    IDeliveryWorkersSpeed& deliveryWorkers;
};

} // namespace Tamsel::Brovan::Game::Bonuses
