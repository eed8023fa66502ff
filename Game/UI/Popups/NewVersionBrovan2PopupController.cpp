#include "Game/UI/Popups/NewVersionBrovan2PopupController.h"

#include "Platform/Engine/Log.h"

#include <memory>

namespace Tamsel::Brovan::Game::UI {

void NewVersionBrovan2PopupController::InitializeInternal() {
    if (menu) menu->listener = this;
}

void NewVersionBrovan2PopupController::DisposeInternal() {
    // A wait cut short by the scene's end is abandoned, not left pending.
    StopWaiting();
    closed.reset();
}

Platform::Async::Task<> NewVersionBrovan2PopupController::ShowNewVersionPopup() {
    if (closed) return closed->GetTask();
    if (!menu || !_uiSystem) {
        Platform::Engine::Log::Warning("#UI# The scene has no new-version popup; the game goes on without it");
        return Platform::Async::Task<>::Completed();
    }
    closed.emplace();
    const Platform::Async::Task<> task = closed->GetTask();
    // Heard before the show: the continue button, the back key or a hide asked by anyone else all close it.
    hideListener = menu->onHide.AddListener([this, alive = std::weak_ptr<bool>(alive)](Core::UI::Menu&) {
        if (alive.expired()) return;
        StopWaiting();
        std::optional<Platform::Async::TaskCompletionSource<>> done = std::move(closed);
        closed.reset();
        if (done) done->SetResult();
    });
    ShowMenu();
    return task;
}

void NewVersionBrovan2PopupController::StopWaiting() {
    if (hideListener == 0) return;
    if (menu) menu->onHide.RemoveListener(hideListener);
    hideListener = 0;
}

} // namespace Tamsel::Brovan::Game::UI
