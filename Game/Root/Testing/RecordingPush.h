/*
 * Keeps what it inherits from the default messaging controller except Dispose, which is traced and
 * does not go on to the base.
 */
#pragma once

#include "Core/Game/Notifications/DefaultPushMessagingController.h"
#include "Game/Root/Testing/CallTrace.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingPush : TracePart, Core::DefaultPushMessagingController {
    using TracePart::TracePart;
    void Dispose() override { Record("Dispose"); }
};

} // namespace Tamsel::Brovan::Game::Testing
