// The UI's stand-in asks the game root for a save whenever its main menu is shown, and the root saves only while
// the game plays; the menu completes either way. Its welcome-back menu pays the time away when it hides, twice
// over after a watched video.

#include "Game/Installers/GameSystemsStandInInstaller.h"
#include "Game/Installers/SavingMainMenuUISystem.h"
#include "Game/Root/GameSystem.h"
#include "Game/Root/Testing/RecordingGameSystems.h"
#include "packages/away/Runtime/Primary/IAwaySimulationResult.h"
#include "packages/walk/Runtime/UnitWalkSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game;

// Shows the menu once before the game starts and twice after, counting the saves that reach the
// recorded systems.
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
    // The root is bound as a ready-made instance and receives its dependencies here, after Build
    // and before it is initialized.
    container.Inject(root);
    auto& menu = container.Resolve<Installer::SavingMainMenuUISystem>();
    // Counts afresh at each call, matching whole trace entries, so a save recorded under other
    // text would not be counted.
    auto saves = [&] { return std::count(systems.trace.begin(), systems.trace.end(), std::string("save Save")); };

    int shown = 0;
    menu.ShowMainMenu([&] { ++shown; });
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(saves(), 0) << "not playing yet: nothing is saved";

    // Initialize comes before StartGame; after both, the root counts as playing and accepts the
    // menu's request.
    root.Initialize();
    root.StartGame();
    menu.ShowMainMenu([&] { ++shown; });
    // An empty callback is allowed: the save still happens, so saves reach 2, while shown stays at
    // 2 from the two earlier calls.
    menu.ShowMainMenu(nullptr);
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(saves(), 2) << "each showing while playing is one ordinary save";
}

// The installer binds the class under its welcome menu interface only; a UI system must come from
// elsewhere in the scene.
TEST(SavingMainMenuUISystemTest, TheStandInInstallerBindsItAsTheWelcomeBackMenuAndLeavesTheUIToTheScene) {
    Platform::DI::DiContainer scene;
    Installer::GameSystemsStandInInstaller().InstallBindings(scene);
    scene.Build();
    EXPECT_NE(dynamic_cast<Installer::SavingMainMenuUISystem*>(&scene.Resolve<UI::IWelcomeMenuController>()), nullptr);
    EXPECT_FALSE(scene.HasBinding<UI::IBrovanUISystem>());
}

// Fixed result with 40 generated and 0 spent, hence a balance of 40, the sum the payments below
// are worked out from.
struct TimeAway : Tamsel::Away::IAwaySimulationResult {
    double MoneyGenerated() const override { return 40; }
    double MoneySpent() const override { return 0; }
    double MoneyBalance() const override { return 40; }
    std::int32_t GameTimeElapsed() const override { return 600; }
    void AddAmountDelta(const std::string&, std::int32_t) override {}
    std::int32_t GetAmountDelta(const std::string&) const override { return 0; }
};

// Each pass has its own container and recorders, so the trace holds one menu's payments.
TEST(SavingMainMenuUISystemTest, TheWelcomeBackMenuWaitsForItsVideoAndPaysTwiceForAWatchedOne) {
    for (const bool watched : {true, false}) {
        Platform::DI::DiContainer container;
        Testing::RecordingGameSystems systems;
        systems.Bind(container, {});
        // Keeps the video's answer back until Answer is called, which makes the waiting state
        // observable.
        systems.video.holdAnswers = true;
        container.Bind<Installer::SavingMainMenuUISystem>().AsSingle();
        container.Build();
        auto& menu = container.Resolve<Installer::SavingMainMenuUISystem>();
        menu.watchWelcomeVideo = true;
        int hidden = 0;
        menu.AddHideListener([&] { ++hidden; });

        menu.SetDataAndShowMenu(std::make_shared<TimeAway>());
        EXPECT_EQ(hidden, 0) << "the video is still under way";
        ASSERT_TRUE(systems.video.Answer(watched));
        EXPECT_EQ(hidden, 1);
        // The factor is 2 for a watched video and 1 otherwise: 40 × 2 = 80, 40 × 1 = 40.
        const std::string paid = watched ? "money 80 Welcome Welcome" : "money 40 Welcome Welcome";
        // Exactly one such entry is expected, so doubling has to be a single payment of 80, not
        // two of 40.
        EXPECT_EQ(std::count(systems.trace.begin(), systems.trace.end(), paid), 1) << paid;
    }
}

} // namespace
