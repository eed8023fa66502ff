/*
 * Traces that a session was to be counted but counts none, so the session count and the times
 * since the first session still read 0 afterwards.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Session/Runtime/Primary/ISessionService.h"

namespace Tamsel::Brovan::Game::Testing {

// No session was counted before.
struct RecordingSession : TracePart, Brovan::Session::ISessionService {
    using TracePart::TracePart;
    void AddActiveSessionToCount() override { Record("AddActiveSessionToCount"); }
    int GetSessionCount() const override { return 0; }
    int GetDaysSinceFirstSession() const override { return 0; }
    float GetHoursSinceFirstSession() const override { return 0.0f; }
};

} // namespace Tamsel::Brovan::Game::Testing
