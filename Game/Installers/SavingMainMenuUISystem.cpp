#include "Game/Installers/SavingMainMenuUISystem.h"

#include "Game/Root/GameSystem.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "packages/away/Runtime/Primary/IAwaySimulationResult.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"

namespace Tamsel::Brovan::Game::Installer {

void SavingMainMenuUISystem::ShowMainMenu(std::function<void()> onFinished) {
    if (GameSystem* game = container ? container->TryResolve<GameSystem>() : nullptr) game->SaveGame(false);
    DefaultBrovanUISystem::ShowMainMenu(std::move(onFinished));
}

namespace {

// Whether the welcome video was watched to its reward.
struct WelcomeVideo : Brovan::Video::IVideoEventsListener {
    void OnVideoFinished() override { watched = true; }
    void OnVideoCanceled() override {}
    void OnVideoError() override {}
    bool watched = false;
};

} // namespace

void SavingMainMenuUISystem::SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result) {
    double factor = 1.0;
    if (auto* video =
            watchWelcomeVideo && container ? container->TryResolve<Brovan::Video::IVideoService>() : nullptr) {
        WelcomeVideo heard;
        video->WatchVideo("WELCOME_BACK_X2", heard);
        if (heard.watched) factor = 2.0;
    }
    auto* currencies = container ? container->TryResolve<Brovan::Currency::ICurrencyService>() : nullptr;
    if (Tamsel::Currency::ICurrencyController* money = currencies ? currencies->MoneyController() : nullptr;
        money && result)
        money->AddAmount(factor * result->MoneyBalance(), "Welcome", "Welcome", "");
    DefaultBrovanUISystem::SetDataAndShowMenu(std::move(result));
}

} // namespace Tamsel::Brovan::Game::Installer
