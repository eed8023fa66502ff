#pragma once

#include <functional>
#include <string>

namespace Tamsel::Brovan::Game::Lawyers {

// The popups the lawyer menus open, with texts already localised.
class ILawyerPopups {
public:
    virtual ~ILawyerPopups() = default;
    // onShown runs once the loading popup's show animation has completed.
    virtual void ShowLoadingPopup(std::function<void()> onShown) = 0;
    // The two-choice popup; either action may be empty.
    virtual void ShowChoicePopup(const std::string& title, const std::string& message, const std::string& rejectText,
                                 const std::string& confirmText, std::function<void()> onReject,
                                 std::function<void()> onConfirm) = 0;
};

// Until the menus are built: the loading popup has shown at once, and no choice is shown, so none is made.
class NoLawyerPopups : public ILawyerPopups {
public:
    void ShowLoadingPopup(std::function<void()> onShown) override {
        if (onShown) onShown();
    }
    void ShowChoicePopup(const std::string&, const std::string&, const std::string&, const std::string&,
                         std::function<void()>, std::function<void()>) override {}
};

} // namespace Tamsel::Brovan::Game::Lawyers
