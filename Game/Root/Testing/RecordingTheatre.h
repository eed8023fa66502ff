/*
 * Uses the dummy theatre as it is, except that MakeCharactersLeave is traced in place of the
 * dummy's own version.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Trial/Runtime/Dummies/DummyTrialTheatreService.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingTheatre : TracePart, Brovan::Trial::DummyTrialTheatreService {
    using TracePart::TracePart;
    void MakeCharactersLeave() override { Record("MakeCharactersLeave"); }
};

} // namespace Tamsel::Brovan::Game::Testing
