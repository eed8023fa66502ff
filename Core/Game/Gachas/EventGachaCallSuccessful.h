#pragma once

#include "Core/Game/Gachas/GachaPrizesModel.h"
#include "Core/Game/Messaging/IMessageBusEvent.h"

#include <utility>
#include <vector>

namespace Tamsel::Core::Gachas {

// Published by a successful draw or chest opening with the prizes of its reply, before the call's own OK
// callback runs.
class EventGachaCallSuccessful : public Messaging::IMessageBusEvent {
public:
    explicit EventGachaCallSuccessful(std::vector<GachaPrizesModel> newPrizes) : prizes(std::move(newPrizes)) {}

    std::vector<GachaPrizesModel> prizes;
};

} // namespace Tamsel::Core::Gachas
