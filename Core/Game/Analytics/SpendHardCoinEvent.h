#pragma once

#include "Core/Game/Analytics/DesignEvent.h"

#include <string>

namespace Tamsel::Analytics {

enum class eSpendHardCoinType { GACHA = 0, SKIP_BUILD = 1, SKIP_INVESTIGATION = 2 };

const char* ToString(eSpendHardCoinType type);

// Gems spent: categories "SpendHC" and the type's name, named by the item id, valued at the amount.
class SpendHardCoinEvent final : public DesignEvent {
public:
    SpendHardCoinEvent(eSpendHardCoinType type, std::string itemID, int amount)
        : DesignEvent(std::move(itemID), {}, {"SpendHC", ToString(type)}, static_cast<float>(amount)), Type(type) {}

    std::unique_ptr<IEvent> Clone() const override { return std::make_unique<SpendHardCoinEvent>(*this); }

    eSpendHardCoinType Type;
};

} // namespace Tamsel::Analytics
