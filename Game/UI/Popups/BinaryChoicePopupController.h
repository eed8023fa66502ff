/*
 * Declares the link between the two-choice popup and the code that asks the question. The
 * controller registers itself as the popup's listener, so a tap comes back to it as a click
 * method. The callbacks given to ShowMenu wait here until an answer uses them.
 */
#pragma once

#include "Game/UI/IBinaryChoicePopupController.h"
#include "Game/UI/MenuController.h"
#include "Game/UI/Popups/BinaryChoicePopup.h"
#include "Game/UI/Popups/PopupListeners.h"

#include <functional>
#include <string>

namespace Tamsel::Brovan::Game::UI {

// Shows the two-choice popup; each answer hides it and, once hidden, runs its own callback.
class BinaryChoicePopupController : public MenuController<BinaryChoicePopup>,
                                    public IBinaryChoicePopupController,
                                    public IBinaryChoicePopupEventsListener {
public:
    void ShowMenu(const std::string& titleText, const std::string& messageText, const std::string& rejectButtonText,
                  const std::string& confirmButtonText, std::function<void()> onRejectCallback,
                  std::function<void()> onConfirmCallback, bool showIcon, const std::string& iconSprite) override;
    void OnConfirmButtonClicked() override;
    void OnRejectButtonClicked() override;

protected:
    void InitializeInternal() override {
        // The popup keeps a bare pointer to this controller, so the controller has to outlive any
        // tap.
        if (menu) menu->listener = this;
    }

private:
    // Taken by value: the click methods pass a stored member, and the copy survives the clearing
    // of that member.
    void HideThen(std::function<void()> callback);

    std::function<void()> onRejectCallback;
    std::function<void()> onConfirmCallback;
};

} // namespace Tamsel::Brovan::Game::UI
