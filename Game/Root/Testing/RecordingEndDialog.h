/*
 * Writes each call to the season end dialog into the trace and shows nothing.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/Season/ISeasonEndDialogService.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingEndDialog : TracePart, Season::ISeasonEndDialogService {
    using TracePart::TracePart;
    // The season is neither kept nor written, so the trace tells that one was cached but not
    // which.
    void AddEndDialogToCache(const Brovan::Season::SeasonModel&) override { Record("AddEndDialogToCache"); }
    void TryShowEndDialog() override { Record("TryShowEndDialog"); }
    void EnableEndDialogDisplay() override { Record("EnableEndDialogDisplay"); }
};

} // namespace Tamsel::Brovan::Game::Testing
