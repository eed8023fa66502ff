#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"

namespace Tamsel::Brovan::Game::Testing {

struct RecordingBuilders : RecordedLifeCycle<Brovan::Builders::IBuildersService> {
    using RecordedLifeCycle::RecordedLifeCycle;
    void StartService() override { Record("StartService"); }
};

} // namespace Tamsel::Brovan::Game::Testing
