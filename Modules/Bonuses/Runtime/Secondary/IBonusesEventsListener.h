#pragma once

#include <string>

namespace Tamsel::Brovan::Bonuses {

// Told the stored value after a bonus was added to or set.
class IBonusesEventsListener {
public:
    virtual ~IBonusesEventsListener() = default;
    virtual void OnBonusUpdated(const std::string& bonusName, float value) = 0;
};

} // namespace Tamsel::Brovan::Bonuses
