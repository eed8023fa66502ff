#pragma once

#include "Apps/brovan/TopMenu.h"

#include <string>
#include <vector>

namespace Brovan::App {

// The player's taps on the reward menus: the welcome-back menu that a boot after time away shows (its canvas
// printed, then its close button tapped by name), and a VIP that comes during play (the HUD's VIP button, then
// the VIP menu's video button); the summary says what each paid.
class WelcomePlay {
public:
    explicit WelcomePlay(Platform::Engine::World& world) : world(world), top(world) {}

    // Once a frame, in the boot and in play: taps what waits for the player.
    void Observe();
    void PrintSummary() const;

private:
    void ObserveWelcome();
    void ObserveVip();
    double Added(const std::string& itemType) const;

    Platform::Engine::World& world;
    TopMenu top;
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
