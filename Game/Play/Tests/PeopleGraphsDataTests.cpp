#include "Game/Employees/Fsm/EmployeesFsmRegistration.h"
#include "Game/People/Fsm/ClientFsm.h"
#include "Game/People/Fsm/CourtPeopleFsm.h"
#include "Game/People/Fsm/DeliveryFsm.h"
#include "Game/People/Fsm/LawyerFsm.h"
#include "Game/People/Fsm/ManagerFsm.h"
#include "Game/People/Fsm/ManufacturerFsm.h"
#include "Game/People/Fsm/PartnerFsm.h"
#include "Game/People/Fsm/PeopleFsmRegistration.h"
#include "Game/People/Fsm/ReceptionistFsm.h"
#include "Game/People/Fsm/SpecialClientFsm.h"
#include "Game/Zones/Fsm/GameZoneFsmRegistration.h"
#include "packages/fsm/Runtime/AsyncLoadedFsm.h"
#include "packages/fsm/Runtime/FsmTemplates.h"
#include "packages/people/Runtime/Fsm/PeopleFsmActions.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/SceneObject.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/Machine.h"
#include "Platform/Fsm/MachineComponent.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace Tamsel::Brovan::Game::People {
namespace {

using Platform::Engine::SceneObject;

struct Kind {
    const char* folder;
    // Whether a machine made from the kind's graphs is of the kind's class.
    std::function<bool(const SceneObject&)> isOfClass;
    // The sub-machines the root may enter; none for a kind whose root is its only state.
    std::vector<std::string> subStates;
    bool isClient = false;
};

template <class Machine, class State>
Kind KindOf(const char* folder, State, bool isClient = false) {
    std::vector<std::string> names;
    for (const auto& [value, name] : EnumFieldNames(State{})) names.emplace_back(name);
    return Kind{folder, [](const SceneObject& o) { return o.GetComponent<Machine>() != nullptr; }, names, isClient};
}

TEST(PeopleGraphsDataTest, EveryShippedPeopleGraphLoadsAsItsKindsMachineAndDeclaresWhatCodeWrites) {
    // Every action the graphs name, as the game registers them.
    RegisterPeopleFsm();
    Tamsel::People::RegisterPeopleFsmActions();
    Employees::RegisterEmployeesFsm();
    Zones::RegisterGameZoneFsmActions();
    Kind receptionist{
        "Receptionist", [](const SceneObject& o) { return o.GetComponent<ReceptionistFsm>() != nullptr; }, {}};
    Kind courtPeople{
        "CourtPeople", [](const SceneObject& o) { return o.GetComponent<CourtPeopleFsm>() != nullptr; }, {}};
    const std::vector<Kind> kinds{KindOf<ClientFsm>("Client", eClientState{}, true),
                                  receptionist,
                                  KindOf<LawyerFsm>("Lawyer", eLawyerState{}),
                                  KindOf<ManufacturerFsm>("Manufacturer", eManufacturerState{}),
                                  KindOf<DeliveryFsm>("Delivery", eDeliveryState{}),
                                  KindOf<PartnerFsm>("Partner", ePartnerState{}),
                                  KindOf<ManagerFsm>("Manager", eManagerState{}),
                                  courtPeople,
                                  KindOf<SpecialClientFsm>("SpecialClient", eSpecialClientState{}, true)};
    const std::filesystem::path root = Platform::Engine::Application::dataPath() / "Fsm" / "People";
    Platform::Engine::World world;
    Platform::Engine::LogCapture log;
    std::set<std::string> seen;
    for (const Kind& kind : kinds) {
        std::set<std::string> expected{std::string(kind.folder) + ".json"};
        for (const std::string& state : kind.subStates)
            expected.insert(std::string(kind.folder) + "_" + state + ".json");
        std::set<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(root / kind.folder)) {
            files.insert(entry.path().filename().string());
            const std::string path = std::string("Fsm/People/") + kind.folder + "/" + entry.path().stem().string();
            SceneObject* made = Tamsel::Fsm::FsmTemplates::Of(world).Load(path);
            ASSERT_NE(made, nullptr) << path;
            EXPECT_TRUE(kind.isOfClass(*made)) << path;
            const Platform::Fsm::Machine& machine = *made->GetComponent<Platform::Fsm::MachineComponent>()->machine();
            EXPECT_TRUE(machine.Find<std::int32_t>("PeopleId")) << path;
            EXPECT_TRUE(machine.Find<std::string>("AssociatedZoneId")) << path;
            EXPECT_EQ(machine.Find<std::int32_t>("AssociatedLawyer") != nullptr, kind.isClient) << path;
            EXPECT_EQ(machine.Find<std::int32_t>("AssociatedPartner") != nullptr, kind.isClient) << path;
        }
        EXPECT_EQ(files, expected) << "a root and one graph per sub-state: " << kind.folder;
        auto* loaded = Tamsel::Fsm::FsmTemplates::Of(world)
                           .Load(std::string("Fsm/People/") + kind.folder + "/" + kind.folder)
                           ->GetComponent<Tamsel::Fsm::AsyncLoadedFsm>();
        EXPECT_EQ(loaded->folderPath, std::string("Fsm/People/") + kind.folder);
        EXPECT_EQ(loaded->prefix, std::string(kind.folder) + "_");
        seen.insert(kind.folder);
    }
    for (const auto& entry : std::filesystem::directory_iterator(root))
        EXPECT_TRUE(seen.count(entry.path().filename().string())) << "no kind checks " << entry.path();
    EXPECT_FALSE(log.Contains("#", Platform::Engine::LogType::Error));
}

} // namespace
} // namespace Tamsel::Brovan::Game::People
