/*
 * Declares a fixture that holds a world, a scene, a DI container and a set of fake services, so
 * that menu tests can drive the UI and then read what it asked of the game. The fakes answer from
 * public fields a test may set, and keep what they were told in counters and lists. Lookups, taps
 * and frame runs all act on the one world member. A test therefore asks for something, lets frames
 * run, and only then checks the scene, the menu stack or a fake.
 */
#pragma once

#include "Core/Game/Audio/ISoundService.h"
#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/Camera/DefaultBrovanCameraService.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/Tutorial/DefaultBrovanTutorialsHelper.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/BrovanUIInstaller.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/Dialog/IDialogService.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/MenuController.h"
#include "Modules/Currency/Runtime/Testing/FakeCurrencies.h"
#include "Modules/Events/Runtime/Testing/QuietGameplayEvents.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "packages/premium_currency/Runtime/Primary/IPremiumCurrencyController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/SceneInjection/SceneInjection.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI::Testing {

// A game menu whose flags come from the scene.
class FixtureGameMenu : public BrovanMenu {
public:
    // Adds no field of its own: the base describes its fields straight into the list for this
    // type, so the base has to accept a Fields of a derived class.
    static void DescribeFields(Platform::Fields::Fields<FixtureGameMenu>& f) { BrovanMenu::DescribeFields(f); }
};

// Its controller, counting its hooks.
class FixtureController : public MenuController<FixtureGameMenu> {
public:
    // Hook names in call order and never cleared here, so a test can compare a whole show and hide
    // as one sequence.
    std::vector<std::string> hooks;

protected:
    // The overrides only record; none of them calls the base hook.
    void PreShow() override { hooks.push_back("PreShow"); }
    void PostShow() override { hooks.push_back("PostShow"); }
    void PreHide() override { hooks.push_back("PreHide"); }
    void PostHide() override { hooks.push_back("PostHide"); }
};

struct CountingCamera : Camera::DefaultBrovanCameraService {
    // The base is not called, so the override itself has to keep cameraHidden in step with the
    // last request.
    void HideCamera() override { ++hides, cameraHidden = true; }
    void ShowCamera() override { ++shows, cameraHidden = false; }
    int hides = 0;
    int shows = 0;
};

struct SettableTutorials : Tutorial::DefaultBrovanTutorialsHelper {
    // Answers from the field alone: a test sets it to true to put the UI in the middle of a
    // tutorial.
    bool IsAnyTutorialRunning() const override { return running; }
    bool running = false;
};

struct FakeDialogs : Dialog::IDialogService {
    void Initialize() override { ++initializations; }
    void Dispose() override { ++disposals; }
    void Tick(float) override { ++ticks; }
    bool IsVisible() const override { return visible; }
    // No machine is ever loaded, and StartDialog below never calls its listener, so code that
    // waits for a dialog to end would keep waiting.
    std::shared_ptr<Platform::Fsm::Machine> LoadDialog(const std::string&) override { return nullptr; }
    void StartDialog(std::shared_ptr<Platform::Fsm::Machine>, Dialog::IDialogListener*) override {}
    void FinishCurrentDialog() override {}
    void ShowLine(const std::string&, const std::string&) override {}
    void StepReached() override {}
    bool visible = false;
    int initializations = 0, disposals = 0, ticks = 0;
};

struct CountingSaver : IGameSaver {
    // Keeps the force flag of each call in order; the size of the list is the number of saves.
    void SaveGame(bool forceSave) override { saves.push_back(forceSave); }
    std::vector<bool> saves;
};

struct MenuEvents : Events::Testing::QuietGameplayEvents {
    // Opens and closes share one list so that their order relative to each other can be checked,
    // as in "close Bare" before "open Shop".
    void OnMenuOpen(const std::string& name) override { heard.push_back("open " + name); }
    void OnMenuClosed(const std::string& name) override { heard.push_back("close " + name); }
    std::vector<std::string> heard;
};

struct RecordingSounds : Core::Audio::ISoundService {
    void SetVolume(float) override {}
    float SavedVolume() const override { return 1.0f; }
    void PlaySound(const std::string& name) override { played.push_back(name); }
    bool IsMuted() const override { return false; }
    void SetMuted(bool) override {}
    std::vector<std::string> played;
};

struct RecordingShop : IShopMenuController {
    void Show(eFocusTarget target) override { shown.push_back(target); }
    void OnManagerHired() override {}
    void OnManagerFired() override {}
    void OnBuilderCreated() override {}
    std::vector<eFocusTarget> shown;
};

struct Gems : Tamsel::Currency::Primary::IPremiumCurrencyController {
    const std::string& CurrencyType() const override { return type; }
    // A balance equal to the price is enough: 12 gems afford a price of 12.
    bool CanAffordPremiumPrice(int price) const override { return amount >= price; }
    int GetPremiumAmount() const override { return amount; }
    // Takes the price without asking whether it can be paid: 12 from 12 leaves 0, but 12 from 5
    // leaves -7. The check belongs to the caller.
    void SpendPremiumCurrency(int price) override { amount -= price; }
    // A member and not a literal in the getter, because CurrencyType returns a reference that must
    // outlive the call.
    std::string type = "gems";
    int amount = 0;
};

struct GemsCurrencies : Currency::Testing::Currencies {
    using Currencies::Currencies;
    // Hands out the address of the member below, so a test that changes gems.amount changes what
    // the UI reads next.
    Tamsel::Currency::Primary::IPremiumCurrencyController* GemsController() override { return &gems; }
    Gems gems;
};

// The game's UI: the HUD, three game menus (Shop and Research show the header and hide the camera, Shop with
// the tokens tab; Bare shows neither), the five popups, one of each animation, and the loading screen.
std::string GameMenusScene();

class GameMenusFixture : public ::testing::Test {
protected:
    GameMenusFixture();
    ~GameMenusFixture() override;

    // The path must name an object that carries a T, as the result is dereferenced. The
    // expectation is there to print the path; a gtest ASSERT can't be used in a function that
    // returns a value.
    template <class T>
    T& Get(std::string_view path) {
        Platform::Engine::SceneObject* object = Platform::UI::UITree::Find(world, path, true);
        EXPECT_TRUE(object) << path;
        return *object->GetComponent<T>();
    }
    // MenuPath("Shop") gives "Canvas/UI/Menus/Shop"; children are reached by appending "/" and
    // their name.
    static std::string MenuPath(std::string_view name) { return "Canvas/UI/Menus/" + std::string(name); }
    FixtureGameMenu& Menu(std::string_view name) { return Get<FixtureGameMenu>(MenuPath(name)); }
    // Gives the outcome as text, such as "tapped Continue", so that a failed comparison shows what
    // the tap really met.
    std::string Tap(std::string_view path) { return Platform::UI::UITree::Tap(world, path).ToString(); }
    std::vector<std::string> Stack() const;
    // Until every transition has played.
    void Play() { world.Run(30); }

    // Members are destroyed in reverse order: the fakes go first, then the container, the scene
    // and the world. Keep that in mind when moving one.
    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    CountingCamera camera;
    SettableTutorials tutorials;
    FakeDialogs dialogs;
    CountingSaver saver;
    MenuEvents events;
    RecordingSounds sounds;
    RecordingShop shop;
    // Must stay above currencies, which is constructed from it.
    Currency::Testing::Money money{0.0};
    GemsCurrencies currencies{money};
    Trial::TrialSystem trials;
    // Tests use it without a check, so it has to be set before a test body runs.
    BrovanUISystem* ui = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI::Testing
