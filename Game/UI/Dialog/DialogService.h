#pragma once

#include "Game/UI/Dialog/IDialogService.h"
#include "Platform/Common/RecentRecord.h"

namespace Platform::DI {
class DiContainer;
}
namespace Platform::Engine {
class World;
}

namespace Tamsel::Brovan::Game::UI::Dialog {

// Runs the current dialog machine on the frame clock and keeps the lines it shows (until the dialog
// menus land, a line is shown by being recorded).
class DialogService : public IDialogService {
public:
    static constexpr const char* FOLDER = "Fsm/Dialogs/";

    explicit DialogService(Platform::DI::DiContainer& container);
    ~DialogService() override;
    DialogService(const DialogService&) = delete;
    DialogService& operator=(const DialogService&) = delete;

    // The machine runs on its own frame handler, from construction to destruction.
    void Initialize() override {}
    void Dispose() override {}
    void Tick(float) override {}
    // Until the dialog popup lands, its lines show while a dialog runs.
    bool IsVisible() const override { return current != nullptr; }
    std::shared_ptr<Platform::Fsm::Machine> LoadDialog(const std::string& name) override;
    void StartDialog(std::shared_ptr<Platform::Fsm::Machine> dialog, IDialogListener* listener) override;
    void FinishCurrentDialog() override;
    void ShowLine(const std::string& speaker, const std::string& text) override;
    void StepReached() override;

    Platform::Fsm::Machine* CurrentDialog() const { return current.get(); }
    // "SPEAKER: TEXT", in order.
    Platform::RecentRecord<std::string> lines;
    int loads = 0;

private:
    Platform::DI::DiContainer& container;
    Platform::Engine::World& world;
    int frameHandler = 0;
    std::shared_ptr<Platform::Fsm::Machine> current;
    IDialogListener* listener = nullptr;
};

} // namespace Tamsel::Brovan::Game::UI::Dialog
