#include "Game/Installers/GameSystemsStandInInstaller.h"

#include "Core/Game/Notifications/DefaultPushMessagingController.h"
#include "Game/Audio/DefaultMusicService.h"
#include "Game/Audio/DefaultSoundService.h"
#include "Game/Camera/DefaultBrovanCameraService.h"
#include "Game/Installers/SavingMainMenuUISystem.h"
#include "Game/Installers/StandIn.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"
#include "packages/tutorial/Runtime/Primary/DefaultTutorialsService.h"

namespace Tamsel::Brovan::Game::Installer {

void GameSystemsStandInInstaller::InstallBindings(Platform::DI::DiContainer& c) {
    StandIn<Core::IPushMessagingController, Core::DefaultPushMessagingController>(c);
    StandIn<Tamsel::Tutorial::ITutorialsService, Tamsel::Tutorial::DefaultTutorialsService>(c);
    StandIn<Tutorial::IBrovanTutorialsHelper, Tutorial::DefaultBrovanTutorialsHelper>(c);
    // The game scene's UI binds the UI system; its welcome-back menu pays the time away until that menu lands.
    StandIn<UI::IWelcomeMenuController, SavingMainMenuUISystem>(c);
    StandIn<Camera::IBrovanCameraService, Camera::DefaultBrovanCameraService>(c);
    // The taps' camera is the game's camera service, whichever is bound.
    if (!c.HasBinding<Tamsel::Camera::ICameraService>())
        c.Bind<Tamsel::Camera::ICameraService>().To<Camera::IBrovanCameraService>().FromResolve();
    // The main menu, the shop and the investigations menu stand in behind the scene's main-menu installer.
    StandIn<Audio::IMusicService, Audio::DefaultMusicService>(c);
    StandIn<Tamsel::Core::Audio::ISoundService, Audio::DefaultSoundService>(c);
}

} // namespace Tamsel::Brovan::Game::Installer
