#pragma once

#include "Game/Save/Ports/IPersistentDataPort.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game {

// How the port hands a system its record: through the system's GeneratePersistentData and LoadPersistentData (a
// null stored record reaches it as null). A system whose calls differ comes with calls of its own.
template <class TSystem, class TRecord>
struct SystemRecordCalls {
    static std::optional<TRecord> Generate(TSystem& system) { return system.GeneratePersistentData(); }
    static void Load(TSystem& system, const std::optional<TRecord>& record) {
        system.LoadPersistentData(record ? &*record : nullptr);
    }
};

// The save's port over a system that makes and takes its own record. Made from a container, it looks the system
// up when first used, since the system's installer may run after the save's; where no such system is bound it
// keeps the record as a stand-in would, so that nothing is lost.
template <class TSystem, class TRecord, class Calls = SystemRecordCalls<TSystem, TRecord>>
class SystemPersistentDataPort : public IPersistentDataPort<TRecord> {
public:
    explicit SystemPersistentDataPort(TSystem& system) : system(&system) {}
    explicit SystemPersistentDataPort(Platform::DI::DiContainer& container) : container(&container) {}

    std::optional<TRecord> GeneratePersistentData() override {
        if (TSystem* bound = System()) return Calls::Generate(*bound);
        return held;
    }
    void LoadPersistentData(const std::optional<TRecord>& record) override {
        if (TSystem* bound = System())
            Calls::Load(*bound, record);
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
