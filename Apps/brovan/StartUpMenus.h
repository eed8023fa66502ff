#pragma once

#include "Platform/Engine/SceneObject.h"

#include <string>
#include <vector>

namespace Platform::Engine {
class World;
}
namespace Tamsel::Core {
class Kernel;
}
namespace Tamsel::Core::UI {
class Menu;
}
namespace Tamsel::Brovan::Game::UI {
class BrovanUISystem;
}

namespace Brovan::App {

// The menus the game opens for the player unasked, how the runner answers each as a player would, and what the
// summary prints of the menus: one table (StartUpMenus.cpp), a row a menu. Once a frame the menu on top of the
// stack (the HUD when the stack is empty) is looked up in the rows met at that time; the stack is found once and
// held by its liveness-checked reference until a restart makes it anew: a search of the whole world each frame
// cost more than the frame itself.
class StartUpMenus {
public:
    explicit StartUpMenus(Platform::Engine::World& world);

    // Once a frame, in the boot and in play; `playing` false while the game boots (again, after a restart).
    void Observe(bool playing);
    // Once the game plays, before the player's first taps: the start-up's menus that wait for the player are
    // closed in turn (the next waits for the one before to close), so that the taps reach the HUD and the city.
    void CloseStartUp();
    // The summary's lines of the rows, in the table's order.
    void PrintSummary(const Tamsel::Core::Kernel& kernel);

    struct Row;

private:
    Tamsel::Brovan::Game::UI::BrovanUISystem* UISystem();
    double Added(const std::string& itemType) const;

    // The table, and its row for the menu on top among those met now.
    static const std::vector<Row>& Rows();
    static const Row* RowOnTop(const Tamsel::Core::UI::Menu* top, bool playing, bool startUp);

    // The rows' answers (given the menu on top; null for the HUD, which is on top when the stack is empty), and
    // their prints.
    void AnswerNewVersion(Tamsel::Core::UI::Menu* top);
    void AnswerWelcome(Tamsel::Core::UI::Menu* top);
    void AnswerSales(Tamsel::Core::UI::Menu* top);
    void AnswerHud(Tamsel::Core::UI::Menu* top);
    void AnswerVip(Tamsel::Core::UI::Menu* top);
    void AnswerPlaceholder(Tamsel::Core::UI::Menu* top);
    void PrintNewVersion(const Tamsel::Core::Kernel& kernel);
    void PrintWelcome(const Tamsel::Core::Kernel& kernel);
    void PrintVip(const Tamsel::Core::Kernel& kernel);
    void PrintHud(const Tamsel::Core::Kernel& kernel);
    void PrintHeader(const Tamsel::Core::Kernel& kernel);
    void PrintSeason(const Tamsel::Core::Kernel& kernel);
    void PrintZoneMenus(const Tamsel::Core::Kernel& kernel);

    Platform::Engine::World& world;
    Platform::Engine::Ref<Tamsel::Brovan::Game::UI::BrovanUISystem> uiSystem;
    // The row whose menu was on top at the last look, and whether its answer has run since it came there.
    const Row* onTop = nullptr;
    bool answered = false;

    std::string newVersionTap;
    std::vector<std::string> welcomeLines;
    std::string welcomeTap;
    double welcomeBefore = 0.0;
    bool welcomeTapped = false;
    std::string vipButtonTap;
    std::string vipVideoTap;
    double vipBefore = 0.0;
    double vipReward = 0.0;
    bool vipAsked = false;
    int vipsClaimed = 0;
};

} // namespace Brovan::App
