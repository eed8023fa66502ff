#pragma once

#include "Core/Game/Messaging/IMessageBusEvent.h"

namespace Tamsel::Video::Mediation {

// A rewarded video earned its reward.
struct RewardedVideo : Messaging::IMessageBusEvent {};

} // namespace Tamsel::Video::Mediation
