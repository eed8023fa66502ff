/*
 * Runs one trial as a game of turns. Initialize builds the state and the solver, PlayTrial sets up
 * the turns controller with both sides, and from then on that controller drives the trial through
 * the On... callbacks. Both sides' actions and the verdict counter live in the shared model: the
 * actions are cleared when a turn starts, scored when it ends, and the final counter picks the
 * closing dialog and the verdict. Inject must come before Initialize, and Initialize before
 * PlayTrial.
 */
#include "Modules/Trial/Runtime/Primary/TrialController.h"

#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/TaskService/Runtime/Primary/ITaskService.h"
#include "Modules/Trial/Runtime/Primary/TrialModel.h"
#include "Modules/Trial/Runtime/Primary/TrialSolver.h"
#include "Modules/Trial/Runtime/Primary/TrialTurnBase.h"
#include "Modules/Trial/Runtime/Primary/TrialTurnPlayer.h"
#include "Modules/Trial/Runtime/Primary/TrialTurnProsecutor.h"
#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"
#include "Modules/Trial/Runtime/Secondary/ITrialDialogService.h"
#include "Modules/Trial/Runtime/Secondary/ITrialEventListener.h"
#include "Modules/Trial/Runtime/Secondary/ITrialMainUIService.h"
#include "Modules/Trial/Runtime/Secondary/ITrialPlayerUIService.h"
#include "Modules/Trial/Runtime/Secondary/ITrialTheatreService.h"
#include "Modules/TurnsManager/Runtime/Primary/TurnsController.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/Random.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/WaitForSeconds.h"

namespace Tamsel::Brovan::Trial {

using Platform::Routines::NextFrame;
using Platform::Routines::Routine;
using Platform::Routines::WaitForSeconds;

namespace {

// Turns of every trial but a special case's first one, which has one per clue of its first phase.
constexpr std::int32_t TRIAL_TURNS = 4;

} // namespace

// Constructor and destructor are defined here because the members' unique_ptrs need complete types
// to delete, and the header only declares those types.
TrialController::TrialController() = default;
TrialController::~TrialController() = default;

// The ports taken with Resolve are required. The event listener and the random source may be
// missing: each use of the listener checks for null, and CreateTurnControllers falls back to the
// shared random source.
void TrialController::Inject(Platform::DI::DiContainer& container) {
    dialogService = &container.Resolve<ITrialDialogService>();
    mainUIService = &container.Resolve<ITrialMainUIService>();
    operationsUIService = &container.Resolve<ITrialPlayerUIService>();
    taskService = &container.Resolve<Kernel::Tasking::ITaskService>();
    eventListener = container.TryResolve<ITrialEventListener>();
    trialTheatreService = &container.Resolve<ITrialTheatreService>();
    random = container.TryResolve<Platform::Engine::Random>();
}

void TrialController::Initialize(ITrialCreationData& creationData) {
    Cases::CaseController* trialCase = creationData.GetCaseController();
    // Leaving here keeps the model null, which PlayTrial takes as nothing to play and IsNotGuilty
    // answers with false.
    if (!trialCase || !trialCase->Model()) {
        Platform::Engine::Log::Error("#trial# No case to play a trial of");
        return;
    }
    model = std::make_unique<TrialModel>(creationData, *trialCase);
    // The solver keeps a reference to the model, so the model must be made first and must not be
    // replaced while this solver is in use.
    solver = std::make_unique<TrialSolver>(*model, *trialTheatreService);
    trialTheatreService->Initialize(creationData);
}

void TrialController::PlayTrial() {
    if (!model || disposed) return;
    dialogService->Initialize();
    turnsController = std::make_unique<TurnsManager::TurnsController>(*taskService);
    const Cases::CaseModel& trialCase = model->Case();
    const bool firstOfSpecial =
        trialCase.StaticModel->type == Cases::eTYPE::SPECIAL && trialCase.Phase == Cases::eTRIAL_PHASE::FIRST;
    // A special case in its first phase with a FirstPhaseCluesCount of 6 gets 6 turns; the same
    // case in a later phase gets 4.
    turnsController->Initialize(firstOfSpecial ? trialCase.StaticModel->FirstPhaseCluesCount : TRIAL_TURNS, *this);
    CreateTurnControllers();
    turnsController->PlayGame();
}

void TrialController::CreateTurnControllers() {
    // Only the prosecutor draws at random here; the player's side gets the player UI instead.
    Platform::Engine::Random& draws = random ? *random : Platform::Engine::Random::Shared();
    AddTurnEntity(std::make_unique<TrialTurnProsecutor>(*model, *trialTheatreService, *dialogService, draws));
    AddTurnEntity(
        std::make_unique<TrialTurnPlayer>(*model, *trialTheatreService, *dialogService, *operationsUIService));
}

void TrialController::AddTurnEntity(std::unique_ptr<TrialTurnBase> entity) {
    turnsController->AddTurnEntity(*entity);
    // The controller owns the side from here on. Moving the unique_ptr leaves the object itself in
    // place, so the one handed to the turns controller stays valid.
    entities.push_back(std::move(entity));
}

Routine TrialController::OnStartGame() {
    if (eventListener) eventListener->OnTrialStarted(model->Case());
    trialTheatreService->OnTrialStarted();
    co_await NextFrame{};
}

Routine TrialController::OnNewTurn(int turnNumber) {
    // Turns count from 0, and the intro belongs to the first one only. It is awaited, so
    // OnTurnsStart reaches the main UI after the intro has ended.
    if (turnNumber == 0) {
        co_await dialogService->PlayRandomIntroDialog(model->Case().StaticModel);
        mainUIService->OnTurnsStart();
    }
    if (eventListener) eventListener->OnTurnStarted();
    // The same two action objects serve every turn, and Pass keeps the clue it finds, so without
    // this a clue from the last turn would linger.
    model->currentPlayerAction.Clear();
    model->currentProsecutorAction.Clear();
    // SetTurns returns how many seconds its display takes; the turn goes on after that time.
    co_await WaitForSeconds{mainUIService->SetTurns(turnsController->CurrentTurn(), turnsController->MaxTurns())};
    co_await OnNewTurnInternal(turnNumber);
}

Routine TrialController::OnBeforeEntityTurn(TurnsManager::ITurnEntity&) { co_await NextFrame{}; }

Routine TrialController::OnAfterEntityTurn(TurnsManager::ITurnEntity&) { co_await NextFrame{}; }

Routine TrialController::OnEndTurn() {
    // SolveTurn moves the counter as soon as it is called and returns the staging's length, so the
    // counter shown after the wait already includes this turn.
    co_await WaitForSeconds{solver->SolveTurn()};
    // The display time is handed to the turns controller as a pause before the next turn, not
    // awaited here, so the listener hears of the turn's end without that delay.
    turnsController->AddPauseForNextTurn(mainUIService->SetActualVeredict(model->currentResolutionCounter()));
    if (eventListener) eventListener->OnTurnEnded();
    co_await OnEndTurnInternal();
}

Routine TrialController::OnEndGame() {
    mainUIService->SetActualVeredict(model->currentResolutionCounter());
    co_await dialogService->ShowDialogFromFile(EndDialogFile());
    const float counter = model->currentResolutionCounter();
    // The listener gets the result before the verdict is shown, while the trial is still whole.
    if (eventListener) eventListener->OnTrialEnded(model->Case(), IsNotGuilty());
    // The player UI may end the trial here: only the dialog port is called after it, and it bears a second
    // disposal.
    ITrialDialogService& dialog = *dialogService;
    operationsUIService->ShowVeredict(model->CreationData, counter);
    dialog.Dispose();
}

// This hook and the next one add nothing to a plain trial; co_return makes each a routine that
// ends at once, so the callers can await them unconditionally.
Routine TrialController::OnNewTurnInternal(int) { co_return; }

Routine TrialController::OnEndTurnInternal() { co_return; }

std::string TrialController::EndDialogFile() const {
    const Cases::CaseModel& trialCase = model->Case();
    // A special case won in its first phase closes with its BreakDialog, and one won later with
    // its EndDialog. A lost special case and every other type share the script below.
    if (trialCase.StaticModel->type == Cases::eTYPE::SPECIAL && IsNotGuilty())
        return "Brovan/Dialogs/" + (trialCase.Phase == Cases::eTRIAL_PHASE::FIRST ? trialCase.StaticModel->BreakDialog
                                                                                  : trialCase.StaticModel->EndDialog);
    return "Brovan/Dialogs/Trial/endtrial1";
}

void TrialController::SetPaused(bool paused) {
    // Before PlayTrial there is nothing to pause, and the request is not remembered.
    if (!turnsController) return;
    if (paused)
        turnsController->PauseTurns();
    else
        turnsController->ResumeTurns();
}

// Compares whole units, so exactly 0 is not guilty. One draw and one loss give 4 - 5 = -1, which
// is guilty; two draws and one loss give 8 - 5 = 3, which is not.
bool TrialController::IsNotGuilty() const { return model && model->currentResolutionUnits >= 0; }

void TrialController::Dispose() {
    if (disposed) return;
    // Set before anything is torn down, so a call that comes back in from one of the steps below
    // returns at once. It also keeps PlayTrial from starting the trial again.
    disposed = true;
    if (model) {
        model->currentPlayerAction.Dispose();
        model->currentProsecutorAction.Dispose();
    }
    // Null when PlayTrial never got to run.
    if (turnsController) turnsController->Dispose();
    if (dialogService) dialogService->Dispose();
    // The objects stay until the controller goes: a disposal from one of the trial's own steps returns into
    // them.
}

} // namespace Tamsel::Brovan::Trial
