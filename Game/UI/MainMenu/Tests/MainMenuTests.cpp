#include "Core/Game/Base/Modules/src/tamsel/authentication/IAuthenticationSystem.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/UI/DefaultShopMenuController.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanHeader.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/MainMenu/BrovanMainMenuInstaller.h"
#include "Game/UI/MainMenu/MainMenuController.h"
#include "Game/UI/MainMenu/Testing/HudScene.h"
#include "Game/UI/PlaceholderMenuControllers.h"
#include "Modules/Managers/Runtime/Testing/FakeManagers.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using Platform::Engine::SceneObject;

struct Saver : Tamsel::Brovan::Game::IGameSaver {
    void SaveGame(bool forceSave) override { saves.push_back(forceSave); }
    std::vector<bool> saves;
};

struct Video : Tamsel::Brovan::Video::IVideoService {
    int TotalVideosWatched() const override { return 0; }
    bool HasVideo() override { return true; }
    bool HasNoAds() const override { return false; }
    bool HasNoAdsVisible() const override { return noAdsVisible; }
    void Initialize() override {}
    void Dispose() override {}
    void WatchVideo(const std::string&, Tamsel::Brovan::Video::IVideoEventsListener&) override {}
    void Tick(float) override {}
    bool noAdsVisible = true;
};

struct Boost : Tamsel::Brovan::Video::IVideoProfitsService {
    Tamsel::Brovan::Video::VideoProfitsSaveModel GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const Tamsel::Brovan::Video::VideoProfitsSaveModel*) override {}
    void Tick(float) override {}
    float GetProfitsLimitTime() const override { return 3600.0f; }
    float GetProfitsRemainingTime() const override { return remaining; }
    float GetProfitsBonus() const override { return 0.5f; }
    int GetProfitsBonusPercent() const override { return 50; }
    void ClearTimeLeft() override { remaining = 0.0f; }
    void OnProfitVideoWatched() override {}
    float remaining = 0.0f;
};

struct Managers : Tamsel::Brovan::Managers::Testing::FakeManagers {
    int GetTotalProfitsPercent() const override { return 25; }
};

// Signs in from its account file when there is one.
struct SignIn : tamsel::authentication::IAuthenticationSystem {
    std::string SocialNetworkName() const override { return "local"; }
    void Authenticate(SucceedCallback onSucceed, ErrorCallback onError) override {
        ++attempts;
        if (!account) return onError("no account file");
        authenticated = true;
        onSucceed(*account);
    }
    bool IsAuthenticated() const override { return authenticated; }
    std::optional<std::string> GetUserId() const override { return account; }
    void SignOff() override { authenticated = false; }
    std::optional<std::string> account;
    bool authenticated = false;
    int attempts = 0;
};

class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest() {
        Platform::Engine::Screen::Reset();
        Platform::SceneData::RegisterEngineComponents(registry);
        Tamsel::Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        RegisterMainMenuComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(Testing::HudScene(), "MainMenu.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        container.Bind<Tamsel::Core::UI::FilteredInputModule>().FromInstance(
            *Find("EventSystem")->GetComponent<Tamsel::Core::UI::FilteredInputModule>());
        container.Bind<Platform::Engine::World>().FromInstance(world);
        container.Bind<Tamsel::Brovan::Game::IGameSaver>().FromInstance(saver);
        container.Bind<Tamsel::Brovan::Video::IVideoService>().FromInstance(video);
        container.Bind<Tamsel::Brovan::Video::IVideoProfitsService>().FromInstance(boost);
        container.Bind<Tamsel::Managers::IManagerService>().FromInstance(managers);
        container.Bind<Tamsel::Brovan::Managers::IManagerMultipliersService>().FromInstance(managers);
        container.Bind<tamsel::authentication::IAuthenticationSystem>().FromInstance(signIn);
        container.Bind<IShopMenuController>().FromInstance(shop);
        Find("Canvas/UI")->GetComponent<BrovanUIInstaller>()->InstallBindings(container);
        Find("Canvas/UI")->GetComponent<BrovanMainMenuInstaller>()->InstallBindings(container);
        for (SceneObject* root : world.activeScene().GetRootGameObjects())
            Platform::DI::SceneInjection::InjectGameObject(container, *root);
        ui = Find("Canvas/UI")->GetComponent<BrovanUISystem>();
        menu = Find("Canvas/UI/MainMenu")->GetComponent<BrovanMainMenu>();
        ui->Initialize();
        world.AddFrameHandler([this] { ui->Tick(world.time().deltaTime()); });
        ui->ShowMainMenu({});
        Play();
    }
    ~MainMenuTest() override {
        if (ui) ui->Dispose();
        Platform::Engine::Screen::Reset();
    }

    SceneObject* Find(std::string_view path) { return Platform::UI::UITree::Find(world, path, true); }
    std::string Tap(const std::string& name) {
        return Platform::UI::UITree::Tap(world, "Canvas/UI/MainMenu/" + name).ToString();
    }
    bool Active(const std::string& path) { return Find("Canvas/UI/MainMenu/" + path)->activeSelf(); }
    const std::string& Text(const std::string& path) {
        return Find("Canvas/UI/MainMenu/" + path)->GetComponent<Platform::UI::Text>()->text;
    }
    void Play() { world.Run(30); }
    PlaceholderMenuController& Placeholders() { return container.Resolve<PlaceholderMenuController>(); }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    Saver saver;
    Video video;
    Boost boost;
    Managers managers;
    SignIn signIn;
    DefaultShopMenuController shop;
    BrovanUISystem* ui = nullptr;
    BrovanMainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, EachButtonOpensItsMenuAndClosingItReturnsToTheHudWhichSaves) {
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(&ui->Header(), Find("Canvas/UI/TopBar/Header")->GetComponent<BrovanHeader>()) << "the scene's bar";
    EXPECT_EQ(saver.saves, (std::vector<bool>{false})) << "shown once, saved without forcing";
    menu->ShowVipButton();
    struct Case {
        std::string button;
        std::string opened;
    };
    const std::vector<Case> cases = {
        {"StatisticsButton", "Management room tab 1"},
        {"EmployeesButton", "Employees"},
        {"SettingsButton", "Settings"},
        {"LawyersButton", "Lawyer draft"},
        {"QuestsButton", "Quests"},
        {"VipButton", "VIP"},
        {"SkillsInventoryButton", "Skills inventory"},
        {"Multiplier/Video", "Video multiplier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        const std::size_t saves = saver.saves.size();
        Tap(c.button);
        Play();
        ASSERT_FALSE(Placeholders().Opened().empty());
        EXPECT_EQ(Placeholders().Opened().back(), c.opened);
        EXPECT_FALSE(menu->IsVisible()) << "the HUD hides behind the menu";
        EXPECT_EQ(Find("Canvas/UI/Menus/PlaceholderMenu/Title")->GetComponent<Platform::UI::Text>()->text, c.opened);
        Platform::UI::UITree::Tap(world, "Canvas/UI/Menus/PlaceholderMenu/Close");
        Play();
        EXPECT_TRUE(menu->IsVisible());
        EXPECT_TRUE(ui->MenusStack().empty());
        ASSERT_EQ(saver.saves.size(), saves + 1);
        EXPECT_FALSE(saver.saves.back());
    }
    EXPECT_EQ(Placeholders().Opened()[0], "Management room none") << "the vault's room, then its statistics tab";

    // The shop's two buttons open the shop on their sections.
    Tap("ShopButton");
    Tap("NoAdsButton");
    EXPECT_EQ(shop.shown, (std::vector<eFocusTarget>{eFocusTarget::SALES, eFocusTarget::NO_ADS}));
}

TEST_F(MainMenuTest, ButtonsShownByTheirRules) {
    ASSERT_TRUE(menu);
    EXPECT_FALSE(Active("VipButton")) << "hidden until a VIP comes";
    EXPECT_TRUE(Active("NoAdsButton"));
    EXPECT_FALSE(Active("MarketingButton")) << "no marketing row is unlocked";
    EXPECT_FALSE(Active("EnergyBar")) << "no skill above level 0";
    EXPECT_TRUE(Active("GpgsButton"));
    video.noAdsVisible = false;
    MainMenuController controller(*menu);
    controller.RefreshNoAdsButton();
    EXPECT_FALSE(Active("NoAdsButton"));
    controller.ShowVipButton();
    EXPECT_TRUE(Active("VipButton"));
    controller.HideVipButton();
    EXPECT_FALSE(Active("VipButton"));

    Platform::Engine::LogCapture log;
    Tap("MedalsButton");
    Play();
    EXPECT_TRUE(log.Contains("#UI# Medals Button is not implemented yet!", Platform::Engine::LogType::Error));
    EXPECT_TRUE(ui->MenusStack().empty()) << "medals opens nothing";
}

TEST_F(MainMenuTest, SignInWithAndWithoutTheAccountFile) {
    ASSERT_TRUE(menu);
    auto* icon = Find("Canvas/UI/MainMenu/GpgsButton")->GetComponent<Platform::UI::Image>();
    Platform::Engine::LogCapture log;
    Tap("GpgsButton");
    EXPECT_TRUE(log.Contains("OnGooglePlayButtonClick Authenticate fail: no account file"));
    EXPECT_FALSE(icon->material);

    signIn.account = "player-1";
    Tap("GpgsButton");
    ASSERT_TRUE(icon->material);
    EXPECT_EQ(icon->material->name(), "connected");
    Tap("GpgsButton");
    EXPECT_EQ(signIn.attempts, 2) << "signed in: nothing more is asked";
}

TEST_F(MainMenuTest, TheMultiplierButtonsThreeStates) {
    ASSERT_TRUE(menu);
    struct Case {
        const char* what;
        float remaining;
        bool profitsManager;
        bool video, hired, active, inactive;
        std::string label;
    };
    const std::vector<Case> cases = {
        {"no boost", 0.0f, false, true, false, false, true, "+50%"},
        {"boost running", 90.0f, false, true, false, true, false, "+50%"},
        {"a Profits manager held", 90.0f, true, false, true, false, false, "+25%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boost.remaining = c.remaining;
        if (c.profitsManager) managers.Hire("PROFITS_1", "Profits", 0.25f);
        world.Run(1);
        EXPECT_EQ(Active("Multiplier/Video"), c.video);
        EXPECT_EQ(Active("Multiplier/Hired"), c.hired);
        EXPECT_EQ(Active("Multiplier/Active"), c.active);
        EXPECT_EQ(Active("Multiplier/Inactive"), c.inactive);
        const std::string group = c.hired ? "Multiplier/Hired" : c.active ? "Multiplier/Active" : "Multiplier/Inactive";
        EXPECT_EQ(Text(group + "/Label"), c.label);
        if (c.active) {
            EXPECT_FALSE(Text("Multiplier/Active/Countdown").empty()) << "the boost's time left";
        }
    }
}

} // namespace
