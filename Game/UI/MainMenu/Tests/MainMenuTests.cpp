/*
 * Runs the main menu, the header and the UI system on a scene read from JSON, with fakes in place
 * of the game's services, and checks what a player would see. The fixture builds the scene, binds
 * the fakes, lets the installers add their bindings, injects the objects and shows the menu. A
 * test then changes a fake's fields, refreshes the menu or runs frames, and looks objects up by
 * path. The fakes record calls in plain fields, from which a test reads the outcome. Frames pass
 * only when a test runs them, and the skill's time only when it is ticked by hand.
 */
#include "Core/Game/Base/Modules/src/tamsel/authentication/IAuthenticationSystem.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/Sales/IUISalesAdapter.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/UI/DefaultShopMenuController.h"
#include "Game/Season/DefaultSeasonUIAdapter.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanHeader.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/MainMenu/BrovanMainMenuInstaller.h"
#include "Game/UI/MainMenu/MainMenuController.h"
#include "Game/UI/MainMenu/Testing/HudScene.h"
#include "Game/UI/PlaceholderMenuControllers.h"
#include "Modules/Managers/Runtime/Testing/FakeManagers.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/SkillsConstants.h"
#include "Modules/Skills/Runtime/Primary/TimeSkillController.h"
#include "Modules/Skills/Runtime/Secondary/ISkillActivationCostService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillApplicatorService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillsEventsListener.h"
#include "Modules/Video/Runtime/Primary/IVideoProfitsService.h"
#include "Modules/Video/Runtime/Primary/IVideoService.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Sprite.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/EngineComponents.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::Game::UI;
using Platform::Engine::SceneObject;

// Keeps the forceSave argument of each save in order, so a test can check both how many saves
// there were and that none was forced.
struct Saver : Tamsel::Brovan::Game::IGameSaver {
    void SaveGame(bool forceSave) override { saves.push_back(forceSave); }
    std::vector<bool> saves;
};

// Fixed answers but for noAdsVisible. A test that changes it has to refresh the no-ads button
// afterwards to see the effect.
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

// Tests set the remaining time: 0 stands for no boost and 90 for one with 90 seconds left. The
// bonus is given twice and the two must agree, 0.5 as a fraction and 50 as a percentage, which the
// tests expect as "+50%".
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

// Answers 25 whoever has been hired, which agrees with the 0.25 of the one manager a test hires
// and gives the "+25%" label.
struct Managers : Tamsel::Brovan::Managers::Testing::FakeManagers {
    int GetTotalProfitsPercent() const override { return 25; }
};

// A season whose state each case sets.
struct Season : Tamsel::Brovan::Game::Season::DefaultSeasonUIAdapter {
    bool IsSeasonActive() const override { return active; }
    // 90061 seconds are 86400 + 3600 + 60 + 1, one of each unit, so a label shows how many units
    // it keeps: "1d 1h 1m" with three, "1d 1h" with two.
    std::int64_t GetSeasonRemainingTime() const override { return active ? 90061 : 0; }
    // 3725 seconds are 3600 + 2 * 60 + 5, which reads "1h 2m" once the seconds are dropped.
    std::int64_t GetPostSeasonRemainingTime() const override { return postSeason ? 3725 : 0; }
    bool ShouldPremiumOfferBeVisible() const override { return active && !passBought; }
    bool ShouldManagerOfferBeVisible() const override { return active && managerOffer; }
    // True exactly when the pass and the manager are both on offer, so either one missing takes
    // the pack away as well.
    bool ShouldPackOfferBeVisible() const override { return active && !passBought && managerOffer; }
    bool ShouldPostSeasonOfferBeVisible() const override { return postSeason; }
    // Fills in nothing but the id, which is all the tests need to tell the offers apart.
    static Tamsel::Brovan::Game::Season::SeasonOfferContent Offer(const char* id) {
        Tamsel::Brovan::Game::Season::SeasonOfferContent offer;
        offer.inAppId = id;
        return offer;
    }
    Tamsel::Brovan::Game::Season::SeasonOfferContent GetSeasonPremiumPassOfferContent() const override {
        return Offer("season_00_pass");
    }
    // None without a manager offer.
    Tamsel::Brovan::Game::Season::SeasonOfferContent GetSeasonManagerOfferContent() const override {
        return Offer(managerOffer ? "season_00_manager" : "");
    }
    Tamsel::Brovan::Game::Season::SeasonOfferContent GetSeasonPackOfferContent() const override {
        return Offer("season_00_pack");
    }
    void ShowSeasonOfferMenu(const Tamsel::Brovan::Game::Season::SeasonOfferContent& pass,
                             const Tamsel::Brovan::Game::Season::SeasonOfferContent& manager,
                             const Tamsel::Brovan::Game::Season::SeasonOfferContent& pack,
                             std::function<void()> onClose) override {
        // A callable onClose adds to the text, so a test that compares the whole line also proves
        // that no callback was passed.
        opened.push_back("Season offers " + pass.inAppId + " " + manager.inAppId + " " + pack.inAppId +
                         (onClose ? " with a close callback" : ""));
    }
    void ShowPostSeasonOfferMenu() override { opened.push_back("Post-season offer"); }
    bool active = false, passBought = false, managerOffer = true, postSeason = false;
    std::vector<std::string> opened;
};

// Sales by id with the seconds each has left; the "-managers" ones hold only managers the player has.
struct SalesAdapter : Tamsel::Brovan::Game::Sales::IUISalesAdapter {
    using SaleModel = Tamsel::Brovan::Game::BrovanSaleDynamicModel;
    // Here end_time holds the seconds left and not a moment in time, and GetSaleTimeLeft hands it
    // back unchanged. The list and the caller share the sale, so a test can end it later by
    // setting end_time to 0.
    Sale Add(const std::string& id, int left) {
        auto sale = std::make_shared<SaleModel>();
        sale->id = id;
        sale->end_time = left;
        sales.push_back(sale);
        return sale;
    }
    bool ShouldSalesBeVisible() const override { return visible; }
    // Sales with no time left are still handed out, so it is up to the widget under test to drop
    // them.
    std::vector<Sale> GetActiveSales() const override { return sales; }
    bool CanBuyActiveSale(const SaleModel& sale) const override { return !sale.id.ends_with("-managers"); }
    std::shared_ptr<Tamsel::Brovan::Game::BrovanSaleInfoStaticModel> GetSaleInfo(const std::string&) const override {
        return nullptr;
    }
    bool AreActiveSales() const override { return !sales.empty(); }
    int GetSaleTimeLeft(const SaleModel& sale) const override { return static_cast<int>(sale.end_time); }
    Sale GetActiveSaleNearestToCompletion() const override { return nullptr; }
    Platform::Engine::Color GetSaleWidgetLightColor(const std::string&) const override { return {}; }
    Platform::Engine::Color GetSaleWidgetDarkColor(const std::string&) const override { return {}; }
    Platform::Engine::Color GetSaleButtonColor(const std::string&) const override { return {}; }
    Platform::Engine::Color GetSalePatternColor(const std::string&) const override { return {}; }
    SpritePtr GetSaleBackgroundSprite(const std::string&) const override { return nullptr; }
    SpritePtr GetSaleBannerSprite(const std::string&) const override { return nullptr; }
    SpritePtr GetSaleButtonSprite(const std::string& id) const override {
        // The name carries the sale's id, so a test can tell from a row's Image which sale it
        // shows.
        return std::make_shared<Platform::Engine::Sprite>(Platform::Engine::Sprite{.name = "sale_button_" + id});
    }
    SpritePtr GetSaleBigSprite(const std::string&) const override { return nullptr; }
    std::string GetSaleTitle(const std::string&) const override { return {}; }
    std::string GetSaleButtonLabel(const std::string& id) const override { return "Sale " + id; }
    std::string GetSaleTagLabel(const std::string&) const override { return {}; }

    bool visible = true;
    std::vector<Sale> sales;
};

// One timed skill of a minute, which the player holds at level 0 till it is learnt, and activates for nothing.
struct LearntSkill : Tamsel::Brovan::Skills::ISkillsSystem,
                     Tamsel::Brovan::Skills::ISkillActivationCostService,
                     Tamsel::Brovan::Skills::ISkillsEventsListener,
                     Tamsel::Brovan::Skills::ISkillApplicatorService {
    using SkillController = Tamsel::Brovan::Skills::SkillController;
    // The fake is itself the three services its controller asks for, so the skill runs with no
    // skills system behind it. Both entries of each list are equal, so a run lasts 60 seconds
    // whichever one is read. Learning level 0 at the end gives the controller its player data
    // before a test can use it.
    LearntSkill() {
        auto row = std::make_shared<Tamsel::Brovan::Skills::SkillStaticModel>();
        row->id = "SPEED";
        row->controllerType = Tamsel::Brovan::Skills::SkillsConstants::TIME;
        row->duration = {60.0f, 60.0f};
        row->cooldown = {120.0f, 120.0f};
        skill = std::make_unique<Tamsel::Brovan::Skills::TimeSkillController>(
            std::make_unique<Tamsel::Brovan::Skills::TimeSkillModel>(row),
            SkillController::Services{*this, *this, *this});
        Learn(0);
    }
    // The player's data of it at that level.
    void Learn(int level) {
        // Each call builds a new model under the static row's id and passes it to Refresh, rather
        // than changing the one given earlier.
        auto learnt = std::make_shared<Tamsel::Brovan::Skills::SkillDynamicModel>();
        learnt->templateId = "SPEED";
        learnt->level = level;
        skill->Refresh(learnt);
    }
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void RefreshAllSkills() override {}
    void RefreshSkill(std::shared_ptr<const Tamsel::Brovan::Skills::SkillDynamicModel>) override {}
    void RefreshSkill(const std::string&) override {}
    Tamsel::Brovan::Skills::SkillsSystemPersistentModel GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const Tamsel::Brovan::Skills::SkillsSystemPersistentModel*) override {}
    // The pointer stays owned by this fake, so whoever keeps it must not outlive the fake. An
    // unknown id gives null.
    SkillController* Find(const std::string& id) const override { return id == "SPEED" ? skill.get() : nullptr; }
    std::vector<SkillController*> Find(const Filter& filter) const override {
        if (filter(*skill)) return {skill.get()};
        return {};
    }
    SkillController* FindFirst(const Filter& filter) const override { return filter(*skill) ? skill.get() : nullptr; }
    bool CanAffordActivationCost(const SkillController&, float) const override { return true; }
    bool SpendActivationCost(const SkillController&, float) override { return true; }
    void OnActivated(SkillController&) override {}
    void OnDeactivated(SkillController&) override {}
    void OnFinishedCooldown(SkillController&) override {}
    void ApplySkill(SkillController&) override {}
    void DeapplySkill(SkillController&) override {}

    std::unique_ptr<Tamsel::Brovan::Skills::TimeSkillController> skill;
};

// Signs in from its account file when there is one.
struct SignIn : tamsel::authentication::IAuthenticationSystem {
    std::string SocialNetworkName() const override { return "local"; }
    void Authenticate(SucceedCallback onSucceed, ErrorCallback onError) override {
        // Counted before the account is looked at, so failed attempts count too. Either callback
        // runs before this method returns, which lets a test check the result straight after the
        // tap.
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

// The controllers of the menus built above the main menu, bound above the scene as their installers bind the
// real ones.
struct RecordingSettings : ISettingsMenuController {
    // Showing only counts. No menu opens, so the main menu stays up and a test can go on to the
    // next button.
    void Show() override { ++shown; }
    int shown = 0;
};
struct RecordingQuests : IQuestsMenuController {
    void Show() override { ++shown; }
    int shown = 0;
};
struct RecordingEmployees : IEmployeesMenuController {
    void Show() override { ++shown; }
    int shown = 0;
};
// Keeps the shows and the tabs asked for apart, so a test can check that neither of them happened.
struct RecordingManagementRoom : IManagementRoomMenuController {
    void Show(Tamsel::Brovan::Zones::BrovanZoneController*) override { ++shown; }
    void SetCurrentTab(int index) override { tabs.push_back(index); }
    int shown = 0;
    std::vector<int> tabs;
};

class MainMenuTest : public ::testing::Test {
protected:
    MainMenuTest() {
        // The screen is state shared by the whole process, so it is reset before and after each
        // test to keep one from affecting the next.
        Platform::Engine::Screen::Reset();
        // The reader turns type names in the JSON into components, so the types the scene uses
        // have to be registered before it runs.
        Platform::SceneData::RegisterEngineComponents(registry);
        Tamsel::Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        RegisterMainMenuComponents(registry);
        auto read = Platform::SceneData::SceneDataReader::Read(Testing::HudScene(), "MainMenu.json", registry);
        // A fatal assertion cannot be used in a constructor, so a failed read is reported here and
        // the constructor leaves early. The ui and menu pointers then stay null, which is why each
        // test starts by asserting the menu.
        EXPECT_TRUE(read.scene) << read.error;
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        // The fakes are bound before the installers run. The placeholder controllers give way to
        // earlier bindings, so the settings, quests and employees fakes have to be in place by
        // then or the placeholder menu would answer for them.
        container.Bind<Tamsel::Core::UI::FilteredInputModule>().FromInstance(
            *Find("EventSystem")->GetComponent<Tamsel::Core::UI::FilteredInputModule>());
        container.Bind<Platform::Engine::World>().FromInstance(world);
        container.Bind<Tamsel::Brovan::Game::IGameSaver>().FromInstance(saver);
        container.Bind<Tamsel::Brovan::Video::IVideoService>().FromInstance(video);
        container.Bind<Tamsel::Brovan::Video::IVideoProfitsService>().FromInstance(boost);
        // One fake answers for both manager interfaces, so a manager hired in a test is known to
        // the service and to the multipliers alike.
        container.Bind<Tamsel::Managers::IManagerService>().FromInstance(managers);
        container.Bind<Tamsel::Brovan::Managers::IManagerMultipliersService>().FromInstance(managers);
        container.Bind<tamsel::authentication::IAuthenticationSystem>().FromInstance(signIn);
        container.Bind<ISettingsMenuController>().FromInstance(settings);
        container.Bind<IQuestsMenuController>().FromInstance(quests);
        container.Bind<IEmployeesMenuController>().FromInstance(employees);
        container.Bind<IManagementRoomMenuController>().FromInstance(managementRoom);
        container.Bind<IShopMenuController>().FromInstance(shop);
        container.Bind<Tamsel::Brovan::Game::Season::ISeasonUIAdapter>().FromInstance(season);
        container.Bind<Tamsel::Brovan::Game::Sales::IUISalesAdapter>().FromInstance(sales);
        container.Bind<Tamsel::Brovan::Skills::ISkillsSystem>().FromInstance(skills);
        container.Bind<Tamsel::Brovan::Game::Skills::UISkillAdapter>().FromInstance(skillAdapter);
        // The UI installer goes first because the main menu's installer builds on the UI.
        Find("Canvas/UI")->GetComponent<BrovanUIInstaller>()->InstallBindings(container);
        Find("Canvas/UI")->GetComponent<BrovanMainMenuInstaller>()->InstallBindings(container);
        // Injection waits until all the bindings are made, since the scene's components are given
        // their services from the container here.
        for (SceneObject* root : world.activeScene().GetRootGameObjects())
            Platform::DI::SceneInjection::InjectGameObject(container, *root);
        ui = Find("Canvas/UI")->GetComponent<BrovanUISystem>();
        menu = Find("Canvas/UI/MainMenu")->GetComponent<BrovanMainMenu>();
        ui->Initialize();
        // Ties the UI system to the world's frames: it advances by each frame's time and stands
        // still while a test runs none. The handler captures the fixture, which owns the world and
        // so is there as long as the handler can run.
        world.AddFrameHandler([this] { ui->Tick(world.time().deltaTime()); });
        // Shows the menu and plays it in, so a test begins with the main menu visible and one save
        // already recorded.
        ui->ShowMainMenu({});
        Play();
    }
    ~MainMenuTest() override {
        // Disposed in the destructor's body, while the container and the fakes still exist. The
        // members go afterwards in reverse order, the fakes before the container, the scene and
        // the world. The pointer is null when the scene could not be read.
        if (ui) ui->Dispose();
        Platform::Engine::Screen::Reset();
    }

    // Objects that are switched off have to be found as well, since the tests ask whether a button
    // is hidden.
    SceneObject* Find(std::string_view path) { return Platform::UI::UITree::Find(world, path, true); }
    std::string Tap(const std::string& name) {
        return Platform::UI::UITree::Tap(world, "Canvas/UI/MainMenu/" + name).ToString();
    }
    // Reads the object's own flag and not its parents', so the answer does not depend on whether
    // the whole menu is shown. The path has to name an object in the scene.
    bool Active(const std::string& path) { return Find("Canvas/UI/MainMenu/" + path)->activeSelf(); }
    // Refers to the string inside the live component, so it must be read or copied before the
    // object goes.
    const std::string& Text(const std::string& path) {
        return Find("Canvas/UI/MainMenu/" + path)->GetComponent<Platform::UI::Text>()->text;
    }
    // Thirty frames are enough for a menu to finish showing or hiding. Tests that need just the
    // next update run a single frame instead.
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
    RecordingSettings settings;
    RecordingQuests quests;
    RecordingEmployees employees;
    RecordingManagementRoom managementRoom;
    DefaultShopMenuController shop;
    Season season;
    SalesAdapter sales;
    LearntSkill skills;
    // Built from the skills fake, so it has to be declared after it.
    Tamsel::Brovan::Game::Skills::UISkillAdapter skillAdapter{skills, nullptr};
    BrovanUISystem* ui = nullptr;
    BrovanMainMenu* menu = nullptr;
};

TEST_F(MainMenuTest, EachButtonOpensItsMenuAndClosingItReturnsToTheHudWhichSaves) {
    ASSERT_TRUE(menu);
    EXPECT_TRUE(menu->IsVisible());
    EXPECT_EQ(&ui->Header(), Find("Canvas/UI/TopBar/Header")->GetComponent<BrovanHeader>()) << "the scene's bar";
    EXPECT_EQ(saver.saves, (std::vector<bool>{false})) << "shown once, saved without forcing";
    // The VIP button starts hidden, so it is shown here before the loop taps it.
    menu->ShowVipButton();
    struct Case {
        std::string button;
        std::string opened;
    };
    // The fixture binds no controller of its own for these four, so the placeholder menu opens
    // under the title given beside each button.
    const std::vector<Case> cases = {
        {"LawyersButton", "Lawyer draft"},
        {"VipButton", "VIP"},
        {"SkillsInventoryButton", "Skills inventory"},
        {"Multiplier/Video", "Video multiplier"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // Taken afresh for each case, since each return to the main menu adds one save: there is 1
        // before the first case, 2 after it, and so on.
        const std::size_t saves = saver.saves.size();
        Tap(c.button);
        Play();
        // Fatal, because reading the last entry of an empty list is undefined.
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
    // From here on the buttons lead to recording controllers, which open nothing. The main menu
    // stays up, so no menu has to be closed between taps.
    Tap("EmployeesButton");
    EXPECT_EQ(employees.shown, 1) << "the employees menu's own controller";
    {
        // The capture lives for this block alone, so what it holds comes from the statistics tap
        // and not from the buttons before or after it.
        Platform::Engine::LogCapture log;
        Tap("StatisticsButton");
        EXPECT_EQ(managementRoom.shown, 0) << "no vault, no management room";
        EXPECT_TRUE(managementRoom.tabs.empty());
        EXPECT_TRUE(log.Contains("#UI# The firm has no money vault: the statistics button opens nothing",
                                 Platform::Engine::LogType::Error));
    }
    Tap("SettingsButton");
    EXPECT_EQ(settings.shown, 1) << "the settings menu's own controller";
    Tap("QuestsButton");
    EXPECT_EQ(quests.shown, 1) << "the quests menu's own controller";

    // The shop's two buttons open the shop on their sections.
    Tap("ShopButton");
    // The expected list is in the order of the taps, so swapping the two buttons' sections would
    // fail the test, not just a missing call.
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
    // The fake's answer changes first and shows once the button is refreshed. The controller
    // passes that refresh on because the menu is visible at this point. A controller made on the
    // spot will do, since it holds nothing but its link to the menu.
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
    // A failed sign-in leaves the icon with no material at all, not with the disconnected one.
    EXPECT_FALSE(icon->material);

    // With an account to return, the next attempt succeeds. Of the three taps the first fails, the
    // second signs in and the third asks for nothing, which makes two attempts.
    signIn.account = "player-1";
    Tap("GpgsButton");
    // Fatal, because the next line reads the material's name through the pointer.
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
    // The last case has to stay last, since the manager it hires is not dismissed again. It also
    // keeps 90 seconds of boost, to show that a held manager wins over a running boost and takes
    // the video button away.
    const std::vector<Case> cases = {
        {"no boost", 0.0f, false, true, false, false, true, "+50%"},
        {"boost running", 90.0f, false, true, false, true, false, "+50%"},
        {"a Profits manager held", 90.0f, true, false, true, false, false, "+25%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boost.remaining = c.remaining;
        if (c.profitsManager) managers.Hire("PROFITS_1", "Profits", 0.25f);
        // One frame without a refresh is enough, so the button must be following the boost and the
        // managers by itself.
        world.Run(1);
        EXPECT_EQ(Active("Multiplier/Video"), c.video);
        EXPECT_EQ(Active("Multiplier/Hired"), c.hired);
        EXPECT_EQ(Active("Multiplier/Active"), c.active);
        EXPECT_EQ(Active("Multiplier/Inactive"), c.inactive);
        // Each case expects exactly one of the three groups to be on, and this picks that one,
        // whose label the player sees.
        const std::string group = c.hired ? "Multiplier/Hired" : c.active ? "Multiplier/Active" : "Multiplier/Inactive";
        EXPECT_EQ(Text(group + "/Label"), c.label);
        if (c.active) {
            EXPECT_FALSE(Text("Multiplier/Active/Countdown").empty()) << "the boost's time left";
        }
    }
}

TEST_F(MainMenuTest, TheSeasonsTabAndOfferButtonsFollowTheSeason) {
    ASSERT_TRUE(menu);
    struct Case {
        const char* what;
        bool active, passBought, managerOffer, postSeason;
        bool tab, offer, postOffer;
    };
    // The offer button needs all three offers: a bought pass or a missing manager offer hides it
    // while the tab stays. The post-season case has to stay last, because the taps after the loop
    // start from its state: the post-season on, the pass not bought and the manager on offer.
    const std::vector<Case> cases = {
        {"no season", false, false, true, false, false, false, false},
        {"a season with its three offers", true, false, true, false, true, true, false},
        {"the pass bought", true, true, true, false, true, false, false},
        {"no manager offer", true, false, false, false, true, false, false},
        {"the post-season", false, false, true, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        season.active = c.active;
        season.passBought = c.passBought;
        season.managerOffer = c.managerOffer;
        season.postSeason = c.postSeason;
        menu->Refresh();
        // The tab slides in over several frames, so it is given time to come to rest before its x
        // is compared with 0.
        world.Run(30);
        EXPECT_EQ(Active("ActiveSeason"), c.tab);
        EXPECT_EQ(Active("SeasonOffer"), c.offer);
        EXPECT_EQ(Active("PostSeasonOffer"), c.postOffer);
        if (c.tab) {
            EXPECT_EQ(Text("ActiveSeason/Time"), "1d 1h 1m") << "three units";
            EXPECT_FLOAT_EQ(Find("Canvas/UI/MainMenu/ActiveSeason")
                                ->GetComponent<Platform::UI::RectTransform>()
                                ->anchoredPosition()
                                .x,
                            0.0f)
                << "slid in";
        }
        if (c.offer) {
            EXPECT_EQ(Text("SeasonOffer/Time"), "1d 1h") << "two units";
        }
        if (c.postOffer) {
            EXPECT_EQ(Text("PostSeasonOffer/Time"), "1h 2m");
        }
    }

    Tap("PostSeasonOffer");
    // Goes back to a running season. The refresh switches the offer button on again before it is
    // tapped, and the pass and manager settings left by the last case make all three offers
    // available.
    season.active = true;
    season.postSeason = false;
    menu->Refresh();
    Tap("SeasonOffer");
    EXPECT_EQ(season.opened, (std::vector<std::string>{
                                 "Post-season offer", "Season offers season_00_pass season_00_manager season_00_pack"}))
        << "through the season's facade, with no close callback";
}

TEST_F(MainMenuTest, OneSaleButtonPerActiveSaleThatCanStillBeBought) {
    ASSERT_TRUE(menu);
    // The sale with the -managers suffix cannot be bought and gets no row, and the other two keep
    // the order they were added in. 3725 seconds read 1:02:05 and 45 seconds read 0:00:45.
    sales.Add("SALE_WELCOME", 3725);
    sales.Add("SALE_OLD-managers", 600);
    sales.Add("SALE_LAST", 45);
    menu->Refresh();
    auto* widget = Find("Canvas/UI/MainMenu/Sales")->GetComponent<MainMenuSalesWidget>();
    // Walks the widget's rows anew at each call, so the same lambda serves before and after a sale
    // has ended. Rows without a child of that name are passed over.
    auto texts = [&](const char* label) {
        std::vector<std::string> shown;
        for (SceneObject* row : widget->Rows())
            for (const auto& child : row->children())
                if (child->name() == label) shown.push_back(child->GetComponent<Platform::UI::Text>()->text);
        return shown;
    };
    EXPECT_EQ(texts("label"), (std::vector<std::string>{"Sale SALE_WELCOME", "Sale SALE_LAST"}));
    EXPECT_EQ(texts("timeLabel"), (std::vector<std::string>{"1:02:05", "0:00:45"}));
    // Fatal, because the next line reads the first row by index.
    ASSERT_EQ(widget->Rows().size(), 2u);
    EXPECT_EQ(widget->Rows()[0]->GetComponent<Platform::UI::Image>()->sprite, "sale_button_SALE_WELCOME");

    // Ends SALE_LAST, the last one added. The adapter goes on listing it, so the widget itself has
    // to drop the row, within one frame and with no refresh of the menu.
    sales.sales.back()->end_time = 0;
    world.Run(1);
    EXPECT_EQ(texts("label"), (std::vector<std::string>{"Sale SALE_WELCOME"})) << "an ended sale goes at once";

    // Rows are made while the menu runs, so the path is put together from the row's current name.
    Tap("Sales/" + widget->Rows()[0]->name());
    Play();
    ASSERT_FALSE(Placeholders().Opened().empty());
    EXPECT_EQ(Placeholders().Opened().back(), "Sale SALE_WELCOME");
    Platform::UI::UITree::Tap(world, "Canvas/UI/Menus/PlaceholderMenu/Close");
    Play();

    // SALE_WELCOME is still listed, can be bought and has time left, so its row goes because of
    // this switch alone.
    sales.visible = false;
    menu->Refresh();
    EXPECT_TRUE(widget->Rows().empty()) << "no sale is shown before its sessions";
}

TEST_F(MainMenuTest, AMenuOpenedWithACloseCallbackHearsItOnceItHasHiddenByTheCloseButtonOrTheBackKey) {
    ASSERT_TRUE(menu);
    // Asked for by its interface, as a feature would do it. The fixture binds nothing for it, so
    // the placeholder menu answers, as the title recorded below shows.
    auto& postSeason = container.Resolve<IPostSeasonOfferMenuController>();
    int closed = 0;
    postSeason.ShowMenu([&] { ++closed; });
    Play();
    EXPECT_EQ(Placeholders().Opened().back(), "Post-season offer");
    // Opening the menu must not call the callback: the count is still 0 after thirty frames and
    // reaches 1 only once the menu has been closed.
    EXPECT_EQ(closed, 0);
    Platform::UI::UITree::Tap(world, "Canvas/UI/Menus/PlaceholderMenu/Close");
    Play();
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(menu->IsVisible());

    postSeason.ShowMenu([&] { ++closed; });
    Play();
    // The back key has to end the menu just as the Close button does, so the second callback
    // brings the count from 1 to 2.
    Platform::UI::UITree::PressBack(world);
    Play();
    EXPECT_EQ(closed, 2);
    Tap("EmployeesButton");
    Play();
    Platform::UI::UITree::Tap(world, "Canvas/UI/Menus/PlaceholderMenu/Close");
    Play();
    EXPECT_EQ(closed, 2) << "heard once";
}

TEST_F(MainMenuTest, AnActiveSkillGetsARowAtTheNextRefreshThatGoesOnceItHasEnded) {
    ASSERT_TRUE(menu);
    auto* widget = Find("Canvas/UI/MainMenu/ActiveSkills")->GetComponent<ActiveSkillsParentWidget>();
    // Level 1 is also what makes the energy bar show, which at level 0 stays hidden.
    skills.Learn(1);
    skills.skill->ActivateForFree();
    ASSERT_TRUE(skills.skill->IsActive());
    // No handler in the fixture ticks the skill, so a frame uses up none of its 60 seconds and the
    // label still reads "1m" further down.
    world.Run(1);
    EXPECT_TRUE(widget->Rows().empty()) << "a row waits for the next refresh";
    menu->Refresh();
    // Fatal, because the row's name is read by index next. The name is kept for the later checks,
    // which go on using the same row.
    ASSERT_EQ(widget->Rows().size(), 1u);
    const std::string row = "ActiveSkills/" + widget->Rows()[0]->name();
    EXPECT_EQ(Text(row + "/label"), "1m");
    EXPECT_TRUE(Active("EnergyBar")) << "a skill above level 0";

    // 60 - 30 leaves the 30 seconds the label shows. The second tick of 30 brings the time to 0
    // and ends the run.
    skills.skill->Tick(30.0f);
    world.Run(1);
    EXPECT_EQ(Text(row + "/label"), "30s") << "the time left, each frame";
    skills.skill->Tick(30.0f);
    ASSERT_FALSE(skills.skill->IsActive());
    world.Run(1);
    // The row is only switched off at first and stays in the scene, so it can still be found by
    // its path here. The refresh that follows is what empties the list.
    EXPECT_FALSE(Active(row)) << "its skill has ended";
    menu->Refresh();
    EXPECT_TRUE(widget->Rows().empty());
}

} // namespace
