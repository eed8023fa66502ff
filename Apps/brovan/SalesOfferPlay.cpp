#include "Apps/brovan/SalesOfferPlay.h"

#include "Game/UI/Sales/SalesMenu.h"
#include "Platform/Engine/World.h"
#include "Platform/UI/UITree.h"

#include <cstdio>
#include <sstream>

namespace Brovan::App {

namespace {

using Platform::UI::UITree;

constexpr const char* MENU = "Canvas/UI/Menus/SalesMenu";
constexpr const char* SPLASH = "SplashCanvas/SplashScreen";

std::size_t Indent(const std::string& line) { return line.find_first_not_of(' '); }

// The menu's own lines of the drawn tree: its object's line and those nested under it.
void PrintMenu(Platform::Engine::World& world) {
    std::istringstream dump(UITree::Dump(world));
    std::size_t depth = std::string::npos;
    for (std::string line; std::getline(dump, line);) {
        const std::size_t indent = Indent(line);
        if (indent == std::string::npos) continue;
        if (depth == std::string::npos) {
            if (line.compare(indent, 10, "SalesMenu ") != 0) continue;
            depth = indent;
        } else if (indent <= depth) {
            break;
        }
        std::printf("brovan: sales menu %s\n", line.substr(depth).c_str());
    }
}

} // namespace

void SalesOfferPlay::Observe() {
    if (!top.Is<Tamsel::Brovan::Game::UI::SalesMenu>() || !Tamsel::Brovan::Game::UI::SalesMenu::Shown(*world)) {
        printed = false;
        return;
    }
    if (UITree::IsShown(*world, SPLASH)) return;
    if (!printed) PrintMenu(*world);
    printed = true;
    // The click starts the hide, so the tap's outcome is read off a menu already leaving: what counts is that
    // it left the stack.
    const UITree::Outcome tap = UITree::Tap(*world, std::string(MENU) + "/closeButton");
    if (Tamsel::Brovan::Game::UI::SalesMenu::Shown(*world))
        std::printf("brovan: sales menu not closed: %s\n", tap.ToString().c_str());
    else
        std::printf("brovan: sales menu closed by its closeButton\n");
}

} // namespace Brovan::App
