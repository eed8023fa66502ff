#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/People/Runtime/Primary/IBrovanPeopleSystem.h"

namespace Tamsel::Brovan::Game::Testing {

// Nobody: no person can be made; letting go of the world before the teardown is recorded.
struct RecordingPeople : RecordedTicked<Brovan::People::IBrovanPeopleSystem> {
    using RecordedTicked::RecordedTicked;
    Brovan::People::BrovanPeopleController* CreateController(std::string_view) override { return nullptr; }
    void Remove(Brovan::People::BrovanPeopleController&) override {}
    void ReleaseWorld() override { Record("ReleaseWorld"); }
};

} // namespace Tamsel::Brovan::Game::Testing
