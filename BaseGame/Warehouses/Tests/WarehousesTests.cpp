/*
 * Checks how the warehouses link their objects when what they refer to is present, missing or
 * registered late. The tests set the store pointers directly instead of calling Inject, so no
 * container is needed. The usual path is to register objects, run a resolve call, compare the
 * pending ids and links, then supply the missing object and resolve again. Repeated passes matter
 * throughout, because a link made in one pass must not be doubled by the next.
 */
#include "BaseGame/Model/Game/GameStaticModel.h"
#include "BaseGame/Warehouses/CharacterWarehouse.h"
#include "BaseGame/Warehouses/PlayerWarehouse.h"
#include "BaseGame/Warehouses/QuestsGroupsWarehouse.h"
#include "BaseGame/Warehouses/QuestsWarehouse.h"
#include "BaseGame/Warehouses/SalesWarehouse.h"
#include "BaseGame/Warehouses/SeasonRewardsWarehouse.h"
#include "BaseGame/Warehouses/SeasonsWarehouse.h"
#include "Core/Game/Base/Model/Game/Tests/ModelTestServices.h"
#include "Core/Game/Base/System/Sale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace Tamsel::Game::Warehouses;
using namespace Tamsel::Core::Game::Base;
using Strings = std::vector<std::string>;

// Builds a character with both its template and its record; the default empty target makes it
// resolve without a lookup. The id goes into the record only, so callers pass the store key to
// Register separately.
std::shared_ptr<System::Character> Character(std::string id, std::string evolutionTarget = {}) {
    auto character = std::make_shared<System::Character>();
    character->Template = std::make_shared<Model::CharacterStaticModel>();
    character->Template->evolution_target = std::move(evolutionTarget);
    character->Data = std::make_shared<Model::CharacterDynamicModel>();
    character->Data->id = std::move(id);
    return character;
}

// Reads the ids in the order of OwnedCharacters, so comparisons check order and duplicates as well
// as membership.
Strings Owned(const System::Player& player) {
    Strings ids;
    for (const auto& character : player.OwnedCharacters) ids.push_back(character->Data->id);
    return ids;
}

TEST(CharacterWarehouse, ACharacterWhoseEvolutionTargetComesLaterIsLinkedWhenItArrives) {
    CharacterWarehouse characters;
    characters.Register("base", Character("base"));
    const auto apprentice = Character("apprentice", "master");
    characters.Register("apprentice", apprentice);
    EXPECT_FALSE(characters.ResolvePending());
    // "base" names no target and is resolved, which leaves only the character whose target is
    // absent.
    EXPECT_EQ(characters.PendingIds(), Strings{"apprentice"});
    EXPECT_EQ(apprentice->EvolutionTarget.lock(), nullptr);

    const auto master = Character("master", "apprentice"); // evolutions may go round
    // One call settles both directions: the new character finds "apprentice" in the store, and the
    // pending "apprentice" is retried and finds "master".
    EXPECT_TRUE(characters.RegisterAndResolve("master", master));
    // The link is read through lock(), so it does not own its target, and two characters pointing
    // at each other do not keep one another alive.
    EXPECT_EQ(apprentice->EvolutionTarget.lock(), master);
    EXPECT_EQ(master->EvolutionTarget.lock(), apprentice);
    EXPECT_TRUE(characters.PendingIds().empty());
}

TEST(PlayerWarehouse, APlayerGetsTheCharactersThereAreStaysPendingForTheOthersAndNeverListsOneTwice) {
    CharacterWarehouse characters;
    PlayerWarehouse players;
    players.CharactersWarehouse = &characters;
    characters.Register("c1", Character("c1"));
    characters.Register("c3", Character("c3"));
    auto player = std::make_shared<System::Player>();
    player->Init(std::make_shared<Model::PlayerDynamicModel>());
    player->Data->ownedCharactersId = {"c1", "c2", "c3"};
    players.Register("p1", player);

    EXPECT_FALSE(players.ResolvePending()); // two passes over the missing c2
    // The gap at c2 does not stop c3 from being linked, and the second pass adds neither character
    // again.
    EXPECT_EQ(Owned(*player), (Strings{"c1", "c3"}));
    EXPECT_EQ(players.PendingIds(), Strings{"p1"});

    characters.Register("c2", Character("c2"));
    EXPECT_TRUE(players.ResolvePending());
    // c2 comes last although the record lists it second, because a late character is appended to
    // those already linked.
    EXPECT_EQ(Owned(*player), (Strings{"c1", "c3", "c2"}));
    // Goes over a player that is already resolved, so only the search in OwnedCharacters keeps the
    // three entries from doubling.
    EXPECT_TRUE(players.ResolveAllReferences());
    EXPECT_EQ(Owned(*player), (Strings{"c1", "c3", "c2"}));
}

TEST(SalesWarehouse, ASaleIsLinkedToItsInAppRowOrStaysPendingWhileTheRowIsMissing) {
    Model::Testing::ModelTestServices services;
    Tamsel::Game::GameStaticModel gameData(services.Services());
    SalesWarehouse sales;
    sales._gameStaticModel = &gameData;
    // Makes a sale whose record carries the given in-app id; an empty id stands for a sale with no
    // row to link.
    const auto sale = [](std::string inApp) {
        auto made = std::make_shared<System::Sale>();
        made->AssociateWith(std::make_shared<Model::SaleDynamicModel>());
        made->Data()->in_app = std::move(inApp);
        return made;
    };
    const auto free = sale("");
    const auto pack = sale("pack");
    sales.Register("free", free);
    sales.Register("pack", pack);
    EXPECT_FALSE(sales.ResolveAllReferences());
    EXPECT_EQ(sales.PendingIds(), Strings{"pack"});
    // Both events come from "pack": "free" returns before the static model is asked.
    EXPECT_EQ(services.analytics.Events().size(), 2u); // "MISSING_STATIC", once per pass

    auto row = std::make_shared<Model::InAppStaticModel>();
    gameData.SetInApp("pack", row);
    EXPECT_TRUE(sales.ResolvePending());
    EXPECT_EQ(pack->InApp(), row);
    // An empty id never reaches SetInApp, so the resolved sale still has no row.
    EXPECT_EQ(free->InApp(), nullptr);
}

// Minimal reward that carries nothing but the id, which is all that the matching reads.
class Reward final : public System::ISeasonReward {
public:
    explicit Reward(std::string id) : id(std::move(id)) {}
    std::string Id() const override { return id; }

private:
    std::string id;
};

// Season that records the rewards it is given. AddReward does not look for duplicates, so a reward
// is listed once only if the warehouse asks HasReward first.
class Season final : public System::ISeason {
public:
    explicit Season(std::string prefix) : prefix(std::move(prefix)) {}
    std::string PrizesPrefix() const override { return prefix; }
    bool HasReward(const System::ISeasonReward& reward) const override {
        // Compares ids, so a different object with the same id also counts as already held.
        return std::any_of(rewards.begin(), rewards.end(), [&](const auto& r) { return r->Id() == reward.Id(); });
    }
    void AddReward(std::shared_ptr<System::ISeasonReward> reward) override { rewards.push_back(std::move(reward)); }

    Strings Ids() const {
        Strings ids;
        for (const auto& reward : rewards) ids.push_back(reward->Id());
        return ids;
    }

private:
    std::string prefix;
    std::vector<std::shared_ptr<System::ISeasonReward>> rewards;
};

TEST(SeasonsWarehouse, ASeasonGainsEachRewardWhoseIdHoldsItsPrefixOnce) {
    SeasonRewardsWarehouse rewards;
    SeasonsWarehouse seasons;
    seasons._seasonsWarehouse = &rewards;
    // With the prefix "S1", "S1_GOLD" matches at its start and "X_S1_GEMS" in the middle, while
    // "S2_GOLD" does not match.
    for (const char* id : {"S1_GOLD", "S2_GOLD", "X_S1_GEMS"}) rewards.Register(id, std::make_shared<Reward>(id));
    const auto season = std::make_shared<Season>("S1");
    EXPECT_TRUE(seasons.RegisterAndResolve("s1", season));
    // Resolves the season a second time, so the expected list below fails if a reward is added
    // twice.
    EXPECT_TRUE(seasons.ResolveAllReferences());
    EXPECT_EQ(season->Ids(), (Strings{"S1_GOLD", "X_S1_GEMS"}));
}

TEST(QuestsGroupsWarehouse, AGroupLinksTheQuestsThereAreAndFailsForTheMissingOnesOrWithoutItsRecord) {
    QuestsWarehouse quests;
    QuestsGroupsWarehouse groups;
    groups.QuestsWarehouse = &quests;
    // Sets the record's id apart from any store or map key, so that a test can tell which object
    // sits under a key.
    const auto quest = [](const std::string& id) {
        auto made = std::make_shared<System::Quest>();
        made->Init(std::make_shared<Model::QuestStaticModel>(), std::make_shared<Model::QuestDynamicModel>());
        made->Data->id = id;
        return made;
    };
    const auto q1 = quest("q1");
    quests.Register("q1", q1);
    quests.Register("q3", quest("q3"));
    EXPECT_TRUE(quests.ResolveAllReferences()) << "a quest refers to nothing";

    auto group = std::make_shared<System::QuestGroup>();
    group->Init(std::make_shared<Model::QuestGroupStaticModel>(), std::make_shared<Model::QuestGroupDynamicModel>());
    group->Data->quests = {"q1", "q2", "q3"};
    // Puts a quest with another id under the key q1; if linking kept the old entry, the list below
    // would read "q1=stale".
    group->Quests.insert_or_assign("q1", quest("stale"));
    groups.Register("g", group);
    // Init is not called, so the group has no record and its resolve fails whatever the quest
    // store holds.
    auto recordless = std::make_shared<System::QuestGroup>();
    groups.Register("recordless", recordless);

    EXPECT_FALSE(groups.ResolveAllReferences());
    EXPECT_EQ(groups.PendingIds(), (Strings{"g", "recordless"}));
    Strings linked;
    for (const auto& [id, held] : group->Quests) linked.push_back(id + "=" + held->Data->id);
    EXPECT_EQ(linked, (Strings{"q1=q1", "q3=q3"})) << "the entry of q1 is replaced, q2 is missing";
    EXPECT_EQ(group->Quests.at("q1"), q1);

    quests.Register("q2", quest("q2"));
    // Resolves one group by its id through the base class overload, which the using declaration in
    // QuestsGroupsWarehouse keeps visible beside the override.
    EXPECT_TRUE(groups.ResolveReferences("g"));
    EXPECT_EQ(group->Quests.size(), 3u);
    // Success takes "g" off the pending list, while the group without a record stays there.
    EXPECT_EQ(groups.PendingIds(), Strings{"recordless"});
}

} // namespace
