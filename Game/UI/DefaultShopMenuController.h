#pragma once

#include "Game/UI/IShopMenuController.h"

#include <vector>

namespace Tamsel::Brovan::Game::UI {

// The shop of a scene without the shop menu (and of tests): it keeps the sections it was opened on, stays
// visible once opened until hidden, and counts the refreshes it made while visible.
class DefaultShopMenuController : public IShopMenuController {
public:
    void Show(eFocusTarget target) override {
        shown.push_back(target);
        visible = true;
    }
    void Hide() { visible = false; }
    void OnManagerHired() override { TryRefresh(); }
    void OnManagerFired() override { TryRefresh(); }
    void OnBuilderCreated() override { TryRefresh(); }
    void TryRefresh() {
        if (visible) ++refreshes;
    }

    std::vector<eFocusTarget> shown;
    bool visible = false;
    int refreshes = 0;
};

} // namespace Tamsel::Brovan::Game::UI
