#pragma once

#include "Game/UI/IBrovanMenuStack.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the menus land: the game's menus close as soon as they are shown, so the stack holds only
// what is opened on it by hand (a test, a front end); the last opened is on top.
class DefaultBrovanMenuStack : public IBrovanMenuStack {
public:
    bool IsMenuStackEmpty() const override { return menus.empty(); }
    void NotifyTopMenuImproveLevelUp() override {}
    std::vector<IBrovanMenu*> OpenMenus() const override { return {menus.rbegin(), menus.rend()}; }
    // Closes the top menu at once.
    Platform::Async::Task<> HideTopMostMenuAsync() override {
        if (!menus.empty()) menus.pop_back();
        return Platform::Async::Task<>::Completed();
    }

    void Open(IBrovanMenu& menu) { menus.push_back(&menu); }
    // Closes that menu wherever it stands.
    void Close(const IBrovanMenu& menu) { std::erase(menus, &menu); }

private:
    std::vector<IBrovanMenu*> menus;
};

} // namespace Tamsel::Brovan::Game::UI
