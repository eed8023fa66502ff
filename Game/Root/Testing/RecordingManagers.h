#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Managers/Runtime/Primary/IManagerService.h"
#include "Modules/Managers/Runtime/Secondary/IManagersView.h"

#include <string>

namespace Tamsel::Brovan::Game::Testing {

struct RecordingManagers : RecordedLifeCycle<Brovan::Managers::IManagerService> {
    using RecordedLifeCycle::RecordedLifeCycle;
    void InitializeScene(Brovan::Managers::IManagersView&) override { Record("InitializeScene"); }
    int GetUnlockedManagerCountByType(const std::string&) const override { return 0; }
};

} // namespace Tamsel::Brovan::Game::Testing
