/*
 * Drives and reports the firm's side of a run. Open plays the opening for a new game and makes the
 * RoadWatch, Observe feeds that watch with game time, Close shows the main menu and saves, and
 * PrintSummary reads the watch, the statistics and the money ledger. The services come from the
 * game scene's container, which is looked up at each use because a restart replaces it. The watch
 * belongs to one container, and watched records which.
 */
#include "Apps/brovan/FirmPlay.h"

#include "Game/LawyerDraft/ILawyerHiringSystem.h"
#include "Game/LawyerDraft/LawyerDraftCandidate.h"
#include "Game/LawyerDraft/LawyerDraftSystem.h"
#include "Game/Managers/ManagerView.h"
#include "Game/Managers/ManagersView.h"
#include "Game/Play/NewGameOpening.h"
#include "Game/Root/GameSystem.h"
#include "Game/Save/Ports/IGameSaver.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Modules/Currency/Runtime/Primary/BrovanCurrencyController.h"
#include "Modules/Currency/Runtime/Primary/ICurrencyService.h"
#include "Modules/Managers/Runtime/Primary/IManagerMultipliersService.h"
#include "Modules/People/Runtime/Primary/BrovanPeopleController.h"
#include "packages/managers/Runtime/Primary/IManagerService.h"
#include "packages/statistics/Runtime/Primary/IStatisticsSystem.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/SceneManagement/SceneManager.h"

#include <cstdio>
#include <string>
#include <vector>

namespace Brovan::App {

namespace {

using Tamsel::Brovan::Game::Play::NewGameOpening;
using Tamsel::Brovan::Game::Play::RoadWatch;

constexpr const char* GAME_SCENE = "Brovan - Game";
constexpr const char* PROCEDURES_FINISHED = "TOTAL_PROCEDURES_FINISHED";
// What the balance pays salaries as, beside hires of the same item type.
constexpr const char* SALARY_ITEM = "Employee";

// Gives 0 when the game has no statistics system, so callers can subtract two readings without a
// check.
int Finished(Platform::DI::DiContainer& game) {
    auto* statistics = game.TryResolve<Tamsel::Statistics::IStatisticsSystem>();
    return statistics ? statistics->GetInt(PROCEDURES_FINISHED) : 0;
}

// Two decimals, so 1234.5 becomes "1234.50"; snprintf cuts what does not fit the buffer and still
// ends the text.
std::string Amount(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

std::string Joined(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += (text.empty() ? "" : ", ") + item;
    return text.empty() ? "none" : text;
}

// The managers held, what they give, and which of them walk in the city.
void PrintManagers(Platform::DI::DiContainer& game) {
    auto* managers = game.TryResolve<Tamsel::Managers::IManagerService>();
    auto* multipliers = game.TryResolve<Tamsel::Brovan::Managers::IManagerMultipliersService>();
    // The line below needs both services, so without either one nothing is printed.
    if (!managers || !multipliers) return;
    std::vector<std::string> inCity;
    // The view is optional: without it the list stays empty and prints as "none". A manager counts
    // as in the city once it has a person and that person has a base view.
    if (auto* view = game.TryResolve<Tamsel::Brovan::Game::Managers::ManagersView>())
        for (const auto& manager : view->Views())
            if (const auto* person = manager->Person(); person && person->BaseView())
                inCity.push_back(manager->GetId());
    std::printf("brovan: managers held %s; profits +%d%%, capacity multiplier %.2f; in the city %s\n",
                Joined(managers->Save().unlockedManagers).c_str(), multipliers->GetTotalProfitsPercent(),
                multipliers->GetTotalCapacityMultiplier(), Joined(inCity).c_str());
}

// The ideal salaries the draft asks, in its order.
std::string DraftSalaries(Platform::DI::DiContainer& game) {
    // Without the draft or the hiring system the list stays empty, and Joined turns it into
    // "none".
    auto* draft = game.TryResolve<Tamsel::Brovan::Game::Lawyers::LawyerDraftSystem>();
    auto* hiring = game.TryResolve<Tamsel::Brovan::Game::Lawyers::ILawyerHiringSystem>();
    std::vector<std::string> salaries;
    if (draft && hiring)
        for (const auto& candidate : draft->DraftCandidates())
            if (candidate) salaries.push_back(Amount(hiring->GetIdealSalaryForCandidate(*candidate)));
    return Joined(salaries);
}

// Goes through the GameSystem found in the world, not through the container. A missing link on the
// way gives 0.0, so a printed 0.00 can also mean that there was no money controller to ask.
double MoneyOf(const Platform::Engine::World& world) {
    const auto* root = world.FindObjectOfType<Tamsel::Brovan::Game::GameSystem>();
    const auto* money = root && root->_currencyService ? root->_currencyService->MoneyController() : nullptr;
    return money ? money->GetAmount() : 0.0;
}

} // namespace

FirmPlay::FirmPlay(Platform::Engine::World& world) : world(world) {}

FirmPlay::~FirmPlay() = default;

// Looked up by scene name on each call and not kept, as a restart makes the scene and its
// container anew. Null while the game scene is not there, which callers have to check.
Platform::DI::DiContainer* FirmPlay::Game() const {
    Platform::Engine::Scene* scene = world.GetSceneByName(GAME_SCENE);
    return scene ? Platform::SceneManagement::SceneManager::Of(world).ContainerFor(*scene) : nullptr;
}

bool FirmPlay::Open() {
    Platform::DI::DiContainer* game = Game();
    // Without a game scene there is nothing to tap, which is no failure; Observe makes the watch
    // once a container appears.
    if (!game) return true;
    if (NewGameOpening::IsNewGame(*game)) {
        // Read before the opening plays, as the opening takes lawyers from this draft and the
        // salaries asked at its start are the ones to print.
        const std::string asked = DraftSalaries(*game);
        const NewGameOpening::Result opening = NewGameOpening::Play(world, *game);
        for (const std::string& tap : opening.taps) std::printf("brovan: opening tap %s\n", tap.c_str());
        if (!opening.failure.empty()) {
            std::fprintf(stderr, "brovan: the opening stopped: the tap on %s\n", opening.failure.c_str());
            return false;
        }
        // The container in game may belong to the scene from before the restart, so this leaves
        // without touching it again. watched stays as it was, and Observe picks up the new
        // container.
        if (opening.interrupted) {
            // The watch starts with the game that plays after the restart.
            std::printf("brovan: the opening stopped: the game restarted under its taps\n");
            return true;
        }
        std::printf("brovan: opening hired %d employees and placed %d lawyers (%d from the draft), then showed "
                    "the main menu\n",
                    opening.employeesHired, opening.lawyersPlaced, opening.lawyersFromDraft);
        std::printf("brovan: the draft asked salaries %s; money after the opening %s\n", asked.c_str(),
                    Amount(MoneyOf(world)).c_str());
    } else {
        std::printf("brovan: no opening: the firm has its staff already\n");
    }
    // The base for the summary's count of this run, taken after the opening, so procedures
    // finished earlier are left out.
    finishedBefore = Finished(*game);
    watched = game;
    watch = std::make_unique<RoadWatch>(*game);
    return true;
}

void FirmPlay::Observe() {
    // A client spends far longer than this in the building, and a stuck one ten times as long.
    constexpr double interval = 0.5;
    const double now = world.time().time();
    // A negative observed means no look yet, so the first call passes. After a look at 10.0 s a
    // call at 10.3 returns, and one at 10.5 looks again.
    if (observed >= 0.0 && now - observed < interval) return;
    observed = now;
    // A restart makes the game scene again: the watch follows the game that plays now.
    Platform::DI::DiContainer* game = Game();
    // Compares addresses and does not use the old container. When the game scene is gone the watch
    // is dropped too, and a new container gets a fresh watch whose counts start over.
    if (game != watched) {
        watched = game;
        watch = game ? std::make_unique<RoadWatch>(*game) : nullptr;
    }
    if (watch) watch->Observe(now);
}

void FirmPlay::Close() {
    // With no game scene both lookups give null, and Close does nothing. The menu is asked for
    // before the save, so the save comes last.
    Platform::DI::DiContainer* game = Game();
    if (auto* ui = game ? game->TryResolve<Tamsel::Brovan::Game::UI::IBrovanUISystem>() : nullptr) ui->ShowMainMenu({});
    // The HUD saves only as it shows, and it may be showing already: the run ends as the player leaving the game,
    // which saves.
    if (auto* saver = game ? game->TryResolve<Tamsel::Brovan::Game::IGameSaver>() : nullptr) saver->SaveGame(false);
}

void FirmPlay::PrintSummary() const {
    Platform::DI::DiContainer* game = Game();
    // The watch's figures hold for the container it was made with. If the game was replaced and
    // Observe has not run since, no summary is printed.
    if (!game || game != watched || !watch) return;
    const int finished = Finished(*game);
    // Served clients are taken from the procedures counter, not from the watch: with 40 finished
    // before and 52 now, this prints 12 served, 12 this run and 52 in all.
    std::printf("brovan: clients arrived %d, served %d; procedures finished %d this run, %d in all\n",
                watch->ClientsArrived(), finished - finishedBefore, finished - finishedBefore, finished);
    const auto* root = world.FindObjectOfType<Tamsel::Brovan::Game::GameSystem>();
    // Added and Spent are read from the concrete controller, hence the cast. It gives null for a
    // null pointer or another type, and the money lines are then left out.
    const auto* money = dynamic_cast<const Tamsel::Brovan::Currency::BrovanCurrencyController*>(
        root && root->_currencyService ? root->_currencyService->MoneyController() : nullptr);
    if (money) {
        std::string earned, paid;
        double hires = 0.0, salaries = 0.0;
        for (const auto& [item, amount] : money->Added())
            earned += (earned.empty() ? "" : ", ") + item.first + " " + item.second + " " + Amount(amount);
        for (const auto& [item, amount] : money->Spent()) {
            // The ledger's key is a pair. Employee with Employee is a salary, Employee with
            // anything else a hire, and other pairs are listed singly. So 100 under
            // Employee/Employee and 250 under Employee with another id print as salaries 100.00
            // and hires 250.00. The salary test has to come first, as the hire test would match it
            // too.
            if (item.first == SALARY_ITEM && item.second == SALARY_ITEM)
                salaries += amount;
            else if (item.first == SALARY_ITEM)
                hires += amount;
            else
                paid += (paid.empty() ? "" : ", ") + item.first + " " + item.second + " " + Amount(amount);
        }
        std::printf("brovan: money earned %s\n", earned.empty() ? "nothing" : earned.c_str());
        std::printf("brovan: money paid: hires %s, salaries %s%s%s\n", Amount(hires).c_str(), Amount(salaries).c_str(),
                    paid.empty() ? "" : ", ", paid.c_str());
    }
    PrintManagers(*game);
    // Uses the same game clock that Observe passes to the watch, so the durations come out in game
    // seconds.
    const std::vector<RoadWatch::Stuck> stuck = watch->StuckNow(world.time().time());
    if (stuck.empty()) {
        std::printf("brovan: nobody stuck (no client in longer than the longest road, %.0f s, nor staff in one "
                    "state as long)\n",
                    watch->LongestRoadSeconds());
        return;
    }
    // A "road" entry is about the flow as a whole and carries a number of clients; the other kinds
    // name one person by personId.
    for (const RoadWatch::Stuck& s : stuck)
        if (s.kind == "road")
            std::printf("brovan: stuck: the road: %d clients came in the last %.0f s and none was served: %s\n",
                        s.clients, s.seconds, s.where.c_str());
        else
            std::printf("brovan: stuck: %s %d at %s for %.0f s\n", s.kind.c_str(), s.personId, s.where.c_str(),
                        s.seconds);
}

} // namespace Brovan::App
