#pragma once

#include "Game/UI/BrovanMenu.h"
#include "Platform/UI/Text.h"

#include <string>

namespace Tamsel::Brovan::Game::UI {

// The one menu that stands for every feature menu not built yet: its title names the menu (and what it was
// opened on), and its close button closes it.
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

private:
    std::string title;
};

} // namespace Tamsel::Brovan::Game::UI
