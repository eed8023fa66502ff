#pragma once

#include "Core/Game/UI/FilteredInputModule.h"
#include "Game/UI/BrovanMenu.h"
#include "Game/UI/BrovanUISystem.h"
#include "Game/UI/IShopMenuController.h"
#include "Game/UI/Trial/TrialMenuControllers.h"
#include "Game/UI/Widgets/Cases/Testing/TrialCaseFixture.h"
#include "Modules/Events/Runtime/Testing/QuietGameplayEvents.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/DeviceClock.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneData/ComponentRegistry.h"
#include "Platform/SceneData/SceneDataReader.h"
#include "Platform/UI/UITree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::UI::Testing {

// A menu a test pushes over the trial's, as the shop would be.
class FixtureShopMenu : public BrovanMenu {
public:
    static void DescribeFields(Platform::Fields::Fields<FixtureShopMenu>& f) { BrovanMenu::DescribeFields(f); }
};

// The shop's port, opening the fixture's shop menu on the stack.
struct StackedShop : IShopMenuController {
    void Show(eFocusTarget target) override {
        shown.push_back(target);
        if (ui && menu) ui->ShowMenu(*menu);
    }
    void OnManagerHired() override {}
    void OnManagerFired() override {}
    void OnBuilderCreated() override {}
    BrovanUISystem* ui = nullptr;
    FixtureShopMenu* menu = nullptr;
    std::vector<eFocusTarget> shown;
};

// The hub's trial events, with what the trial data heard before them.
struct TrialEvents : Events::Testing::QuietGameplayEvents {
    void OnUseCaseElementInTrial() override { heard.push_back("OnUseCaseElementInTrial"); }
    void OnTrialEnded() override { heard.push_back("OnTrialEnded"); }
    void OnCaseElementButtonClick(const std::string& id) override { heard.push_back("clicked " + id); }
    std::vector<std::string> heard;
};

// The game's UI with the shipped trial layouts (the three menus and the trial header) in its menus container,
// bound by the game's UI installer and the trial menus' one, over a fixed device clock (5 March 2026, 12:00).
class TrialMenusFixture : public ::testing::Test {
protected:
    static constexpr double NOW = 1772712000.0;
    static inline const std::string Menus = "Canvas/UI/Menus/";

    TrialMenusFixture();
    ~TrialMenusFixture() override;

    std::string Tap(std::string_view path) { return Platform::UI::UITree::Tap(world, path).ToString(); }
    bool Shown(std::string_view path) const { return Platform::UI::UITree::IsShown(world, path); }
    std::string Text(std::string_view path) const { return Platform::UI::UITree::TextOf(world, path); }
    std::vector<std::string> Stack() const;
    static int Frames(double seconds) { return static_cast<int>(seconds * 60.0 + 0.5); }
    void Play(double seconds) { world.Run(Frames(seconds)); }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    Platform::Engine::DeviceClock clock{world.time(), NOW};
    TrialEvents events;
    Brovan::Trial::TrialSystem trials;
    StackedShop shop;
    BrovanUISystem* ui = nullptr;
    TrialStartMenuController* start = nullptr;
    TrialArgumentMenuController* argument = nullptr;
    TrialEndMenuController* end = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI::Testing
