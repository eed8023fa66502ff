#pragma once

#include "Game/Save/Records/LawyersSystemPersistentModel.h"

namespace Tamsel::Brovan::Game::Lawyers {

class LawyersSystem;

// The hiring draft as the lawyers registry drives it: started and ended with the registry, ticked every frame,
// saved inside the lawyers' record.
class ILawyerDraftSystem {
public:
    virtual ~ILawyerDraftSystem() = default;
    virtual void Initialize(LawyersSystem& lawyersSystem) = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    virtual LawyerDraftSystemPersistentModel GeneratePersistentData() = 0;
    virtual void LoadPersistentData(const LawyerDraftSystemPersistentModel& persistentModel) = 0;
};

// A draft that makes no candidates and gives its record back as it was loaded (the registry's own tests).
class HeldLawyerDraftSystem : public ILawyerDraftSystem {
public:
    void Initialize(LawyersSystem&) override {}
    void Dispose() override {}
    void Tick(float) override {}
    LawyerDraftSystemPersistentModel GeneratePersistentData() override { return held; }
    void LoadPersistentData(const LawyerDraftSystemPersistentModel& persistentModel) override {
        held = persistentModel;
    }

private:
    LawyerDraftSystemPersistentModel held;
};

} // namespace Tamsel::Brovan::Game::Lawyers
