/*
 * Connects the reducer system to its callers: the video flow, the game's life cycle, the save and
 * the UI. The objects keep no state of their own, so what one changes through the shared system
 * the others see on their next call. Beyond passing calls on, the code here asks for a save after
 * a start, skips a missing record, and turns the video count into a yes or no and a label.
 */
#include "Modules/ProgressTimeReducer/Runtime/Primary/ProgressTimeReducerUseCases.h"

#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerConfigProvider.h"
#include "Modules/ProgressTimeReducer/Runtime/Primary/IProgressTimeReducerSystem.h"
#include "Modules/ProgressTimeReducer/Runtime/Secondary/IProgressTimeReducerGameSaver.h"
#include "Platform/Common/Placeholders.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Localization/Localization.h"

namespace Tamsel::Brovan::ProgressTimeReducer {

AdsCooldownUseCases::AdsCooldownUseCases(Platform::DI::DiContainer& container)
    : AdsCooldownUseCases(container.Resolve<IProgressTimeReducerSystem>(),
                          container.Resolve<IProgressTimeReducerGameSaver>()) {}

void AdsCooldownUseCases::StartCooldown(const std::string& progressId, std::int32_t maxProgressTime) {
    system.StartCooldown(progressId, maxProgressTime);
    // Asked for after the start, so that a record generated now already holds the new cooldown and
    // the higher count. The request also goes out when the system refused the start because a
    // cooldown was already running.
    saver.SaveGame(false);
}

GameProgressTimeReducerUseCases::GameProgressTimeReducerUseCases(Platform::DI::DiContainer& container)
    : GameProgressTimeReducerUseCases(container.Resolve<IProgressTimeReducerSystem>()) {}

void GameProgressTimeReducerUseCases::Initialize() { system.Initialize(); }

void GameProgressTimeReducerUseCases::Dispose() { system.Dispose(); }

SaveProgressTimeReducerUseCases::SaveProgressTimeReducerUseCases(Platform::DI::DiContainer& container)
    : SaveProgressTimeReducerUseCases(container.Resolve<IProgressTimeReducerSystem>()) {}

ProgressTimeReducerPersistentData SaveProgressTimeReducerUseCases::GeneratePersistentData() {
    return system.GeneratePersistentData();
}

void SaveProgressTimeReducerUseCases::LoadPersistentData(const ProgressTimeReducerPersistentData* record) {
    // A null record leaves the system as it is; it does not clear it.
    if (record) system.LoadPersistentData(*record);
}

UIProgressTimeReducerUseCases::UIProgressTimeReducerUseCases(Platform::DI::DiContainer& container)
    : UIProgressTimeReducerUseCases(container.Resolve<IProgressTimeReducerSystem>(),
                                    container.Resolve<IProgressTimeReducerConfigProvider>()) {}

std::int32_t UIProgressTimeReducerUseCases::GetReductionTime(std::int32_t remainingTime) const {
    return system.GetReductionTime(remainingTime);
}

std::int32_t UIProgressTimeReducerUseCases::GetRemainingCooldown(const std::string& progressId) const {
    return system.GetRemainingCooldown(progressId);
}

bool UIProgressTimeReducerUseCases::CanShowAds(const std::string& progressId, std::int32_t maxProgressTime) const {
    // The remaining count can be below zero when a loaded record holds more videos than the limit,
    // so the test is for more than zero, not for unequal to zero.
    return system.GetRemainingAds(progressId, maxProgressTime) > 0;
}

std::string UIProgressTimeReducerUseCases::GetAdsWatchedText(const std::string& progressId,
                                                             std::int32_t maxProgressTime) const {
    // The first number is the videos left, not those used: with a limit of 5 and one used, the
    // numbers read 4/5.
    return Platform::FillPlaceholders("{0} {1}/{2}",
                                      {Platform::Localization::Localization::GetText("UI_ADS", "UI"),
                                       std::to_string(system.GetRemainingAds(progressId, maxProgressTime)),
                                       std::to_string(config.GetAdsLimit(maxProgressTime))});
}

} // namespace Tamsel::Brovan::ProgressTimeReducer
