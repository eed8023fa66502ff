#pragma once

namespace Tamsel::Brovan::Game::Builders {

// What the builder teams refresh on screen: the header's builders tab and the shop's builders pack.
class IBuildersMenus {
public:
    virtual ~IBuildersMenus() = default;
    // The header reads the builders itself.
    virtual void RefreshHeaderBuilders() = 0;
    virtual void OnShopBuilderCreated() = 0;
};

} // namespace Tamsel::Brovan::Game::Builders
