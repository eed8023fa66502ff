#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

enum class eGainHardCoinType { START = 0, IAP = 1, QUEST = 2, SEASON_REWARD = 3, MAX_SKILL = 4 };

const char* ToString(eGainHardCoinType type);

// Gems gained: categories "GainHC" and the type's name, named by the item id, valued at the amount.
class GainHardCoinEvent final : public DesignEvent {
public:
    GainHardCoinEvent(eGainHardCoinType type, std::string itemID, int amount)
        : DesignEvent(std::move(itemID), {}, {"GainHC", ToString(type)}, static_cast<float>(amount)), Type(type) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<GainHardCoinEvent>(*this); }

    eGainHardCoinType Type;
};

} // namespace Tamsel::Analytics
