// A prefix's draft rows and the pick of one by weight, resolved as the game context makes it.
#include "Modules/LawyerDraft/Runtime/Primary/LawyerDraftModuleInstaller.h"
#include "Modules/LawyerDraft/Runtime/Primary/LawyerDraftService.h"
#include "Modules/LawyerDraft/Runtime/Secondary/ILawyerDraftStaticModelProvider.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Random.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Brovan::LawyerDraft;

// Looks rows up by exact id. The map sorts DRAFT_10 before DRAFT_2, which does not matter because
// the service asks for one id at a time.
struct Sheet : ILawyerDraftStaticModelProvider {
    void Add(const std::string& id, std::int32_t weight) {
        auto row = std::make_shared<DraftStaticModel>();
        row->id = id;
        row->weight = weight;
        rows[id] = row;
    }
    std::shared_ptr<DraftStaticModel> GetDraftStaticModel(const std::string& id) const override {
        auto it = rows.find(id);
        return it == rows.end() ? nullptr : it->second;
    }
    std::map<std::string, std::shared_ptr<DraftStaticModel>> rows;
};

std::vector<std::string> Ids(const std::vector<std::shared_ptr<DraftStaticModel>>& rows) {
    std::vector<std::string> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

// DRAFT_4 and DRAFT_10 lie beyond the missing 3, and SPIN_2 has no SPIN_1 before it, so neither
// prefix reaches them. DRAFTS_1 is found under its own prefix, but its weight of 0 leaves nothing
// to pick.
TEST(LawyerDraftServiceTest, APrefixsRowsAreNumberedFromOneUpToTheFirstGap) {
    Sheet sheet;
    for (const char* id : {"DRAFT_1", "DRAFT_2", "DRAFT_4", "DRAFT_10", "SPIN_2"}) sheet.Add(id, 1);
    sheet.Add("DRAFTS_1", 0);
    Platform::Engine::Random random;
    LawyerDraftService drafts(sheet, random);
    EXPECT_EQ(Ids(drafts.GetDrafts("DRAFT")), (std::vector<std::string>{"DRAFT_1", "DRAFT_2"}));
    EXPECT_TRUE(drafts.GetDrafts("SPIN").empty());
    EXPECT_EQ(drafts.GetRandomDraft("SPIN"), nullptr);
    EXPECT_EQ(drafts.GetRandomDraft("NONE"), nullptr);

    EXPECT_EQ(drafts.GetRandomDraft("DRAFTS"), nullptr) << "no row weighs";

    // SPIN_1 closes the gap, and the same service now finds both rows because it reads the sheet
    // at each call. Weighing 0, SPIN_1 leaves every pick to SPIN_2.
    sheet.Add("SPIN_1", 0);
    EXPECT_EQ(Ids(drafts.GetDrafts("SPIN")), (std::vector<std::string>{"SPIN_1", "SPIN_2"}));
    for (int i = 0; i < 10; ++i) EXPECT_EQ(drafts.GetRandomDraft("SPIN")->id, "SPIN_2");
}

TEST(LawyerDraftServiceTest, TheContextsRandomSourcePicksTheRowWhoseRunningTotalFirstReachesTheDraw) {
    Sheet sheet;
    sheet.Add("DRAFT_1", 7);
    sheet.Add("DRAFT_2", 3);
    Platform::Engine::Random random;
    Platform::DI::DiContainer container;
    // The container hands out the test's own objects, so reseeding random below steers the source
    // the service draws from.
    container.Bind<ILawyerDraftStaticModelProvider>().FromInstance(sheet);
    container.Bind<Platform::Engine::Random>().FromInstance(random);
    LawyerDraftModuleInstaller().InstallBindings(container);
    ILawyerDraftService& drafts = container.Resolve<ILawyerDraftService>();

    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
        // The same seed replayed tells the draw the service makes: 1-7 is DRAFT_1, 8-10 DRAFT_2.
        Platform::Engine::Random replay(seed);
        // The upper end is exclusive, so 11 stands for the weights' sum of 10 plus 1. A draw of 7
        // is reached by the first total, 7; a draw of 8 needs the second, 10.
        const int r = replay.Range(1, 11);
        // Reseeding before each pick puts the service's source in the same state as the replay,
        // which holds as long as a pick makes this one draw.
        random.SetSeed(seed);
        const auto row = drafts.GetRandomDraft("DRAFT");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->id, r <= 7 ? "DRAFT_1" : "DRAFT_2") << "r " << r;
        seen.insert(row->id);
    }
    // Both rows must have come up, or the comparison above would have tested one side of the
    // boundary only.
    EXPECT_EQ(seen.size(), 2u);
}

} // namespace
