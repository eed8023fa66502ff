/*
 * Keeps at most one current trial: a start disposes the one before it, has the factory make a
 * controller, initializes that from the host and plays it. Inject must run before the first start,
 * since the factory pointer is null until then. IsTrialRunning goes up at once and comes down on
 * both early exits; after a trial has begun it stays up until EndTrial, even past the verdict.
 */
#include "Modules/Trial/Runtime/Primary/TrialSystem.h"

#include "Modules/Cases/Runtime/Primary/CaseController.h"
#include "Modules/Trial/Runtime/Primary/TrialController.h"
#include "Modules/Trial/Runtime/Primary/TrialControllerFactory.h"
#include "Modules/Trial/Runtime/Secondary/ITrialCreationData.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"

namespace Tamsel::Brovan::Trial {

TrialSystem::TrialSystem() = default;
TrialSystem::~TrialSystem() = default;

void TrialSystem::Inject(Platform::DI::DiContainer& container) {
    factory = &container.Resolve<TrialControllerFactory>();
}

void TrialSystem::StartTrialFromCase(ITrialCreationData& creationData) {
    IsTrialRunning = true;
    DisposeTrialController();
    Cases::CaseController* trialCase = creationData.GetCaseController();
    if (!trialCase || !trialCase->Model()) {
        Platform::Engine::Log::Error("#trial# No case to start a trial from");
        IsTrialRunning = false;
        return;
    }
    trialCase->ResetUsedClues();
    currentController = factory->CreateTrialController(creationData);
    if (!currentController) {
        IsTrialRunning = false;
        return;
    }
    currentController->Initialize(creationData);
    currentController->PlayTrial();
}

void TrialSystem::Pause() {
    if (currentController) currentController->SetPaused(true);
}

void TrialSystem::Resume() {
    if (currentController) currentController->SetPaused(false);
}

void TrialSystem::EndTrial() {
    DisposeTrialController();
    IsTrialRunning = false;
    IsTrialLaunched = false;
}

void TrialSystem::DisposeTrialController() {
    if (!currentController) return;
    currentController->Dispose();
    // The move leaves currentController null, so a repeated call stops at the guard above. It also
    // destroys the controller disposed before this one.
    disposedController = std::move(currentController);
}

} // namespace Tamsel::Brovan::Trial
