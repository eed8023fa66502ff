#include "Game/UI/Popups/LoadingPopupController.h"

#include "Game/UI/BrovanUISystem.h"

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

// `step` once `event` is next raised, while `popup` lives.
void Once(LoadingPopupController* popup, Core::UI::Menu::MenuEvent& event, std::function<void()> step) {
    auto listener = std::make_shared<int>(0);
    *listener =
        event.AddListener([&event, listener, step = std::move(step), alive = popup->Handle()](Core::UI::Menu&) mutable {
            event.RemoveListener(*listener);
            if (!alive.expired()) step();
        });
}

} // namespace

bool LoadingPopupController::Idle() const {
    return !menu || (!menu->IsVisible() && !menu->IsTransitioning() && !(_uiSystem && _uiSystem->IsInStack(*menu)));
}

void LoadingPopupController::ShowThen(LoadingPopupController* popup, std::function<void()> done) {
    Then(popup ? popup->ShowMenu() : Platform::Tween::Sequence(), std::move(done));
}

void LoadingPopupController::HideThen(LoadingPopupController* popup, std::function<void()> done) {
    if (!popup || popup->Idle()) {
        // Never shown, or hidden already: nothing to wait for.
        if (done) done();
        return;
    }
    LoadingPopup& menu = *popup->menu;
    const bool stacked = popup->_uiSystem && popup->_uiSystem->IsInStack(menu);
    if (menu.IsVisible() && (menu.IsTransitioning() || !stacked)) {
        // A hide under way, or still to play: the caller goes on once it has played.
        Once(popup, menu.onHide, std::move(done));
        return;
    }
    if (!menu.IsVisible()) {
        // An answer that comes while the popup's show is under way, or still to play, hides it once the show
        // has played, not never.
        Once(popup, menu.onShow, [popup, done = std::move(done)]() mutable { HideThen(popup, std::move(done)); });
        return;
    }
    Then(popup->HideMenu(), std::move(done));
}

} // namespace Tamsel::Brovan::Game::UI
