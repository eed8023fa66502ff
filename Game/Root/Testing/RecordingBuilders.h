/*
 * Plays a builders service with room for teams but none in it. The queries agree with one another
 * on that: the lists are empty, no one is idle, and each attempt to create, assign or release
 * fails without a trace entry.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "Modules/Builders/Runtime/Primary/IBuildersService.h"

namespace Tamsel::Brovan::Game::Testing {

// Records the game root's calls; it has no teams.
struct RecordingBuilders : RecordedLifeCycle<Brovan::Builders::IBuildersService> {
    using RecordedLifeCycle::RecordedLifeCycle;
    void StartService() override { Record("StartService"); }

    // Zero of four are in use, which is why HasMaxBuilders says false.
    int MaxBuilders() const override { return 4; }
    std::vector<Brovan::Builders::BuilderController*> Builders() const override { return {}; }
    std::vector<Brovan::Builders::BuilderController*> IdleBuilders() const override { return {}; }
    Brovan::Builders::BuilderController* AnyIdle() const override { return nullptr; }
    bool ThereIsAnyIdle() const override { return false; }
    std::vector<Brovan::Builders::BuilderController*> BusyBuilders() const override { return {}; }
    bool HasMaxBuilders() const override { return false; }
    // Creation fails with null, and Builders stays empty afterwards.
    Brovan::Builders::BuilderController* CreateBuilder(const std::string&) override { return nullptr; }
    bool PutToWork(Brovan::Builders::BuilderController*, Tamsel::Zones::ZoneController&) override { return false; }
    bool ReleaseFromZone(const Tamsel::Zones::ZoneController&) override { return false; }
    // With nobody idle only a request for no builders can be met: 0 gives true, 1 gives false.
    bool AreEnoughBuildersIdle(int amount) const override { return amount <= 0; }
};

} // namespace Tamsel::Brovan::Game::Testing
