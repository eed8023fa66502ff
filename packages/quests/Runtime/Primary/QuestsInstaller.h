#pragma once

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Quests {

// The quest module's bindings: the quest kinds "LOCAL" and "SERVER", the goal checker "CHECK_STATISTIC" (each a
// new object per request), the data service and the quest system (single), and the group controllers' factory.
// The persistence and the event listener are the game's to bind.
class QuestsInstaller {
public:
    static constexpr const char* LOCAL = "LOCAL";
    static constexpr const char* SERVER = "SERVER";
    static constexpr const char* CHECK_STATISTIC = "CHECK_STATISTIC";

    void InstallBindings(Platform::DI::DiContainer& container);
    // All but the quest system, for a game that binds its own kind of it.
    static void InstallModuleParts(Platform::DI::DiContainer& container);
};

} // namespace Tamsel::Quests
