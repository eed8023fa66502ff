#pragma once

#include "Game/Save/BrovanGamePersistentModel.h"
#include "Game/Save/BrovanPersistentModelGeneratorService.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"

#include <memory>

namespace Tamsel::Brovan::Game {

// A save service that holds one root in memory and writes nothing, counting what it is asked: for tests of the
// systems that read and fill the root in use.
class HeldRootSaveService : public Save::ISaveService {
public:
    void Initialize() override {}
    void Dispose() override {}
    void Load(Save::ISaveDataEventListener*) override {}
    void Save(Save::ISaveDataEventListener*) override { ++saves; }
    void ForceSaveInRemote(Save::ISaveDataEventListener*) override { ++forcedSaves; }
    void ResetPersistentModel() override { root = BrovanPersistentModelGeneratorService().CreateNewPersistentModel(); }
    std::shared_ptr<Save::GamePersistentModelBase> PersistentModelBase() const override { return root; }
    std::shared_ptr<Save::GamePersistentModelBase> LastSerializedModelBase() const override { return nullptr; }

    std::shared_ptr<BrovanGamePersistentModel> root = std::make_shared<BrovanGamePersistentModel>();
    int saves = 0;
    int forcedSaves = 0;
};

} // namespace Tamsel::Brovan::Game
