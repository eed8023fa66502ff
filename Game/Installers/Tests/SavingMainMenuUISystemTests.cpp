// The UI's stand-in asks the game root for a save whenever its main menu is shown, and the root saves only while
// the game plays; the menu completes either way.

#include "Game/Installers/GameSystemsStandInInstaller.h"
#include "Game/Installers/SavingMainMenuUISystem.h"
#include "Game/Root/GameSystem.h"
#include "Game/Root/Testing/RecordingGameSystems.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using namespace Tamsel::Brovan::Game;

TEST(SavingMainMenuUISystemTest, ShowingTheMainMenuSavesWhilePlayingOnly) {
    Platform::DI::DiContainer container;
    Testing::RecordingGameSystems systems;
    Platform::Engine::World world;
    systems.Bind(container, {});
    container.Bind<Tamsel::Walk::UnitWalkSystem>().AsSingle();
    auto& root = world.CreateObject("GameSystem").AddComponent<GameSystem>();
    container.Bind<GameSystem>().FromInstance(root);
    container.Bind<Installer::SavingMainMenuUISystem>().AsSingle();
    container.Build();
    container.Inject(root);
    auto& menu = container.Resolve<Installer::SavingMainMenuUISystem>();
    auto saves = [&] { return std::count(systems.trace.begin(), systems.trace.end(), std::string("save Save")); };

    int shown = 0;
    menu.ShowMainMenu([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(saves(), 0) << "not playing yet: nothing is saved";

    root.Initialize();
    root.StartGame();
    menu.ShowMainMenu([&] { ++shown; });
    menu.ShowMainMenu(nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(saves(), 2) << "each showing while playing is one ordinary save";
}

TEST(SavingMainMenuUISystemTest, TheStandInInstallerBindsItUnlessAUISystemIsBoundAbove) {
    Platform::DI::DiContainer scene;
    Installer::GameSystemsStandInInstaller().InstallBindings(scene);
    scene.Build();
    EXPECT_NE(dynamic_cast<Installer::SavingMainMenuUISystem*>(&scene.Resolve<UI::IBrovanUISystem>()), nullptr);
}

} // namespace
