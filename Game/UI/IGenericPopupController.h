#pragma once

#include <functional>
#include <string>

namespace Tamsel::Brovan::Game::UI {

// The generic popup: a title, a message and one confirm button.
class IGenericPopupController {
public:
    virtual ~IGenericPopupController() = default;
    // Shows the popup with those texts (already localised); onConfirm, which may be empty, runs on the button.
    virtual void ShowMenu(const std::string& titleText, const std::string& messageText,
                          const std::string& confirmButtonText, std::function<void()> onConfirm, bool showCloseButton,
                          bool showIcon, const std::string& iconSprite) = 0;
};

} // namespace Tamsel::Brovan::Game::UI
