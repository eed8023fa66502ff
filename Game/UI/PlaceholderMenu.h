#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Platform/UI/Text.h"

#include <functional>
#include <string>
#include <utility>

namespace Tamsel::Brovan::Game::UI {

// The one menu that stands for every feature menu not built yet: its title names the menu (and what it was
// opened on), and its close button closes it. A menu opened with a close callback hears it once it has hidden,
// however it was closed.
class PlaceholderMenu : public BrovanMenu {
public:
    Platform::Engine::Ref<Platform::UI::Text> titleLabel;

    static void DescribeFields(Platform::Fields::Fields<PlaceholderMenu>& f) {
        BrovanMenu::DescribeFields(f);
        f("titleLabel", &PlaceholderMenu::titleLabel);
    }

    void SetTitle(const std::string& title) {
        this->title = title;
        if (Platform::UI::Text* label = titleLabel.Get()) label->text = title;
    }
    const std::string& Title() const { return title; }
    // Called once the menu has hidden, after those added before (opened again while it shows, it still hides once).
    void AddOnClose(std::function<void()> closed) {
        if (!onClose) {
            onClose = std::move(closed);
            return;
        }
        onClose = [before = std::move(onClose), closed = std::move(closed)] {
            before();
            closed();
        };
    }

protected:
    void PostHide() override {
        BrovanMenu::PostHide();
        if (auto closed = std::exchange(onClose, nullptr)) closed();
    }

private:
    std::string title;
    std::function<void()> onClose;
};

} // namespace Tamsel::Brovan::Game::UI
