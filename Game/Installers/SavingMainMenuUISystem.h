#pragma once

#include "Game/UI/DefaultBrovanUISystem.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Game::Installer {

// Stand-in until the UI lands: the default UI system, whose main menu asks the game root for a save each time it
// is shown, as the real menu does on appearing (the root saves only while the game plays). The root is looked up
// when the menu is shown: it is injected with this system, so it cannot be asked for while this one is made.
class SavingMainMenuUISystem : public UI::DefaultBrovanUISystem {
public:
    SavingMainMenuUISystem();
    ~SavingMainMenuUISystem() override;

    void Inject(Platform::DI::DiContainer& container) { this->container = &container; }
    void ShowMainMenu(std::function<void()> onFinished) override;
    // The welcome-back menu's stand-in pays the time away's money as "Welcome" money and hides; with
    // watchWelcomeVideo it first asks for the "WELCOME_BACK_X2" video, and when the video has ended pays twice the
    // money if it was watched, once if not, then hides.
    void SetDataAndShowMenu(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result) override;

    bool watchWelcomeVideo = false;

private:
    struct WelcomeVideo;

    void PayAndHide(std::shared_ptr<const Tamsel::Away::IAwaySimulationResult> result, double factor);

    Platform::DI::DiContainer* container = nullptr;
    // The request under way: the video service answers it later.
    std::unique_ptr<WelcomeVideo> welcomeVideo;
};

} // namespace Tamsel::Brovan::Game::Installer
