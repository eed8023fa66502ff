#pragma once

#include "Game/UI/IGenericPopupController.h"
#include "Platform/Common/RecentRecord.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the popups land: keeps the latest popups it is asked to show, and shows none.
class DefaultGenericPopupController : public IGenericPopupController {
public:
    struct Shown {
        std::string title, message, confirm;
        bool hasCallback = false;
        bool showCloseButton = false;
        bool showIcon = false;
    };

    void ShowMenu(const std::string& titleText, const std::string& messageText, const std::string& confirmButtonText,
                  std::function<void()> onConfirm, bool showCloseButton, bool showIcon, const std::string&) override {
        shown.push_back(
            {titleText, messageText, confirmButtonText, static_cast<bool>(onConfirm), showCloseButton, showIcon});
    }

    Platform::RecentRecord<Shown> shown;
};

} // namespace Tamsel::Brovan::Game::UI
