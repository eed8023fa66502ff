#pragma once

namespace Tamsel::Brovan::Game::Builders {

// What the builder teams refresh on screen: the header's builders tab (the shop hears of a new team itself).
class IBuildersMenus {
public:
    virtual ~IBuildersMenus() = default;
    // The header reads the builders itself.
    virtual void RefreshHeaderBuilders() = 0;
};

} // namespace Tamsel::Brovan::Game::Builders
