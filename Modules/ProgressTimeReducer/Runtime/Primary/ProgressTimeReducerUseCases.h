/*
 * Splits one reducer system into four narrow services, so that a caller gets only the calls it
 * needs. Every class holds references to objects it does not own, and these must outlive it. Each
 * can be built from its collaborators directly or from the container, where the second constructor
 * resolves them and hands them to the first.
 */
#pragma once

#include "Modules/ProgressTimeReducer/Runtime/Primary/IAdsCooldownService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IGameProgressTimeReducerService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/ISaveProgressTimeReducerService.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IUiProgressTimeReducerService.h"

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::ProgressTimeReducer {

class IProgressTimeReducerConfigProvider;
class IProgressTimeReducerGameSaver;
class IProgressTimeReducerSystem;

// The thin use cases over the system, one per caller: each forwards.
class AdsCooldownUseCases : public IAdsCooldownService {
public:
    AdsCooldownUseCases(IProgressTimeReducerSystem& system, IProgressTimeReducerGameSaver& saver)
        : system(system), saver(saver) {}
    explicit AdsCooldownUseCases(Platform::DI::DiContainer& container);

    // Starts the lock and then asks for a save, the only use case here that needs the saver.
    void StartCooldown(const std::string& progressId, std::int32_t maxProgressTime) override;

private:
    IProgressTimeReducerSystem& system;
    IProgressTimeReducerGameSaver& saver;
};

// Initialize and Dispose both empty the system, so a record has to be loaded after Initialize to
// survive.
class GameProgressTimeReducerUseCases : public IGameProgressTimeReducerService {
public:
    explicit GameProgressTimeReducerUseCases(IProgressTimeReducerSystem& system) : system(system) {}
    explicit GameProgressTimeReducerUseCases(Platform::DI::DiContainer& container);

    void Initialize() override;
    void Dispose() override;

private:
    IProgressTimeReducerSystem& system;
};

class SaveProgressTimeReducerUseCases : public ISaveProgressTimeReducerService {
public:
    explicit SaveProgressTimeReducerUseCases(IProgressTimeReducerSystem& system) : system(system) {}
    explicit SaveProgressTimeReducerUseCases(Platform::DI::DiContainer& container);

    ProgressTimeReducerPersistentData GeneratePersistentData() override;
    // The record is a pointer because there may be none; null changes nothing.
    void LoadPersistentData(const ProgressTimeReducerPersistentData* record) override;

private:
    IProgressTimeReducerSystem& system;
};

// Read only: both references are const, so the UI can ask about a wait but cannot start a cooldown
// through this class.
class UIProgressTimeReducerUseCases : public IUiProgressTimeReducerService {
public:
    UIProgressTimeReducerUseCases(const IProgressTimeReducerSystem& system,
                                  const IProgressTimeReducerConfigProvider& config)
        : system(system), config(config) {}
    explicit UIProgressTimeReducerUseCases(Platform::DI::DiContainer& container);

    std::int32_t GetReductionTime(std::int32_t remainingTime) const override;
    std::int32_t GetRemainingCooldown(const std::string& progressId) const override;
    // Looks only at the video allowance. A running cooldown does not make it false, so a caller
    // that cares asks GetRemainingCooldown as well.
    bool CanShowAds(const std::string& progressId, std::int32_t maxProgressTime) const override;
    std::string GetAdsWatchedText(const std::string& progressId, std::int32_t maxProgressTime) const override;

private:
    const IProgressTimeReducerSystem& system;
    const IProgressTimeReducerConfigProvider& config;
};

} // namespace Tamsel::Brovan::ProgressTimeReducer
