#pragma once

namespace Tamsel::Brovan::Game::Season {

// What the season asks of the menus still to come: whether any menu is open, and whether the one on top is the
// season prize menu or the special-case menu (the two menus under which prizes may be claimed).
class ISeasonMenus {
public:
    virtual ~ISeasonMenus() = default;
    virtual bool IsAnyMenuOpen() const = 0;
    virtual bool IsTopMenuPrizeOrSpecialCase() const = 0;
};

// Stand-in until the season menus land: no menu is ever open.
class RecordingSeasonMenus : public ISeasonMenus {
public:
    bool IsAnyMenuOpen() const override { return anyMenuOpen; }
    bool IsTopMenuPrizeOrSpecialCase() const override { return topIsPrizeOrSpecialCase; }

    bool anyMenuOpen = false;
    bool topIsPrizeOrSpecialCase = false;
};

} // namespace Tamsel::Brovan::Game::Season
