/*
 * Keeps bonuses as float counters in the statistics system and tells the listener about each
 * change. A caller builds the counter's name with GetBonusName, then adds to, sets or reads that
 * name; the class holds no values itself.
 */
#include "Modules/Bonuses/Runtime/Primary/BonusesSystem.h"

#include "Modules/Bonuses/Runtime/Secondary/IBonusesEventsListener.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Bonuses {

BonusesSystem::BonusesSystem(Platform::DI::DiContainer& container)
    : BonusesSystem(container.Resolve<Statistics::IStatisticsSystem>(), container.Resolve<IBonusesEventsListener>()) {}

// The local id counts for LOCAL only: "speed" in zone "hall" gives "hall_speed", and GLOBAL
// ignores the zone.
std::string BonusesSystem::GetBonusName(const std::string& bonusId, eBonusesType type, const std::string& localId) {
    switch (type) {
    case eBonusesType::GLOBAL: return std::string(GLOBAL) + SEPARATOR + bonusId;
    case eBonusesType::LOCAL: return localId + SEPARATOR + bonusId;
    }
    return {};
}

void BonusesSystem::AddToBonus(const std::string& bonusName, float value) {
    statistics.AddFloat(bonusName, value);
    // Read back so the listener gets the stored total, not the amount added.
    listener.OnBonusUpdated(bonusName, statistics.GetFloat(bonusName));
}

void BonusesSystem::SetToBonus(const std::string& bonusName, float value) {
    statistics.SetFloat(bonusName, value);
    listener.OnBonusUpdated(bonusName, statistics.GetFloat(bonusName));
}

float BonusesSystem::GetBonus(const std::string& bonusName) const { return statistics.GetFloat(bonusName); }

} // namespace Tamsel::Brovan::Bonuses
