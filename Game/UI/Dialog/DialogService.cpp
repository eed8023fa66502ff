/*
 * Loads dialog machines, runs one at a time and passes its steps and its end to a listener.
 * LoadDialog only prepares a machine; StartDialog makes it current, and from then on the world's
 * frame handler updates it until FinishCurrentDialog. The machine's actions call back into
 * ShowLine and StepReached during those updates.
 */
#include "Game/UI/Dialog/DialogService.h"

#include "Game/UI/Dialog/IDialogListener.h"
#include "Platform/DI/DiContainer.h"
#include "Platform/Engine/Log.h"
#include "Platform/Engine/World.h"
#include "Platform/Fsm/Action.h"
#include "Platform/Fsm/GraphLoader.h"
#include "Platform/Fsm/Machine.h"

namespace Tamsel::Brovan::Game::UI::Dialog {

DialogService::DialogService(Platform::DI::DiContainer& container)
    : container(container), world(container.Resolve<Platform::Engine::World>()) {
    frameHandler = world.AddFrameHandler([this] {
        // A copy: the machine's actions may finish the dialog while it updates.
        std::shared_ptr<Platform::Fsm::Machine> running = current;
        if (running) running->Update();
    });
}

// The handler captures this, so it must not outlive the service.
DialogService::~DialogService() { world.RemoveFrameHandler(frameHandler); }

std::shared_ptr<Platform::Fsm::Machine> DialogService::LoadDialog(const std::string& name) {
    std::shared_ptr<const Platform::Fsm::Graph> graph = Platform::Fsm::GraphLoader::LoadOrLog(FOLDER + name);
    if (!graph) {
        Platform::Engine::Log::Error("#Dialog# There is no dialog machine named '" + name + "'");
        return nullptr;
    }
    auto machine = std::make_shared<Platform::Fsm::Machine>(graph);
    machine->SetClock(&world.time());
    // Actions get their services here, before the machine is first enabled.
    machine->ForEachAction([this](Platform::Fsm::Action& action) { container.Inject(action); });
    ++loads;
    return machine;
}

void DialogService::StartDialog(std::shared_ptr<Platform::Fsm::Machine> dialog, IDialogListener* dialogListener) {
    // Starting the machine that is already current does not report a finish; the new listener just
    // replaces the old one. A null dialog ends the running one and starts nothing.
    if (current && current != dialog) FinishCurrentDialog();
    current = std::move(dialog);
    listener = dialogListener;
    if (current) {
        current->Enable();
        current->Update();
    }
}

void DialogService::FinishCurrentDialog() {
    if (!current) return;
    // Both fields are emptied before anyone is told, so a nested call returns at once and the
    // listener can start another dialog from OnDialogFinished without it being cleared here.
    std::shared_ptr<Platform::Fsm::Machine> finished = std::move(current);
    IDialogListener* told = std::exchange(listener, nullptr);
    finished->Disable();
    if (told) told->OnDialogFinished();
}

void DialogService::ShowLine(const std::string& speaker, const std::string& text) {
    lines.push_back(speaker + ": " + text);
}

void DialogService::StepReached() {
    if (listener) listener->OnDialogStepReached();
}

} // namespace Tamsel::Brovan::Game::UI::Dialog
