#include "Game/UI/Popups/LoadingPopupController.h"

#include <memory>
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
    // An answer that comes while the popup still shows hides it once the show has played, not never.
    if (popup && popup->menu && popup->menu->IsTransitioning() && !popup->menu->IsVisible()) {
        auto listener = std::make_shared<int>(0);
        *listener =
            popup->menu->onShow.AddListener([popup, listener, done = std::move(done),
                                             alive = std::weak_ptr<bool>(popup->alive)](Core::UI::Menu& shown) mutable {
                shown.onShow.RemoveListener(*listener);
                if (alive.expired()) return;
                Then(popup->HideMenu(), std::move(done));
            });
        return;
    }
    Then(popup ? popup->HideMenu() : Platform::Tween::Sequence(), std::move(done));
}

} // namespace Tamsel::Brovan::Game::UI
