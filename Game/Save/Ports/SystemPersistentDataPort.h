#pragma once

#include "Game/Save/Ports/IPersistentDataPort.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

// The save's port over a system that makes and takes its own record (a null stored record reaches it as null).
template <class TSystem, class TRecord>
class SystemPersistentDataPort : public IPersistentDataPort<TRecord> {
public:
    explicit SystemPersistentDataPort(TSystem& system) : system(system) {}
    explicit SystemPersistentDataPort(Platform::DI::DiContainer& container) : system(container.Resolve<TSystem>()) {}

    std::optional<TRecord> GeneratePersistentData() override { return system.GeneratePersistentData(); }
    void LoadPersistentData(const std::optional<TRecord>& record) override {
        system.LoadPersistentData(record ? &*record : nullptr);
    }

private:
    TSystem& system;
};

} // namespace Tamsel::Brovan::Game
