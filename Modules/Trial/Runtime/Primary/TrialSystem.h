#pragma once

#include "Platform/Common/IDisposable.h"
#include "Platform/DI/Lifecycle.h"

#include <memory>

namespace Platform::DI {
class DiContainer;
}

namespace Tamsel::Brovan::Trial {

class ITrialCreationData;
class TrialController;
class TrialControllerFactory;

// Starts and ends the court trials, one at a time.
class TrialSystem : public Platform::IDisposable {
public:
    // Disposed with its context, so that no trial outlives the ports it calls.
    using Interfaces = Platform::DI::InterfaceList<Platform::IDisposable>;

    TrialSystem();
    ~TrialSystem() override;
    TrialSystem(const TrialSystem&) = delete;
    TrialSystem& operator=(const TrialSystem&) = delete;

    void Inject(Platform::DI::DiContainer& container);

    // Disposes the running trial first. The host outlives the trial; a host without a case, or a trial
    // that cannot be made, starts nothing (logged).
    void StartTrialFromCase(ITrialCreationData& creationData);
    // Holds the trial before the next side's turn; what is under way goes on. Nothing without a trial.
    void Pause();
    void Resume();
    void EndTrial();
    void SetTrialLaunched() { IsTrialLaunched = true; }
    void Initialize() {}
    void Dispose() override { DisposeTrialController(); }
    void DisposeTrialController();

    // Null before the first trial.
    TrialController* Current() const { return currentController.get(); }

    bool IsTrialRunning = false;
    bool IsTrialLaunched = false;

private:
    TrialControllerFactory* factory = nullptr;
    std::unique_ptr<TrialController> currentController;
    // The last disposed trial, kept until the next one is disposed: it may be disposed from one of its own
    // steps (the verdict's menu ends the trial), which then returns into it.
    std::unique_ptr<TrialController> disposedController;
};

} // namespace Tamsel::Brovan::Trial
