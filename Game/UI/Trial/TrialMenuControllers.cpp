/*
 * Drives the three trial menus and passes the player's answers back to the trial. Each controller
 * fills its menu before showing it, and answers that must wait for the hide are appended to the
 * hide's sequence. The argument and end controllers keep a pointer to whoever waits for the answer
 * and clear it on the first one, which is what makes an answer count once. After the verdict a
 * routine carries on over several frames to leave the court and end the trial.
 */
#include "Game/UI/Trial/TrialMenuControllers.h"

#include "Game/Travel/BrovanTravelToCourtService.h"
#include "Modules/Cases/Runtime/Primary/CaseElementModel.h"
#include "Modules/Events/Runtime/Primary/IGameplayEventsListener.h"
#include "Modules/Trial/Runtime/Primary/ITrialPlayerSelection.h"
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"
#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/World.h"
#include "Platform/Routines/RoutineScheduler.h"
#include "Platform/Routines/WaitUntil.h"

#include <utility>

namespace Tamsel::Brovan::Game::UI {

using Platform::Tween::Sequence;

Sequence TrialStartMenuController::ShowMenu(Brovan::Trial::ITrialCreationData& trialCreationData) {
    // Without a menu or UI system the plain show is returned, with neither hold nor hide.
    if (!menu || !_uiSystem) return MenuController::ShowMenu();
    menu->SetData(trialCreationData);
    Sequence sequence = Sequence::Create(_uiSystem->world());
    sequence.SetLink(_uiSystem->aliveHandle());
    sequence.Append(MenuController::ShowMenu());
    // The hold starts counting once the show's sequence has played out.
    sequence.AppendInterval(HOLD_SECONDS);
    // The hide's own sequence is not appended, so the returned one ends without waiting for it.
    sequence.AppendCallback([this, living = std::weak_ptr<bool>(alive)] {
        if (!living.expired()) HideMenu();
    });
    return sequence;
}

void TrialArgumentMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    // The hub is looked up when a clue is used: it cannot always be built while the scene is injected.
    container = &c;
}

Sequence TrialArgumentMenuController::ShowMenu(Brovan::Cases::CaseController& shownCase,
                                               std::shared_ptr<Brovan::Cases::CaseElementModel> clue,
                                               Brovan::Trial::ITrialPlayerSelection& playerSelection,
                                               std::shared_ptr<Brovan::Cases::CaseElementModel>) {
    // A turn still unanswered is replaced here and gets no answer from this controller.
    _playerSelection = &playerSelection;
    trialCase = &shownCase;
    argumentClue = std::move(clue);
    if (menu) menu->SetData(shownCase, argumentClue);
    return MenuController::ShowMenu();
}

void TrialArgumentMenuController::UseCaseElement(std::shared_ptr<Brovan::Cases::CaseElementModel> caseElement) {
    if (!caseElement || !_playerSelection) return;
    // Cleared before the hide begins, so a second click during the animation stops at the check
    // above. The local copy carries the selection into the callback.
    Brovan::Trial::ITrialPlayerSelection* selection = std::exchange(_playerSelection, nullptr);
    // The callback holds the clue by shared pointer but the selection by raw pointer, so the
    // selection has to live until the hide ends. The clue is marked before SelectClue, so the
    // receiver already sees it as used.
    HideMenu().AppendCallback([selection, caseElement] {
        caseElement->SetUsedByLawyer(true);
        selection->SelectClue(caseElement);
    });
    // Kept after the first successful lookup; a failed one is tried again at the next clue. The
    // event goes out at once, without waiting for the hide.
    if (!gameplayEvents && container) gameplayEvents = container->TryResolve<Events::IGameplayEventsListener>();
    if (gameplayEvents) gameplayEvents->OnUseCaseElementInTrial();
}

void TrialArgumentMenuController::Pass() {
    if (!_playerSelection) return;
    Brovan::Trial::ITrialPlayerSelection* selection = std::exchange(_playerSelection, nullptr);
    HideMenu().AppendCallback([selection] { selection->SelectPass(); });
}

TrialEndMenuController::~TrialEndMenuController() {
    // UnloadAndReturn uses members after its waits, so it must not resume once this object is
    // gone.
    if (world) Platform::Routines::RoutineScheduler::Of(*world).StopAllOf(this);
}

void TrialEndMenuController::Inject(Platform::DI::DiContainer& c) {
    MenuController::Inject(c);
    // The trial system, the court travel and the hub are looked up as the player continues.
    container = &c;
    world = c.TryResolve<Platform::Engine::World>();
}

Sequence TrialEndMenuController::ShowMenu(Brovan::Trial::ITrialCreationData& creationData, float finalVeredict) {
    _trialCreationData = &creationData;
    // Zero is not guilty: -0.1 is guilty, 0 and 0.1 are not.
    _isGuilty = finalVeredict < 0.0f;
    if (menu) menu->SetData(creationData, _isGuilty);
    return MenuController::ShowMenu();
}

void TrialEndMenuController::OnContinue() {
    // Without a world no routine can run, so the verdict stays pending and the menu stays up.
    if (!_trialCreationData || !world) return;
    Brovan::Trial::ITrialCreationData* creationData = std::exchange(_trialCreationData, nullptr);
    // The verdict is copied here, so a later ShowMenu cannot change the one being ended.
    HideMenu().AppendCallback([this, living = std::weak_ptr<bool>(alive), creationData, guilty = _isGuilty] {
        if (living.expired()) return;
        Platform::Routines::RoutineScheduler::Of(*world).StartOn(Platform::Routines::RoutineOwner(this),
                                                                 UnloadAndReturn(creationData, guilty));
    });
}

Platform::Routines::Routine TrialEndMenuController::UnloadAndReturn(Brovan::Trial::ITrialCreationData* creationData,
                                                                    bool guilty) {
    if (auto* travel = container ? container->TryResolve<Travel::BrovanTravelToCourtService>() : nullptr) {
        // Held in a local so the task lives across the wait.
        Platform::Async::Task<> unloaded = travel->UnloadCurrentCourt();
        co_await unloaded;
    }
    if (_uiSystem) {
        // Shared with the UI system's callback, which may still run after this routine has been
        // stopped; a plain local would be gone by then.
        auto mainMenuShown = std::make_shared<bool>(false);
        _uiSystem->ShowMainMenu([mainMenuShown] { *mainMenuShown = true; });
        Platform::Routines::WaitUntil shown([mainMenuShown] { return *mainMenuShown; });
        co_await shown;
    }
    // The trial data must live through both waits above, as it is first used here. It gets the
    // verdict before the trial system ends the trial, and the event comes last.
    creationData->EndTrial(guilty);
    if (auto* trials = container ? container->TryResolve<Brovan::Trial::TrialSystem>() : nullptr) trials->EndTrial();
    if (auto* events = container ? container->TryResolve<Events::IGameplayEventsListener>() : nullptr)
        events->OnTrialEnded();
}

} // namespace Tamsel::Brovan::Game::UI
