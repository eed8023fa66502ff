/*
 * Filters bonus updates by name and passes on just the one for the global delivery speed, telling
 * the delivery workers to recompute.
 */
#include "Game/Bonuses/BrovanBonusesEventsListener.h"

#include "Game/Bonuses/BrovanBonusesConstants.h"
#include "Game/Bonuses/Ports/IDeliveryWorkersSpeed.h"
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Bonuses {

BrovanBonusesEventsListener::BrovanBonusesEventsListener(Platform::DI::DiContainer& container)
    : BrovanBonusesEventsListener(container.Resolve<IDeliveryWorkersSpeed>()) {}

void BrovanBonusesEventsListener::OnBonusUpdated(const std::string& bonusName, float) {
    using Brovan::Bonuses::BonusesSystem;
    using Brovan::Bonuses::eBonusesType;
    // Built once, on the first call, since the name stays the same for the whole run and updates
    // may be frequent.
    static const std::string deliverySpeed =
        BonusesSystem::GetBonusName(BrovanBonusesConstants::DELIVERY_SPEED, eBonusesType::GLOBAL, "");
    // The whole name is compared, scope included.
    if (bonusName == deliverySpeed) deliveryWorkers.UpdateDeliveryWorkersSpeed();
}

} // namespace Tamsel::Brovan::Game::Bonuses
