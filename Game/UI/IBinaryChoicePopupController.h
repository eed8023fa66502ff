#pragma once

#include <functional>
#include <string>

namespace Tamsel::Brovan::Game::UI {

// The two-choice popup: a title, a message, a reject and a confirm button.
class IBinaryChoicePopupController {
public:
    virtual ~IBinaryChoicePopupController() = default;
    // Shows the popup with those texts (already localised); each callback, which may be empty, runs on its
    // button once the popup has hidden.
    virtual void ShowMenu(const std::string& titleText, const std::string& messageText,
                          const std::string& rejectButtonText, const std::string& confirmButtonText,
                          std::function<void()> onReject, std::function<void()> onConfirm, bool showIcon,
                          const std::string& iconSprite) = 0;
};

} // namespace Tamsel::Brovan::Game::UI
