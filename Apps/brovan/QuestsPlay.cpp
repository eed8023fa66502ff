/*
 * Claims the completed quests of a running game one at a time and reports what they paid. Each
 * claim goes to the UI adapter with this object as its listener; the listener callbacks fill
 * `answer` while WaitFor steps frames until it is no longer empty. `answer` has to be emptied
 * before a claim, and `fast` has to be set from the clock mode before the first wait, since
 * WaitFor reads it. The clock mode found at the start is put back once the claims are over.
 */
#include "Apps/brovan/QuestsPlay.h"

#include "Game/Quests/UIQuestsAdapter.h"
#include "Game/ResourceFx/ResourcesEffectsService.h"
#include "Apps/brovan/OutsidePace.h"
#include "Modules/Quests/Runtime/Primary/BrovanQuestSystem.h"
#include "packages/quests/Runtime/Primary/QuestController.h"
#include "packages/quests/Runtime/Primary/QuestGroupController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <limits>

namespace Brovan::App {

namespace {

using Tamsel::Brovan::Quests::BrovanQuestSystem;

constexpr const char* GAME_SCENE = "Brovan - Game";
// A claim waits on the server: one request's time-out and a little more.
constexpr auto answerWait = std::chrono::seconds(35);
// More claims than any group holds: a quest the server keeps granting would not loop for ever.
constexpr int claimsAtMost = 20;

// Null while the game scene is not in the world, so callers test the result before resolving from
// it.
Platform::DI::DiContainer* GameOf(Platform::Engine::World& world) {
    Platform::Engine::Scene* scene = world.GetSceneByName(GAME_SCENE);
    return scene ? Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
}

// The money of the row's rewards, which the device credits.
double MoneyOf(const Tamsel::Core::Game::Base::Model::QuestStaticModel& row) {
    double money = 0;
    // Resources and amounts are parallel lists, and the shorter one bounds the pairs. Resources
    // money, gems, money with amounts 100, 5, 50 give 150.
    const std::size_t rewards = std::min(row.reward_resource.size(), row.reward_amount.size());
    for (std::size_t i = 0; i < rewards; ++i)
        if (row.reward_resource[i] == "money") money += row.reward_amount[i];
    return money;
}

std::string Rewards(const Tamsel::Core::Game::Base::Model::QuestStaticModel& row) {
    std::string text;
    const std::size_t rewards = std::min(row.reward_resource.size(), row.reward_amount.size());
    for (std::size_t i = 0; i < rewards; ++i)
        text += (text.empty() ? "" : ", ") + std::to_string(row.reward_amount[i]) + " " + row.reward_resource[i];
    return text.empty() ? "nothing" : text;
}

} // namespace

void QuestsPlay::PrintActiveGroup(Platform::DI::DiContainer& game, const char* when) const {
    auto& quests = game.Resolve<BrovanQuestSystem>();
    const Tamsel::Quests::QuestGroupController* group = quests.ActiveQuestGroup();
    if (!group) {
        std::printf("brovan: quests %s: no active group\n", when);
        return;
    }
    std::printf("brovan: quests %s: group %s\n", when, group->Id().c_str());
    for (const std::string& id : group->QuestsOrder()) {
        const Tamsel::Quests::QuestController* quest = group->Find(id);
        // An id in the order for which the group has no controller is passed over.
        if (!quest) continue;
        std::string progress;
        for (const std::string& goal : quest->GetDynamicModel().visual_progress)
            progress += (progress.empty() ? "" : ", ") + goal;
        std::printf("brovan: quest %s \"%s\" %s%s (reward %s)\n", id.c_str(),
                    quests.GetQuestDescription(quest->GetStaticModel().id).c_str(), progress.c_str(),
                    quest->IsCompleted() ? " completed" : "", Rewards(quest->GetStaticModel()).c_str());
    }
}

bool QuestsPlay::WaitFor(const std::function<bool()>& condition) {
    // The limit is wall time, because simulated frames say nothing about how long a server takes;
    // the frame limit is set as high as an int goes so that it does not cut the wait short.
    const auto deadline = std::chrono::steady_clock::now() + answerWait;
    world.RunUntil(
        [&] {
            // Chosen anew at each check, as a request may open or close between two frames.
            if (fast) PaceToOutside(world);
            return condition() || std::chrono::steady_clock::now() >= deadline;
        },
        std::numeric_limits<int>::max());
    // Asked once more because the run also ends at the deadline: the result tells an answer from a
    // time-out.
    return condition();
}

void QuestsPlay::ClaimCompleted() {
    Platform::DI::DiContainer* game = GameOf(world);
    auto* quests = game ? game->TryResolve<BrovanQuestSystem>() : nullptr;
    auto* adapter = game ? game->TryResolve<Tamsel::Brovan::Game::Quests::UIQuestsAdapter>() : nullptr;
    if (!quests || !adapter) return;
    // As the main menu does when it shows the quests button.
    quests->RefreshActiveQuestGroup();
    PrintActiveGroup(*game, "before the claims");
    const auto* effects = dynamic_cast<const Tamsel::Brovan::Game::ResourceFx::ResourcesEffectsService*>(
        game->TryResolve<Tamsel::Brovan::Zones::IResourcesEffectsService>());
    const auto mode = world.clockMode();
    // A real-time run stays so; a fast one waits on the wall clock only for the server's answers.
    fast = mode == Platform::Engine::World::ClockMode::Simulated;
    int claimed = 0;
    double credited = 0;
    for (int tries = 0; tries < claimsAtMost; ++tries) {
        const Tamsel::Quests::QuestController* completed = quests->IsAnyQuestCompleted();
        if (!completed) break;
        // Fetched before the claim, as the lines printed afterwards need the row; `completed` is
        // not used again once the claim is made.
        const auto row = completed->Definition();
        // Emptied before the call, not after it, so that an answer given within the call is kept;
        // a "granted" left from the last quest would end the wait at once.
        answer.clear();
        adapter->ClaimQuest(*completed, this);
        if (!WaitFor([this] { return !answer.empty(); })) {
            std::printf("brovan: quest %s: no answer to the claim\n", row->id.c_str());
            break;
        }
        if (answer != "granted") {
            std::printf("brovan: quest %s: the claim was refused\n", row->id.c_str());
            break;
        }
        // The first money flies to the header before it is in.
        WaitFor([effects] { return !effects || !effects->IsFlying(); });
        // Reached only for a granted claim. The flight's wait has its result ignored, so a flight
        // that outlasts the deadline still counts as claimed.
        ++claimed;
        credited += MoneyOf(*row);
        std::printf("brovan: quest %s claimed: %s\n", row->id.c_str(), Rewards(*row).c_str());
    }
    // The waits may have left the world in real time; the loop's early exits come through here
    // too.
    world.SetClockMode(mode);
    std::printf("brovan: quests claimed %d, money credited %.2f\n", claimed, credited);
    PrintActiveGroup(*game, "after the claims");
}

} // namespace Brovan::App
