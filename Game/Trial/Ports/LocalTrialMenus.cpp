/*
 * Plays the trial's menus without drawing them: each one shown leaves a line in a record, and the
 * timed or waiting parts run as routines owned by this object. An argument menu stores the clues
 * on offer and the selection awaiting a reply, and Answer settles it, called either from outside
 * or at once by the player callback. The end menu continues by itself, leaving the court before it
 * ends the trial.
 */
#include "Game/Trial/Ports/LocalTrialMenus.h"

#include "Game/Travel/BrovanTravelToCourtService.h"
#include "Game/UI/IBrovanUISystem.h"
#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Cases/Runtime/Primary/CaseModel.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Trial/Runtime/Primary/ITrialPlayerSelection.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitForSeconds.h"
#include "Platform/Routines/WaitUntil.h"

#include <algorithm>

namespace Tamsel::Brovan::Game::Trial {

using Platform::Routines::Routine;

LocalTrialMenus::LocalTrialMenus(Platform::DI::DiContainer& container)
    : container(container), world(container.Resolve<Platform::Engine::World>()) {}

// Stops a held start menu or a running continue, both of which use this object's members.
LocalTrialMenus::~LocalTrialMenus() { Platform::Routines::RoutineScheduler::Of(world).StopAllOf(this); }

Platform::Async::Task<> LocalTrialMenus::ShowStartMenu(Brovan::Trial::ITrialCreationData& creationData) {
    shown.push_back("start");
    // Done before the wait begins, so the characters are set up by the time the task completes.
    creationData.SetUpTrialCharacters();
    Platform::Async::TaskCompletionSource<> done;
    Platform::Async::Task<> task = done.GetTask();
    Platform::Routines::RoutineScheduler::Of(world).StartOn(Platform::Routines::RoutineOwner(this),
                                                            HoldStartMenu(std::move(done)));
    return task;
}

Routine LocalTrialMenus::HoldStartMenu(Platform::Async::TaskCompletionSource<> done) {
    co_await Platform::Routines::WaitForSeconds(START_MENU_SECONDS);
    done.SetResult();
}

void LocalTrialMenus::ShowArgumentMenu(Brovan::Cases::CaseController& trialCase,
                                       std::shared_ptr<Brovan::Cases::CaseElementModel> argumentClue,
                                       Brovan::Trial::ITrialPlayerSelection& playerSelection, bool) {
    offered.clear();
    std::string ids;
    if (Brovan::Cases::CaseModel* model = trialCase.Model())
        for (const auto& [id, clue] : model->AllLawyerElements)
            if (clue && clue->IsInvestigated()) {
                // Used clues stay in the list and are marked in the record, as in "a b(used)", but
                // Answer turns them down.
                offered.push_back(clue);
                ids += (ids.empty() ? "" : " ") + id + (clue->IsUsable() ? "" : "(used)");
            }
    shown.push_back("argument " + (argumentClue ? argumentClue->Id() : std::string("PASS")) + ": " + ids);
    // Must be set before the player is asked, since Answer refuses when no selection is waiting.
    selection = &playerSelection;
    if (player) Answer(player(argumentClue, offered));
}

// Returns false when nothing is waiting, or when the clue was not offered or is already used; the
// selection then stays open for another try. A null clue is a pass.
bool LocalTrialMenus::Answer(const std::shared_ptr<Brovan::Cases::CaseElementModel>& clue) {
    if (!selection) return false;
    if (clue && (std::find(offered.begin(), offered.end(), clue) == offered.end() || !clue->IsUsable())) return false;
    // Cleared before the callback, so a menu opened from within it can store its own selection
    // without losing it, and a repeated answer is refused.
    Brovan::Trial::ITrialPlayerSelection* answered = std::exchange(selection, nullptr);
    if (clue) {
        clue->SetUsedByLawyer(true);
        answered->SelectClue(clue);
    } else {
        answered->SelectPass();
    }
    return true;
}

void LocalTrialMenus::ShowEndMenu(Brovan::Trial::ITrialCreationData& creationData, float finalVeredict) {
    // Zero counts as not guilty; only a value below it, such as -0.1, is guilty.
    const bool guilty = finalVeredict < 0.0f;
    shown.push_back(guilty ? "end guilty" : "end not guilty");
    // The routine keeps a pointer to the creation data, which must therefore live until the trial
    // has ended.
    Platform::Routines::RoutineScheduler::Of(world).StartOn(Platform::Routines::RoutineOwner(this),
                                                            Continue(&creationData, guilty));
}

Routine LocalTrialMenus::Continue(Brovan::Trial::ITrialCreationData* creationData, bool guilty) {
    if (auto* travel = container.TryResolve<Travel::BrovanTravelToCourtService>()) {
        Platform::Async::Task<> unloaded = travel->UnloadCurrentCourt();
        // The main menu is not asked for until the unload has ended. Without a travel service this
        // step is skipped.
        co_await unloaded;
    }
    if (auto* ui = container.TryResolve<UI::IBrovanUISystem>()) {
        // The flag is shared with the callback, which may still be called after this routine has
        // been stopped.
        auto shownMenu = std::make_shared<bool>(false);
        ui->ShowMainMenu([shownMenu] { *shownMenu = true; });
        Platform::Routines::WaitUntil mainMenu([shownMenu] { return *shownMenu; });
        co_await mainMenu;
    }
    // The creation data hears the verdict first, then the trial system ends, and listeners are
    // told last, when both have been dealt with.
    creationData->EndTrial(guilty);
    if (auto* trials = container.TryResolve<Brovan::Trial::TrialSystem>()) trials->EndTrial();
    if (auto* events = container.TryResolve<Brovan::Events::IGameplayEventsListener>()) events->OnTrialEnded();
}

} // namespace Tamsel::Brovan::Game::Trial
