#pragma once

#include "Game/Save/Ports/IPersistentDataPort.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

// The save's port over a system that makes and takes its own record (a null stored record reaches it as null).
// Made from a container, it looks the system up when first used, since the system's installer may run after
// the save's; where no such system is bound it keeps the record as a stand-in would, so that nothing is lost.
template <class TSystem, class TRecord>
class SystemPersistentDataPort : public IPersistentDataPort<TRecord> {
public:
    explicit SystemPersistentDataPort(TSystem& system) : system(&system) {}
    explicit SystemPersistentDataPort(Platform::DI::DiContainer& container) : container(&container) {}

    std::optional<TRecord> GeneratePersistentData() override {
        if (TSystem* bound = System()) return bound->GeneratePersistentData();
        return held;
    }
    void LoadPersistentData(const std::optional<TRecord>& record) override {
        if (TSystem* bound = System())
            bound->LoadPersistentData(record ? &*record : nullptr);
        else
            held = record;
    }

private:
    TSystem* System() {
        if (!system && container) system = container->TryResolve<TSystem>();
        return system;
    }

    TSystem* system = nullptr;
    Platform::DI::DiContainer* container = nullptr;
    std::optional<TRecord> held = TRecord{};
};

} // namespace Tamsel::Brovan::Game
