#pragma once

#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/MachineValue.h"

#include <string>

namespace Tamsel::Brovan::Game::UI::Dialog {

class IDialogService;

// The base of the dialog machines' actions: the dialog service that shows their lines.
class DialogFsmBaseAction : public Platform::Fsm::Action {
public:
    void Inject(Platform::DI::DiContainer& container) override;

protected:
    IDialogService* Dialogs() const { return dialogs; }

private:
    IDialogService* dialogs = nullptr;
};

// "DialogSay": shows a line of a speaker (a text key) and finishes; an empty text shows nothing.
class DialogSay final : public DialogFsmBaseAction {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineValue<std::string> speaker, text;
};

// "DialogStepReached": tells the dialog's listener that the step it asked for has been shown.
class DialogStepReached final : public DialogFsmBaseAction {
public:
    void OnEnter() override;
};

// "DialogBoolTest": sends trueEvent or falseEvent after a bool, and finishes.
class DialogBoolTest final : public Platform::Fsm::Action {
public:
    void Bind(Platform::Fsm::ActionParameters& parameters) override;
    void OnEnter() override;

    Platform::Fsm::MachineBool value;
    Platform::Fsm::EventName trueEvent, falseEvent;
};

// Registers the dialog actions by name (idempotent).
void RegisterDialogActions();

} // namespace Tamsel::Brovan::Game::UI::Dialog
