#include "Game/UI/Popups/LoadingPopupController.h"

#include <utility>

namespace Tamsel::Brovan::Game::UI {

namespace {

void Then(Platform::Tween::Sequence sequence, std::function<void()> done) {
    if (!done) return;
    if (!sequence.IsActive()) {
        done();
        return;
    }
    sequence.AppendCallback(std::move(done));
}

} // namespace

void LoadingPopupController::ShowThen(LoadingPopupController* popup, std::function<void()> done) {
    Then(popup ? popup->ShowMenu() : Platform::Tween::Sequence(), std::move(done));
}

void LoadingPopupController::HideThen(LoadingPopupController* popup, std::function<void()> done) {
    Then(popup ? popup->HideMenu() : Platform::Tween::Sequence(), std::move(done));
}

} // namespace Tamsel::Brovan::Game::UI
