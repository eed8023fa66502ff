#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Game/Season/IBrovanSeasonEndDialogService.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingEndDialog : TracePart, Season::IBrovanSeasonEndDialogService {
    using TracePart::TracePart;
    void SetCanDisplayDialogs(bool value) override { Record(value ? "Allow" : "Forbid"); }
    void TryShowEndDialog() override { Record("TryShowEndDialog"); }
};

} // namespace Tamsel::Brovan::Game::Testing
