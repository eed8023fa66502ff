// The skills button of a room's menu, on a test menu over a fixture room: shown before each show exactly when an
// owned skill lists the room's zone type, and a tap opens the activate-skills menu for that type and room. And the
// activate card's states over a skill with charges.

#include "Core/Game/UI/FilteredInputModule.h"
#include "Core/Game/UI/UIFrameworkComponents.h"
#include "Game/Skills/Ports/SkillsMenusStandIn.h"
#include "Game/Skills/UISkillAdapter.h"
#include "Game/UI/GameUIComponents.h"
#include "Game/UI/Skills/ActivateSkillWidget.h"
#include "Game/UI/Skills/BrovanSkillMenu.h"
#include "Modules/Skills/Runtime/Primary/ChargesSkillController.h"
#include "Modules/Skills/Runtime/Primary/ChargesSkillModel.h"
#include "Modules/Skills/Runtime/Primary/ISkillsSystem.h"
#include "Modules/Skills/Runtime/Primary/InstantSkillController.h"
#include "Modules/Skills/Runtime/Primary/SkillController.h"
#include "Modules/Skills/Runtime/Secondary/ISkillActivationCostService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillApplicatorService.h"
#include "Modules/Skills/Runtime/Secondary/ISkillsEventsListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Screen.h"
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

namespace Tamsel::Brovan::Game::UI {
namespace {

using Brovan::Skills::SkillController;
using Platform::UI::UITree;

// A room as the menus read it: its id and its row's zone type.
struct FixtureRoom {
    struct Row {
        std::string zoneType;
    };
    struct RoomModel {
        const Row& Template() const { return row; }
        // The id stands before the row because the cases fill the model in declaration order:
        // {"TRAFFIC_OFFICE_01", {"TrafficOffice"}} gives the id first, then the row's zone type.
        std::string id;
        Row row;
    };
    const RoomModel& Model() const { return model; }
    RoomModel model;
};

// A named class over the menu template, so that the registry can create it for the scene's
// "FixtureRoomMenu" entry and fill the fields its base describes.
class FixtureRoomMenu : public BrovanSkillZoneMenu<FixtureRoom> {
public:
    static void DescribeFields(Platform::Fields::Fields<FixtureRoomMenu>& f) {
        BrovanSkillZoneMenu<FixtureRoom>::DescribeFields(f);
    }
};

struct Inert : Brovan::Skills::ISkillActivationCostService,
               Brovan::Skills::ISkillsEventsListener,
               Brovan::Skills::ISkillApplicatorService {
    // One object serves as all three services of a skill controller. Every cost can be paid here,
    // so energy never stands in the way of an activation.
    bool CanAffordActivationCost(const SkillController&, float) const override { return true; }
    bool SpendActivationCost(const SkillController&, float) override { return true; }
    void OnActivated(SkillController&) override {}
    void OnDeactivated(SkillController&) override {}
    void OnFinishedCooldown(SkillController&) override {}
    void ApplySkill(SkillController&) override {}
    void DeapplySkill(SkillController&) override {}
};

// The player's skills: one owned that the traffic offices list, one the paralegal rooms list but not owned.
struct Skills : Brovan::Skills::ISkillsSystem {
    Skills() {
        Add("FAST_TRAFFIC", {"TrafficOffice"}, true);
        Add("PARALEGAL_DOCUMENTS", {"Paralegal"}, false);
    }
    // Ownership is the presence of a DynamicModel: a skill added with owned false is known to the
    // system but has no player data, which the menus treat as locked.
    void Add(const std::string& id, std::vector<std::string> zoneTypes, bool owned) {
        auto row = std::make_shared<Brovan::Skills::SkillStaticModel>();
        row->id = id;
        row->showZoneTypes = std::move(zoneTypes);
        auto model = std::make_unique<Brovan::Skills::SkillModel>(row);
        if (owned) {
            auto data = std::make_shared<Brovan::Skills::SkillDynamicModel>();
            data->templateId = id;
            data->level = 1;
            model->DynamicModel = data;
        }
        skills.push_back(std::make_unique<Brovan::Skills::InstantSkillController>(
            std::move(model), SkillController::Services{inert, inert, inert}));
    }
    // The rest of the system does nothing. Where time or activation matters, a test calls the
    // skill's controller itself.
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    void RefreshAllSkills() override {}
    void RefreshSkill(std::shared_ptr<const Brovan::Skills::SkillDynamicModel>) override {}
    void RefreshSkill(const std::string&) override {}
    Brovan::Skills::SkillsSystemPersistentModel GeneratePersistentData() const override { return {}; }
    void LoadPersistentData(const Brovan::Skills::SkillsSystemPersistentModel*) override {}
    // The pointer stays owned by this struct, and an unknown id gives null.
    SkillController* Find(const std::string& id) const override {
        for (const auto& skill : skills)
            if (skill->Model().staticModel->id == id) return skill.get();
        return nullptr;
    }
    // The matches come in the order the skills were added, which also settles what FindFirst
    // returns when several match.
    std::vector<SkillController*> Find(const Filter& filter) const override {
        std::vector<SkillController*> found;
        for (const auto& skill : skills)
            if (filter(*skill)) found.push_back(skill.get());
        return found;
    }
    SkillController* FindFirst(const Filter& filter) const override {
        const std::vector<SkillController*> found = Find(filter);
        return found.empty() ? nullptr : found.front();
    }

    // Declared before the skills so that it is destroyed after them: their controllers are built
    // on this object.
    Inert inert;
    std::vector<std::unique_ptr<SkillController>> skills;
};

// RoomMenu starts inactive, as a menu that has not been shown. The paths in the fields are
// relative to the object that holds them: "./skillsButton" is a child, and "." is the object
// itself, which carries both the button and the ZoneSkillsWidget.
constexpr const char* SCENE = R"({"objects": [
  {"name": "EventSystem", "components": [{"type": "EventSystem"}, {"type": "FilteredInputModule"}]},
  {"name": "Canvas", "components": [{"type": "Canvas", "sortingLayerName": "UI"}, {"type": "CanvasScaler"},
                                    {"type": "GraphicRaycaster"}],
   "children": [
     {"name": "RoomMenu", "active": false,
      "components": [{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
                     {"type": "Canvas"}, {"type": "CanvasGroup"},
                     {"type": "FixtureRoomMenu", "_skillWidget": "./skillsButton"}],
      "children": [
        {"name": "skillsButton",
         "components": [{"type": "RectTransform", "anchoredPosition": [300, 700], "sizeDelta": [120, 120]},
                        {"type": "Image"}, {"type": "ButtonBase"}, {"type": "ZoneSkillsWidget", "button": "."}]}]}]}]})";

class SkillMenuBases : public ::testing::Test {
protected:
    // The order matters: component types are registered before the scene is read, since the reader
    // finds them by name; bindings are made before injection, which resolves them; and the menu is
    // initialized once it has been injected.
    SkillMenuBases() {
        Platform::Engine::Screen::Reset();
        Platform::SceneData::RegisterEngineComponents(registry);
        Core::UI::RegisterUIFrameworkComponents(registry);
        RegisterGameUIComponents(registry);
        registry.Register<FixtureRoomMenu>("FixtureRoomMenu");
        auto read = Platform::SceneData::SceneDataReader::Read(SCENE, "SkillMenu.json", registry);
        EXPECT_TRUE(read.scene) << read.error;
        // The ASSERT macros cannot be used in a constructor, so a failed read is reported by
        // EXPECT and left by hand. The menu then stays null, which the destructor checks.
        if (!read.scene) return;
        scene = std::move(read.scene);
        scene->Build(world, world.activeScene());
        scene->Wake();
        container.Bind<Core::UI::FilteredInputModule>().FromInstance(
            *UITree::Find(world, "EventSystem")->GetComponent<Core::UI::FilteredInputModule>());
        container.Bind<Game::Skills::UISkillAdapter>().FromInstance(adapter);
        container.Bind<Game::Skills::ISkillsMenus>().FromInstance(menus);
        for (Platform::Engine::SceneObject* root : world.activeScene().GetRootGameObjects())
            Platform::DI::SceneInjection::InjectGameObject(container, *root);
        // The menu is inactive at this point, so this lookup passes true, unlike the one for the
        // event system above.
        menu = UITree::Find(world, "Canvas/RoomMenu", true)->GetComponent<FixtureRoomMenu>();
        menu->Initialize();
    }
    ~SkillMenuBases() override {
        // The body runs before the members are destroyed, so the menu is disposed while its world,
        // container and adapter still exist. The screen is static state and is reset again for the
        // next test.
        if (menu) menu->Dispose();
        Platform::Engine::Screen::Reset();
    }

    // Shown, then hidden again, each time played to its end; whether the skills button showed.
    bool ShowsSkillsButton() {
        menu->Show();
        world.Run(30);
        const bool shown = UITree::IsShown(world, "Canvas/RoomMenu/skillsButton");
        // The tap has to happen while the menu is up, so its outcome is kept in a member for the
        // test to read later. When the button is hidden the member is not written.
        if (shown) tapped = UITree::Tap(world, "Canvas/RoomMenu/skillsButton").ToString();
        menu->Hide();
        world.Run(30);
        return shown;
    }

    Platform::SceneData::ComponentRegistry registry;
    Platform::Engine::World world;
    std::unique_ptr<Platform::SceneData::PreparedScene> scene;
    Platform::DI::DiContainer container;
    Skills skills;
    // Built on the skills, so it has to be declared after them.
    Game::Skills::UISkillAdapter adapter{skills, nullptr};
    Game::Skills::SkillsMenusStandIn menus;
    FixtureRoomMenu* menu = nullptr;
    std::string tapped;
};

TEST_F(SkillMenuBases, TheSkillsButtonShowsExactlyWhenAnOwnedSkillListsTheRoomsZoneType) {
    struct Case {
        const char* what;
        std::optional<FixtureRoom> room;
        bool shown;
        std::vector<std::string> opened;
    };
    const std::vector<Case> cases = {
        {"an owned skill lists the traffic office: shown, and the tap opens the list for it",
         FixtureRoom{{"TRAFFIC_OFFICE_01", {"TrafficOffice"}}},
         true,
         {"TrafficOffice TRAFFIC_OFFICE_01"}},
        {"only a skill not owned lists the paralegal room",
         FixtureRoom{{"PARALEGAL_STORAGE_01", {"Paralegal"}}},
         false,
         {}},
        {"no skill lists the reception", FixtureRoom{{"RECEPTION_01", {"Reception"}}}, false, {}},
        {"no zone type at all", std::nullopt, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        menus.opened.clear();
        tapped.clear();
        // The menu keeps the address it is given, as the check on Zone() at the end shows, so the
        // room is a named local that lives through the whole show and not a temporary.
        FixtureRoom room = c.room.value_or(FixtureRoom{});
        if (c.room)
            menu->SetZone(room);
        else
            menu->SetData(std::nullopt, std::nullopt);
        EXPECT_EQ(ShowsSkillsButton(), c.shown);
        // Compared for the hidden cases too: an empty list shows that nothing was opened. The
        // recorded openings are copied into a vector so that the two sides have the same type.
        EXPECT_EQ(std::vector<std::string>(menus.opened.begin(), menus.opened.end()), c.opened);
        if (c.shown) {
            EXPECT_EQ(tapped, "tapped skillsButton");
        }
    }
    // The button follows the room of each show: a room it applies to after one it does not.
    FixtureRoom office{{"TRAFFIC_OFFICE_02", {"TrafficOffice"}}};
    // The loop ended on a show with no zone type and a hidden button, so this checks that hiding
    // it does not last.
    menu->SetZone(office);
    EXPECT_TRUE(ShowsSkillsButton());
    EXPECT_EQ(menu->Zone(), &office);
}

// An activate card built in code over a skill of two charges, a 10 s cooldown and a cost of 2.
struct ActivateCard : ISkillWidgetListener {
    ActivateCard() {
        auto row = std::make_shared<Brovan::Skills::SkillStaticModel>();
        row->id = "SK_CHARGES";
        // These numbers come back on the card: the cooldown of 10 as the label "10s", and the cost
        // of 2 as two energy pips lit.
        row->cooldown = {10.0f};
        row->duration = {2.0f};
        row->activationCost = {2.0f};
        auto model = std::make_unique<Brovan::Skills::ChargesSkillModel>(row);
        auto data = std::make_shared<Brovan::Skills::SkillDynamicModel>();
        data->templateId = row->id;
        data->level = 1;
        // With this data the skill is owned, so the card starts on its available tab. The test
        // drops it at the end to see the locked state.
        model->DynamicModel = data;
        skill = std::make_unique<Brovan::Skills::ChargesSkillController>(
            std::move(model), SkillController::Services{skills.inert, skills.inert, skills.inert});

        auto& root = world.CreateObject("Card");
        card = &root.AddComponent<ActivateSkillWidget>();
        // The adapter is set before Initialize and the data comes last, the same order in which
        // the menus set up a spawned card.
        card->skillAdapter = &adapter;
        // The cooldown, the active state and the button are separate children of the available
        // tab, so State can look at each one alone.
        auto& available = world.CreateObject("available", &root);
        card->availableTab = &available;
        card->notAvailableTab = &world.CreateObject("notAvailable", &root);
        card->_availableIn = &world.CreateObject("availableIn", &available);
        card->_availableInTimeLabel =
            &world.CreateObject("timeLabel", card->_availableIn.Get()).AddComponent<Platform::UI::Text>();
        card->_active = &world.CreateObject("active", &available);
        card->_activeTimeLabel =
            &world.CreateObject("timeLabel", card->_active.Get()).AddComponent<Platform::UI::Text>();
        card->_activateSkillButton =
            &world.CreateObject("activateButton", &available).AddComponent<Core::UI::ButtonBase>();
        // One pip more than the cost of 2, so the test can also see one stay off: indexes 0 and 1
        // are lit, index 2 is not.
        for (int i = 0; i < 3; ++i)
            card->energyCostObjects.emplace_back(&world.CreateObject("energy_" + std::to_string(i), &available));
        card->Initialize();
        // Passing this as the listener brings the button's clicks to OnSkillButtonClicked below.
        // They are just recorded there, so a click does not activate the skill.
        card->SetData(*skill, this);
    }
    // Disposed in the body, while the skill, the adapter and the world that the card refers to are
    // still alive.
    ~ActivateCard() override { card->Dispose(); }
    void OnSkillButtonClicked(SkillController& clicked) override { this->clicked.push_back(&clicked); }

    // The one state shown, "locked" when the not-available tab shows.
    std::string State() const {
        if (card->notAvailableTab->activeSelf()) return "locked";
        // The names are joined with nothing between them, so two states shown at once would read
        // "cooldownactive", and none would read as an empty string. Neither equals a state the
        // test expects.
        std::string shown;
        if (card->_availableIn->activeSelf()) shown += "cooldown";
        if (card->_active->activeSelf()) shown += "active";
        if (card->_activateSkillButton->gameObject().activeSelf()) shown += "button";
        return shown;
    }

    Platform::Engine::World world;
    Skills skills;
    Game::Skills::UISkillAdapter adapter{skills, nullptr};
    // Declared after skills, whose inert services its controller uses, and so destroyed before
    // them.
    std::unique_ptr<SkillController> skill;
    ActivateSkillWidget* card = nullptr;
    std::vector<SkillController*> clicked;
};

TEST(ActivateSkillWidget, ShowsExactlyOneStateOfItsSkillTheCooldownBeforeTheActiveState) {
    ActivateCard card;
    EXPECT_EQ(card.card->gameObject().name(), "Skill_SK_CHARGES");
    EXPECT_EQ(card.State(), "button");
    EXPECT_TRUE(card.card->_activateSkillButton->Interactable());
    EXPECT_TRUE(card.card->energyCostObjects[1]->activeSelf());
    EXPECT_FALSE(card.card->energyCostObjects[2]->activeSelf()) << "one pip per point of the cost";
    // Invoked directly, without a tap on the canvas, since this card stands in a bare world with
    // no event system.
    card.card->_activateSkillButton->onClick.Invoke();
    EXPECT_EQ(card.clicked, std::vector<SkillController*>{card.skill.get()}) << "the click goes to the listener";

    struct Step {
        const char* what;
        std::function<void(SkillController&)> act;
        std::string state;
        std::string cooldownText;
        std::string activeText;
    };
    // The steps build on each other. Activation starts the 10 s cooldown, 10.5 s of skill time
    // take it past its end while both charges remain, and Deactivate ends the active state. A
    // label keeps its last text once its state is hidden, which is why "10s" is still expected in
    // the last two steps and "2/2" in the last.
    const std::vector<Step> steps = {
        {"activated: its cooldown runs from now, while it is active", [](SkillController& s) { s.Activate(); },
         "cooldown", "10s", ""},
        {"the cooldown over, still holding its charges", [](SkillController& s) { s.Tick(10.5f); }, "active", "10s",
         "2/2"},
        {"the charges spent", [](SkillController& s) { s.Deactivate(); }, "button", "10s", "2/2"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        // A step changes the skill alone. The card follows when it is refreshed and ticked, the
        // two calls it gets from a menu.
        step.act(*card.skill);
        card.card->Refresh();
        card.card->Tick(0.1f);
        EXPECT_EQ(card.State(), step.state);
        EXPECT_EQ(card.card->_availableInTimeLabel->text, step.cooldownText);
        EXPECT_EQ(card.card->_activeTimeLabel->text, step.activeText);
    }

    // Without the player's data of it the skill is locked: only its not-available tab shows.
    card.skill->Model().DynamicModel.reset();
    card.card->Refresh();
    EXPECT_EQ(card.State(), "locked");
    card.card->Dispose();
    // The count stays at the one click made before the steps, so disposing has taken the card off
    // its button.
    card.card->_activateSkillButton->onClick.Invoke();
    EXPECT_EQ(card.clicked.size(), 1u) << "a disposed card hears no click";
    // The destructor of ActivateCard disposes the card again, so it is initialized once more to
    // keep the calls paired.
    card.card->Initialize();
}

} // namespace
} // namespace Tamsel::Brovan::Game::UI
