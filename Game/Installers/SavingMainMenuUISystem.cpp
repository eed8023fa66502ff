/*
 * Extends the default UI system with two effects on the game: showing the main menu first saves
 * the game, and showing the welcome menu pays the time away. The payment is made at once, or after
 * a video whose outcome sets the factor. Both paths end in PayAndHide, which then hands the result
 * to the base class.
 */
#include "Game/Installers/SavingMainMenuUISystem.h"

#include "Game/Root/GameSystem.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Video/Runtime/Primary/IVideoEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "packages/away/Runtime/Primary/IAwaySimulationResult.h"
#include "packages/currency/Runtime/Primary/ICurrencyController.h"
#include "Platform/DI/DiContainer.h"

#include <functional>
#include <utility>

namespace Tamsel::Brovan::Game::Installer {

void SavingMainMenuUISystem::ShowMainMenu(std::function<void()> onFinished) {
    // Without a container or a bound GameSystem the save is skipped and the menu still shows.
    if (GameSystem* game = container ? container->TryResolve<GameSystem>() : nullptr) game->SaveGame(false);
    DefaultBrovanUISystem::ShowMainMenu(std::move(onFinished));
}

// Pays when the welcome video has ended.
struct SavingMainMenuUISystem::WelcomeVideo : Brovan::Video::IVideoEventsListener {
    void OnVideoFinished() override { Ended(true); }
    void OnVideoCanceled() override { Ended(false); }
    void OnVideoError() override { Ended(false); }
    void Ended(bool watched) {
        // Emptying done before the call makes the answer one-shot, so a second event from the same
        // video cannot pay again.
        if (std::function<void(bool)> answer = std::exchange(done, nullptr)) answer(watched);
    }
    std::function<void(bool)> done;
};

// Constructor and destructor are defined here because WelcomeVideo is a complete type only in this
// file, and deleting the held listener needs that.
SavingMainMenuUISystem::SavingMainMenuUISystem() = default;
SavingMainMenuUISystem::~SavingMainMenuUISystem() = default;

void SavingMainMenuUISystem::SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result) {
    auto* video = watchWelcomeVideo && container ? container->TryResolve<Brovan::Video::IVideoService>() : nullptr;
    if (!video) {
        PayAndHide(std::move(result), 1.0);
        return;
    }
    // A request still unanswered is given up: its listener goes, so its answer is dropped.
    welcomeVideo = std::make_unique<WelcomeVideo>();
    // Set before WatchVideo, so an answer given during that call is not lost. For a balance of
    // 500, a finished video pays 1000, and a canceled or failed one 500. The captured result stays
    // alive until then.
    welcomeVideo->done = [this, result](bool watched) { PayAndHide(result, watched ? 2.0 : 1.0); };
    video->WatchVideo("WELCOME_BACK_X2", *welcomeVideo);
}

void SavingMainMenuUISystem::PayAndHide(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result,
                                        double factor) {
    auto* currencies = container ? container->TryResolve<Brovan::Currency::ICurrencyService>() : nullptr;
    // With no currency service, money controller or result, nothing is paid, but the base call
    // below still runs. The result is moved only there, after its balance has been read.
    if (Tamsel::Currency::ICurrencyController* money = currencies ? currencies->MoneyController() : nullptr;
        money && result)
        money->AddAmount(factor * result->MoneyBalance(), "Welcome", "Welcome", "");
    DefaultBrovanUISystem::SetDataAndShowMenu(std::move(result));
}

} // namespace Tamsel::Brovan::Game::Installer
