/*
 * Makes one special case from the demo game data and checks what comes out. The container joins
 * the real data adapters, logger and case system with a stub clients service, so no people
 * registry is needed. The game data is loaded first, since the adapters read their rows from it.
 * The stub client keeps only a record, which is enough to follow the number in the case id through
 * to the portrait name.
 */
#include "BrovanPaths.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Game/Cases/BrovanCaseStaticModelsService.h"
#include "Game/Cases/BrovanCasesSystem.h"
#include "Game/Cases/CaseLoggerToEngine.h"
#include "Game/Cases/CasesDataServiceStaticModel.h"
#include "Game/Cases/Ports/ICaseClientsService.h"
#include "Game/Model/BrovanGameStaticModel.h"
#include "Modules/Cases/Runtime/Primary/CasesInstaller.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/FileUtil.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using namespace Tamsel::Brovan::Game;
using namespace Tamsel::Brovan::Game::Cases;

// A client that is only its record.
class RecordClient : public ICaseClient {
public:
    std::int32_t PeopleId() const override { return 1; }
    std::int32_t VisualId() const override { return record.visualId; }
    std::int32_t NameId() const override { return record.nameId; }
    void AssignSpecificVisualAndName(std::int32_t visual, std::int32_t name) override {
        record.visualId = visual;
        record.nameId = name;
    }
    void SpawnInWorld() override {}
    // Reports itself in the world from the start, so BrovanCaseController::LoadPersistentData
    // would not ask it to spawn.
    bool IsInWorld() const override { return true; }
    void SendEvent(std::string_view) override {}
    CaseClientPersistentModel GeneratePersistentData() const override { return record; }
    void LoadPersistentData(const CaseClientPersistentModel& saved) override { record = saved; }

    CaseClientPersistentModel record;
};

class RecordClients : public ICaseClientsService {
public:
    // Ignores the row id and always succeeds; the demo data's SPECIAL_CLIENT row is checked
    // separately in the test.
    std::unique_ptr<ICaseClient> CreateController(const std::string&) override {
        return std::make_unique<RecordClient>();
    }
    void Remove(ICaseClient&) override {}
};

TEST(DemoCaseTest, TheDemoFirmsSpecialCaseIsMadeWithItsTenCluesAndItsClient) {
    const std::string demo =
        Platform::Engine::ReadFile(std::filesystem::path(BROVAN_DATA_DIR) / "GameData" / "gamedata-1.json")
            .value_or(std::string());
    // A file that can't be read has become an empty string above, and stops the test here.
    ASSERT_FALSE(demo.empty());
    Tamsel::Core::Game::Base::Model::Testing::ModelTestServices services;
    BrovanGameStaticModel gameData{services.Services()};
    // The digest is computed from the very text being stored, so the two agree.
    ASSERT_TRUE(gameData.SetAndSave("gamedata-1.json", services.signer.Md5(demo), demo));

    Platform::DI::DiContainer container;
    container.Bind<BrovanGameStaticModel>().FromInstance(gameData);
    container.Bind<Tamsel::Brovan::Cases::ICasesStaticDataService>().To<CasesDataServiceStaticModel>().AsSingle();
    container.Bind<Tamsel::Brovan::Cases::ICaseStaticModelsService>().To<BrovanCaseStaticModelsService>().AsSingle();
    container.Bind<Tamsel::Brovan::Cases::ICaseLogger>().To<CaseLoggerToEngine>().AsSingle();
    // Stands where the game binds PeopleCaseClientsService.
    container.Bind<ICaseClientsService>().To<RecordClients>().AsSingle();
    container.Bind<BrovanCasesSystem>().AsSingle();
    // The first Resolve comes after all of these bindings, so the ports are in place when the case
    // system is built.
    Tamsel::Brovan::Cases::CasesInstaller().InstallBindings(container);

    // The number in this id is 1, which becomes both the visual and the name of the client.
    std::unique_ptr<BrovanSpecialCaseController> special =
        container.Resolve<BrovanCasesSystem>().CreateSpecialCase("SPC_01_A");
    ASSERT_NE(special, nullptr);
    const auto& row = *special->Model().StaticModel;
    EXPECT_EQ(row.type, Tamsel::Brovan::Cases::eTYPE::SPECIAL);
    // Comparing the fields as one tuple checks them in a single expectation; 6 is the count at
    // which clue locking starts in the first phase.
    EXPECT_EQ(
        (std::tuple{row.courtName, row.prosecutorVisualId, row.FirstPhaseCluesCount, row.BreakDialog, row.EndDialog}),
        (std::tuple{std::string("Brovan - Court"), 1, 6, std::string("Trial/SPC_01_break"),
                    std::string("Trial/SPC_01_end")}));
    EXPECT_EQ(row.StartDialogs, (std::vector<std::string>{"SPC_01_intro"}));
    EXPECT_EQ(special->Model().AllLawyerElements.size(), 10u);
    // The first entry of the map is used here and again for the description at the end, so both
    // checks concern the same clue.
    EXPECT_EQ(special->Model().AllLawyerElements.begin()->first, "SPC_01_C01");
    // Visual 1 padded to two digits gives 01, which shows that the number from the case id reached
    // the client.
    EXPECT_EQ(special->ClientIconName(), "portrait_special_case_01");
    EXPECT_NE(gameData.GetPeople("SPECIAL_CLIENT"), nullptr);
    EXPECT_EQ(special->Model().Name(), "The Harbour Warehouse");
    EXPECT_EQ(special->Model().AllLawyerElements.begin()->second->Description(),
              "A receipt from the harbour café, torn in half.");
}

} // namespace
