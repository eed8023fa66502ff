/*
 * Plays a game as nested routines: Game waits for Turns, which waits once a turn for Entities,
 * which waits for the OnTurn of one entity after another. Initialize must come first, because
 * adding an entity or playing without a model does nothing. A stop lets the entity under way
 * finish and still reaches OnEndGame, while a dispose ends the routines without telling the
 * listener more.
 */
#include "Modules/TurnsManager/Runtime/Primary/TurnsController.h"

#include "Modules/TaskService/Runtime/Primary/ITaskService.h"
#include "Modules/TurnsManager/Runtime/Primary/ITurnEntity.h"
#include "Modules/TurnsManager/Runtime/Primary/ITurnsEventListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Routines/NextFrame.h"
#include "Platform/Routines/WaitForSeconds.h"

namespace Tamsel::Brovan::TurnsManager {

using Platform::Routines::Routine;

TurnsController::TurnsController(Platform::DI::DiContainer& container)
    : TurnsController(container.Resolve<Kernel::Tasking::ITaskService>()) {}

void TurnsController::Initialize(std::int32_t totalTurns, ITurnsEventListener& listener) {
    eventListener = &listener;
    model = std::make_unique<TurnsModel>(totalTurns);
}

void TurnsController::AddTurnEntity(ITurnEntity& entity) {
    if (!model) return;
    model->AddTurnEntity(entity);
    entity.Initialize(*model);
}

void TurnsController::PlayGame() {
    if (!model || !eventListener) return;
    // Clears an earlier stop, so StopGame has no effect when called before this.
    gameStopped = false;
    taskService.StartTask(Game());
}

void TurnsController::AddPauseForNextTurn(float seconds) {
    if (model) model->AddPauseForNextTurn(seconds);
}

void TurnsController::Dispose() {
    // Also ends a game disposed from inside one of its own steps, which the runner cannot stop mid-step.
    gameStopped = true;
    disposed = true;
    if (model)
        for (ITurnEntity* entity : model->TurnEntities) entity->Dispose();
    taskService.StopAllTasks();
}

Routine TurnsController::Game() {
    co_await eventListener->OnStartGame();
    co_await taskService.StartAndWait(Turns());
    if (disposed) co_return;
    co_await eventListener->OnEndGame();
}

Routine TurnsController::Turns() {
    int turnNumber = 0;
    while (model->LeftTurns > 0 && !gameStopped) {
        if (model->PauseNextTurnTime > 0.0f) {
            co_await Platform::Routines::WaitForSeconds{model->PauseNextTurnTime};
            model->ResetPause();
        }
        co_await eventListener->OnNewTurn(turnNumber);
        co_await taskService.StartAndWait(Entities());
        // A stopped turn gets no OnEndTurn and stays counted in LeftTurns.
        if (gameStopped) co_return;
        co_await eventListener->OnEndTurn();
        ++turnNumber;
        // Counted down after OnEndTurn, so CurrentTurn there still names the turn just played: 1
        // for the first.
        model->NextTurn();
    }
}

Routine TurnsController::Entities() {
    int orderInTurn = 0;
    // By index: an entity added during a turn joins from the next one on.
    const std::size_t count = model->TurnEntities.size();
    for (std::size_t i = 0; i < count && !gameStopped; ++i) {
        // Refers to the entity itself and not to the vector's slot, so it stays valid if the list
        // grows during the turn.
        ITurnEntity& entity = *model->TurnEntities[i];
        while (gamePaused) co_await Platform::Routines::NextFrame{};
        co_await eventListener->OnBeforeEntityTurn(entity);
        co_await taskService.StartAndWait(entity.OnTurn(orderInTurn));
        if (disposed) co_return;
        ++orderInTurn;
        co_await eventListener->OnAfterEntityTurn(entity);
    }
}

} // namespace Tamsel::Brovan::TurnsManager
