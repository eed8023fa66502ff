#pragma once

#include "Modules/TurnsManager/Runtime/Primary/ITurnsEventListener.h"
#include "Platform/Routines/Routine.h"

#include <memory>
#include <string>
#include <vector>

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class Random;
}
namespace Tamsel::Kernel::Tasking {
class ITaskService;
}
namespace Tamsel::Brovan::TurnsManager {
class TurnsController;
}

namespace Tamsel::Brovan::Trial {

class ITrialCreationData;
class ITrialDialogService;
class ITrialEventListener;
class ITrialMainUIService;
class ITrialPlayerUIService;
class ITrialTheatreService;
class TrialModel;
class TrialSolver;
class TrialTurnBase;

// One trial: a game of turns between the prosecutor and the player, whose listener it is. Its waits run on
// its own runner, which its disposal stops.
class TrialController : public TurnsManager::ITurnsEventListener {
public:
    TrialController();
    ~TrialController() override;
    TrialController(const TrialController&) = delete;
    TrialController& operator=(const TrialController&) = delete;

    void Inject(Platform::DI::DiContainer& container);

    Platform::Routines::Routine OnStartGame() override;
    Platform::Routines::Routine OnNewTurn(int turnNumber) override;
    Platform::Routines::Routine OnBeforeEntityTurn(TurnsManager::ITurnEntity& entity) override;
    Platform::Routines::Routine OnAfterEntityTurn(TurnsManager::ITurnEntity& entity) override;
    Platform::Routines::Routine OnEndTurn() override;
    Platform::Routines::Routine OnEndGame() override;

    // The host outlives the trial; without a case (logged) nothing is played.
    void Initialize(ITrialCreationData& creationData);
    void PlayTrial();
    void SetPaused(bool paused);
    // The counter is at least 0.
    bool IsNotGuilty() const;
    // Stops the trial at once; nothing of it is called afterwards. Harmless twice.
    void Dispose();

    // Null before Initialize.
    const TrialModel* Model() const { return model.get(); }

protected:
    // Adds the sides, the prosecutor first.
    virtual void CreateTurnControllers();
    virtual Platform::Routines::Routine OnNewTurnInternal(int turnNumber);
    virtual Platform::Routines::Routine OnEndTurnInternal();
    void AddTurnEntity(std::unique_ptr<TrialTurnBase> entity);

    std::unique_ptr<TrialModel> model;
    std::unique_ptr<TurnsManager::TurnsController> turnsController;
    std::unique_ptr<TrialSolver> solver;
    ITrialDialogService* dialogService = nullptr;
    ITrialMainUIService* mainUIService = nullptr;
    ITrialPlayerUIService* operationsUIService = nullptr;
    Kernel::Tasking::ITaskService* taskService = nullptr;
    ITrialEventListener* eventListener = nullptr;
    ITrialTheatreService* trialTheatreService = nullptr;
    Platform::Engine::Random* random = nullptr;

private:
    // The dialog script that closes the trial.
    std::string EndDialogFile() const;

    std::vector<std::unique_ptr<TrialTurnBase>> entities;
    bool disposed = false;
};

} // namespace Tamsel::Brovan::Trial
