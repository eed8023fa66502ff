#pragma once

#include "BaseGame/UI/SplashScreen.h"
#include "Platform/Contexts/SceneInstaller.h"
#include "Platform/Fields/Fields.h"

namespace Tamsel::Game::UI {

// Binds the boot scene's splash screen from its instance, for the steps that are given it.
class SplashScreenInstaller : public Platform::Contexts::SceneInstaller {
public:
    Platform::Engine::Ref<SplashScreen> splashScreen;

    static void DescribeFields(Platform::Fields::Fields<SplashScreenInstaller>& f) {
        f("splashScreen", &SplashScreenInstaller::splashScreen);
    }

    void InstallBindings(Platform::DI::DiContainer& container) override;
};

} // namespace Tamsel::Game::UI
