#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Trial/Runtime/Primary/ITrialTheatreService.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingTheatre : TracePart, Brovan::Trial::ITrialTheatreService {
    using TracePart::TracePart;
    void MakeCharactersLeave() override { Record("MakeCharactersLeave"); }
};

} // namespace Tamsel::Brovan::Game::Testing
