#pragma once

#include "Modules/Bonuses/Runtime/Primary/eBonusesType.h"

#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Statistics {
class IStatisticsSystem;
}

namespace Tamsel::Brovan::Bonuses {

class IBonusesEventsListener;

// A bonus is the float counter of its name; an absent one reads 0.
class BonusesSystem {
public:
    static constexpr const char* GLOBAL = "GLOBAL";
    static constexpr const char* SEPARATOR = "_";

    BonusesSystem(Statistics::IStatisticsSystem& statistics, IBonusesEventsListener& listener)
        : statistics(statistics), listener(listener) {}
    explicit BonusesSystem(Platform::DI::DiContainer& container);

    // "GLOBAL_" + id, or the local (zone) id + "_" + id; empty for any other type.
    static std::string GetBonusName(const std::string& bonusId, eBonusesType type, const std::string& localId);
    void AddToBonus(const std::string& bonusName, float value);
    void SetToBonus(const std::string& bonusName, float value);
    float GetBonus(const std::string& bonusName) const;

private:
    Statistics::IStatisticsSystem& statistics;
    IBonusesEventsListener& listener;
};

} // namespace Tamsel::Brovan::Bonuses
