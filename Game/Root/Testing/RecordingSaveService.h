/*
 * Traces load, save and reset requests without touching storage. The two save calls also trace
 * whether a listener was given, while Load does not. No listener is called back, so code waiting
 * for a result gets none.
 */
#pragma once

#include "Game/Root/Testing/CallTrace.h"
#include "packages/savecore/Runtime/Primary/ISaveService.h"

#include <memory>

namespace Tamsel::Brovan::Game::Testing {

// Saves nothing; its persistent model is `root`.
struct RecordingSaveService : TracePart, Tamsel::Save::ISaveService {
    using TracePart::TracePart;
    void Initialize() override { Record("Initialize"); }
    void Dispose() override { Record("Dispose"); }
    void Load(Tamsel::Save::ISaveDataEventListener*) override { Record("Load"); }
    void Save(Tamsel::Save::ISaveDataEventListener* listener) override {
        Record(listener ? "Save (listener)" : "Save");
    }
    void ForceSaveInRemote(Tamsel::Save::ISaveDataEventListener* listener) override {
        Record(listener ? "ForceSaveInRemote (listener)" : "ForceSaveInRemote");
    }
    // Traced only; `root` keeps the model it had.
    void ResetPersistentModel() override { Record("ResetPersistentModel"); }
    std::shared_ptr<Tamsel::Save::GamePersistentModelBase> PersistentModelBase() const override { return root; }
    // Stays null even after Save, as nothing is serialised here.
    std::shared_ptr<Tamsel::Save::GamePersistentModelBase> LastSerializedModelBase() const override { return nullptr; }
    // Null until the test sets it, and shared with whoever asks for the persistent model.
    std::shared_ptr<Tamsel::Save::GamePersistentModelBase> root;
};

} // namespace Tamsel::Brovan::Game::Testing
