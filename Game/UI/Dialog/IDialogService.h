#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Platform::Fsm {
class Machine;
}

namespace Tamsel::Brovan::Game::UI::Dialog {

class IDialogListener;

// Dialog state machines and the lines they show.
class IDialogService {
public:
    virtual ~IDialogService() = default;
    // Set up and torn down with the UI system; ticked by it each frame (the running dialog's machine).
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick(float deltaTime) = 0;
    // The dialog popup is on screen or on its way in or out.
    virtual bool IsVisible() const = 0;
    // The machine of Data/Fsm/Dialogs/<name>, its actions injected; null (logged) when there is none.
    virtual std::shared_ptr<Platform::Fsm::Machine> LoadDialog(const std::string& name) = 0;
    // Runs the machine as the current dialog; the listener hears its steps.
    virtual void StartDialog(std::shared_ptr<Platform::Fsm::Machine> dialog, IDialogListener* listener) = 0;
    // Stops the current dialog (the listener hears it finish); nothing without one.
    virtual void FinishCurrentDialog() = 0;
    // Called by the dialog actions.
    virtual void ShowLine(const std::string& speaker, const std::string& text) = 0;
    virtual void StepReached() = 0;
};

} // namespace Tamsel::Brovan::Game::UI::Dialog
