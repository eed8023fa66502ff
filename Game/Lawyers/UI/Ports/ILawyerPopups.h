#pragma once

#include <functional>
#include <string>

namespace Platform::DI {
class DiContainer;
}
namespace Tamsel::Brovan::Game::UI {
class BinaryChoicePopupController;
class LoadingPopupController;
} // namespace Tamsel::Brovan::Game::UI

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

// The game UI's loading and two-choice popups; without the game's UI the loading popup has shown at once, and
// no choice is shown, so none is made.
class NoLawyerPopups : public ILawyerPopups {
public:
    NoLawyerPopups() = default;
    explicit NoLawyerPopups(Platform::DI::DiContainer& container);

    void ShowLoadingPopup(std::function<void()> onShown) override;
    void ShowChoicePopup(const std::string& title, const std::string& message, const std::string& rejectText,
                         const std::string& confirmText, std::function<void()> onReject,
                         std::function<void()> onConfirm) override;

private:
    UI::LoadingPopupController* loadingPopup = nullptr;
    UI::BinaryChoicePopupController* choicePopup = nullptr;
};

} // namespace Tamsel::Brovan::Game::Lawyers
