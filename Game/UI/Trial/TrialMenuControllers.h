#pragma once

#include "Game/UI/MenuController.h"
#include "Game/UI/Trial/ITrialMenusEventsListeners.h"
#include "Game/UI/Trial/TrialArgumentMenu.h"
#include "Game/UI/Trial/TrialEndMenu.h"
#include "Game/UI/Trial/TrialStartMenu.h"
#include "Platform/Routines/Routine.h"

#include <memory>

namespace Tamsel::Brovan::Cases {
class CaseController;
class CaseElementModel;
} // namespace Tamsel::Brovan::Cases
namespace Tamsel::Brovan::Events {
class IGameplayEventsListener;
}
namespace Tamsel::Brovan::Trial {
class ITrialCreationData;
class ITrialPlayerSelection;
class TrialSystem;
} // namespace Tamsel::Brovan::Trial
namespace Tamsel::Brovan::Game::Travel {
class BrovanTravelToCourtService;
}

namespace Tamsel::Brovan::Game::UI {

// The start card: filled, shown, held 2 s and hidden; the sequence it returns ends with the hold, when the
// trial may start.
class TrialStartMenuController : public MenuController<TrialStartMenu> {
public:
    static constexpr float HOLD_SECONDS = 2.0f;

    using MenuController::ShowMenu;
    Platform::Tween::Sequence ShowMenu(Brovan::Trial::ITrialCreationData& trialCreationData);

private:
    // The hold's hide comes after this controller only while it lives.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

// A player's turn: the menu shows the turn and answers the turn's selection once it has hidden.
class TrialArgumentMenuController : public MenuController<TrialArgumentMenu>, public ITrialArgumentMenuEventsListener {
public:
    void Inject(Platform::DI::DiContainer& container) override;

    using MenuController::ShowMenu;
    // `witness` is not used: the trial has no witnesses.
    Platform::Tween::Sequence ShowMenu(Brovan::Cases::CaseController& trialCase,
                                       std::shared_ptr<Brovan::Cases::CaseElementModel> argumentClue,
                                       Brovan::Trial::ITrialPlayerSelection& playerSelection,
                                       std::shared_ptr<Brovan::Cases::CaseElementModel> witness);
    // Each answers the turn once: the clue, marked used by the lawyer, or the pass, after the hide.
    void UseCaseElement(std::shared_ptr<Brovan::Cases::CaseElementModel> caseElement) override;
    void Pass() override;

    Brovan::Cases::CaseController* TrialCase() const { return trialCase; }
    const std::shared_ptr<Brovan::Cases::CaseElementModel>& ArgumentClue() const { return argumentClue; }
    // Whether a turn waits for the player's answer.
    bool IsWaiting() const { return _playerSelection != nullptr; }

protected:
    void InitializeInternal() override {
        if (menu) menu->_listener = this;
    }

private:
    Brovan::Trial::ITrialPlayerSelection* _playerSelection = nullptr;
    Brovan::Cases::CaseController* trialCase = nullptr;
    std::shared_ptr<Brovan::Cases::CaseElementModel> argumentClue;
    Platform::DI::DiContainer* container = nullptr;
    Events::IGameplayEventsListener* gameplayEvents = nullptr;
};

// The verdict: guilty below 0. Continuing leaves the court, shows the main menu and then ends the trial.
class TrialEndMenuController : public MenuController<TrialEndMenu>, public ITrialEndMenuEventsListener {
public:
    TrialEndMenuController() = default;
    ~TrialEndMenuController() override;
    TrialEndMenuController(const TrialEndMenuController&) = delete;
    TrialEndMenuController& operator=(const TrialEndMenuController&) = delete;

    void Inject(Platform::DI::DiContainer& container) override;

    using MenuController::ShowMenu;
    Platform::Tween::Sequence ShowMenu(Brovan::Trial::ITrialCreationData& creationData, float finalVeredict);
    // Once per verdict.
    void OnContinue() override;

protected:
    void InitializeInternal() override {
        if (menu) menu->_listener = this;
    }

private:
    Platform::Routines::Routine UnloadAndReturn(Brovan::Trial::ITrialCreationData* creationData, bool guilty);

    Platform::DI::DiContainer* container = nullptr;
    // Outlives the scene, unlike the UI system, so the routines can be stopped at the end.
    Platform::Engine::World* world = nullptr;
    Brovan::Trial::ITrialCreationData* _trialCreationData = nullptr;
    bool _isGuilty = false;
    // The hide's continuation comes after this controller only while it lives.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

} // namespace Tamsel::Brovan::Game::UI
