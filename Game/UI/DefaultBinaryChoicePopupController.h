#pragma once

#include "Game/UI/IBinaryChoicePopupController.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the popups land: keeps every popup it is asked to show, and shows none, so nobody answers
// (tests press a button with Reject or Confirm).
class DefaultBinaryChoicePopupController : public IBinaryChoicePopupController {
public:
    struct Shown {
        std::string title, message, reject, confirm;
        bool showIcon = false;
        std::string iconSprite;
        std::function<void()> onReject, onConfirm;
    };

    void ShowMenu(const std::string& titleText, const std::string& messageText, const std::string& rejectButtonText,
                  const std::string& confirmButtonText, std::function<void()> onReject, std::function<void()> onConfirm,
                  bool showIcon, const std::string& iconSprite) override {
        shown.push_back({titleText, messageText, rejectButtonText, confirmButtonText, showIcon, iconSprite,
                         std::move(onReject), std::move(onConfirm)});
    }

    // The last popup's button: its callback runs, once.
    void Reject() { Press(&Shown::onReject); }
    void Confirm() { Press(&Shown::onConfirm); }

    std::vector<Shown> shown;

private:
    void Press(std::function<void()> Shown::*button) {
        if (shown.empty()) return;
        Shown& last = shown.back();
        std::function<void()> call = std::exchange(last.*button, nullptr);
        last.onReject = last.onConfirm = nullptr;
        if (call) call();
    }
};

} // namespace Tamsel::Brovan::Game::UI
