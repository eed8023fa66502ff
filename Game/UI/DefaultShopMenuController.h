#pragma once

#include "Game/UI/IShopMenuController.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

// Stand-in until the shop menu lands: it keeps the sections it was opened on, stays visible once opened until
// hidden, and counts the refreshes it made while visible.
class DefaultShopMenuController : public IShopMenuController {
public:
    void Show(eFocusTarget target) override {
        shown.push_back(target);
        visible = true;
    }
    void Hide() { visible = false; }
    void TryRefresh() override {
        if (visible) ++refreshes;
    }

    std::vector<eFocusTarget> shown;
    bool visible = false;
    int refreshes = 0;
};

} // namespace Tamsel::Brovan::Game::UI
