/*
 * Traces the request for a default VIP and creates none; the rest of the interface is left to
 * RecordedTicked.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Vip/Runtime/Primary/IBrovanVipService.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingVip : RecordedTicked<Brovan::Vip::IBrovanVipService> {
    using RecordedTicked::RecordedTicked;
    void CreateDefaultVip() override { Record("CreateDefaultVip"); }
};

} // namespace Tamsel::Brovan::Game::Testing
